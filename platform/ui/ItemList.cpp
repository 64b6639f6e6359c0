#include "platform/ui/ItemList.h"

#include "platform/ui/RaiseEvent.h"
#include "platform/ui/TextBox.h"

#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QValidator>
#include <utility>

namespace velmora::platform {

namespace {
constexpr int ItemDataRole = Qt::UserRole;
// The check state a line had when ItemCheck was last raised for it, to tell a check change from others.
constexpr int KnownCheckRole = Qt::UserRole + 1;

// Draws a list line with its tab characters on the list's tab stops.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(const ListBox* list) : QStyledItemDelegate(const_cast<ListBox*>(list)), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        if (!text.contains(QLatin1Char('\t'))) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (!style) {
            return;
        }
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
        layout.setWrapMode(QTextOption::NoWrap);
        const std::vector<int> stops = list_->TabStops();
        if (stops.empty()) {
            layout.setTabStopDistance(8 * QFontMetricsF(opt.font).averageCharWidth());
        } else {
            layout.setTabArray(QList<qreal>(stops.begin(), stops.end()));
        }
        painter->save();
        painter->setFont(opt.font);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QRectF(textRect), text, layout);
        painter->restore();
    }

private:
    const ListBox* list_;
};

// The edit text of an editable combo box takes what a text box takes.
class EditTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return TextBox::withoutRefused(input) == input ? Acceptable : Invalid;
    }
};
} // namespace

template <class Widget> void ItemListControl<Widget>::AddItem(const QString& text, int index)
{
    const int count = ListCount();
    quiet_ = true;
    insertLine(index >= 0 && index <= count ? index : count, text);
    quiet_ = false;
}

template <class Widget> void ItemListControl<Widget>::AddItems(const QStringList& lines)
{
    quiet_ = true;
    appendLines(lines);
    quiet_ = false;
}

template <class Widget> void ItemListControl<Widget>::RemoveItem(int index)
{
    if (!inList(index)) {
        return;
    }
    quiet_ = true;
    const bool wasCurrent = index == currentLine();
    removeLine(index);
    if (wasCurrent) {
        setCurrentLine(-1);
    }
    quiet_ = false;
}

template <class Widget> void ItemListControl<Widget>::Clear()
{
    quiet_ = true;
    clearLines();
    quiet_ = false;
}

template <class Widget> QString ItemListControl<Widget>::List(int index) const
{
    return inList(index) ? this->model()->index(index, 0).data(Qt::DisplayRole).toString() : QString();
}

template <class Widget> void ItemListControl<Widget>::setList(int index, const QString& text)
{
    if (inList(index)) {
        this->model()->setData(this->model()->index(index, 0), text, Qt::DisplayRole);
    }
}

template <class Widget> int ItemListControl<Widget>::ItemData(int index) const
{
    return inList(index) ? this->model()->index(index, 0).data(ItemDataRole).toInt() : 0;
}

template <class Widget> void ItemListControl<Widget>::setItemData(int index, int data)
{
    if (inList(index)) {
        this->model()->setData(this->model()->index(index, 0), data, ItemDataRole);
    }
}

template <class Widget> void ItemListControl<Widget>::setListIndex(int index)
{
    if (index != -1 && !inList(index)) {
        return;
    }
    setCurrentLine(index); // raises Click through the control's change signal only on a change
}

template <class Widget> void ItemListControl<Widget>::currentLineChanged()
{
    if (!quiet_) {
        raiseClick();
    }
}

template <class Widget> void ItemListControl<Widget>::raiseClick()
{
    raiseEvent(onClick);
}

template class ItemListControl<QListWidget>;
template class ItemListControl<QComboBox>;

ListBox::ListBox(QWidget* parent) : ItemListControl<QListWidget>(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new TabStopDelegate(this));
    // With one line selectable, Click follows the current line; with several, it follows the selection.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (multiSelect_ == MultiSelectNone) {
            clickOrHold();
        }
    });
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (multiSelect_ != MultiSelectNone) {
            clickOrHold();
        }
    });
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { itemChanged(item); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { raiseEvent(onDblClick); });
}

void ListBox::setCurrentLine(int row)
{
    if (multiSelect_ == MultiSelectNone) {
        setCurrentRow(row);
        if (row == -1) {
            clearSelection();
        }
        return;
    }
    // In a multi-select list the index moves the focus line only; the selection stays.
    const int before = currentRow();
    setCurrentRow(row, QItemSelectionModel::NoUpdate);
    if (row == -1) {
        setCurrentIndex(QModelIndex());
    }
    if (currentRow() != before) {
        currentLineChanged();
    }
}

void ListBox::insertLine(int row, const QString& text)
{
    auto* item = new QListWidgetItem(text);
    makeCheckable(item);
    insertItem(row, item);
}

void ListBox::appendLines(const QStringList& lines)
{
    if (!checkBoxes_) {
        addItems(lines);
        return;
    }
    for (const QString& line : lines) {
        insertLine(count(), line);
    }
}

void ListBox::makeCheckable(QListWidgetItem* item) const
{
    if (checkBoxes_) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setData(KnownCheckRole, false);
        item->setCheckState(Qt::Unchecked);
    }
}

void ListBox::setMultiSelect(int mode)
{
    multiSelect_ = std::clamp(mode, int(MultiSelectNone), int(MultiSelectExtended));
    static constexpr QAbstractItemView::SelectionMode kModes[] = {
        QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection, QAbstractItemView::ExtendedSelection};
    setSelectionMode(kModes[multiSelect_]);
}

void ListBox::setCheckBoxStyle(bool on)
{
    checkBoxes_ = on;
    quiet_ = true;
    for (int i = 0; i < count(); ++i) {
        if (on) {
            makeCheckable(item(i));
        } else {
            item(i)->setFlags(item(i)->flags() & ~Qt::ItemIsUserCheckable);
            item(i)->setData(Qt::CheckStateRole, QVariant());
        }
    }
    quiet_ = false;
}

bool ListBox::Selected(int index) const
{
    const QListWidgetItem* line = item(index);
    if (!line || index < 0) {
        return false;
    }
    return checkBoxes_ ? line->checkState() == Qt::Checked : line->isSelected();
}

void ListBox::setSelected(int index, bool selected)
{
    QListWidgetItem* line = index >= 0 ? item(index) : nullptr;
    if (!line) {
        return;
    }
    if (checkBoxes_) {
        line->setCheckState(selected ? Qt::Checked : Qt::Unchecked); // raises through itemChanged
    } else if (multiSelect_ == MultiSelectNone) {
        if (selected) {
            setListIndex(index);
        } else if (index == currentRow()) {
            setListIndex(-1);
        }
    } else {
        line->setSelected(selected); // raises Click through the selection's change
    }
}

int ListBox::SelCount() const
{
    int selected = 0;
    for (int i = 0; i < count(); ++i) {
        selected += Selected(i) ? 1 : 0;
    }
    return selected;
}

void ListBox::setTabStops(std::vector<int> pixels)
{
    tabStops_ = std::move(pixels);
    viewport()->update();
}

void ListBox::itemChanged(QListWidgetItem* line)
{
    if (!checkBoxes_ || quiet_) {
        return;
    }
    const bool checked = line->checkState() == Qt::Checked;
    if (line->data(KnownCheckRole).toBool() == checked) {
        return; // a change of the text or the data
    }
    quiet_ = true;
    line->setData(KnownCheckRole, checked);
    quiet_ = false;
    raiseEvent(onItemCheck, row(line));
    clickOrHold();
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    rowAtPress_ = currentRow();
    // One click raises one Click: what the press and the release change (the line, its check) is
    // gathered and raised once the button is up.
    pressing_ = true;
    pendingClick_ = false;
    QListWidget::mousePressEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e)
{
    // A click on the line already selected is a click too, though the selection does not change.
    const int pressed = rowAtPress_;
    rowAtPress_ = -2;
    const QListWidgetItem* item = itemAt(e->position().toPoint());
    const bool sameLine = item && row(item) == pressed && pressed == currentRow();
    QListWidget::mouseReleaseEvent(e);
    const bool changed = std::exchange(pendingClick_, false);
    pressing_ = false;
    if (changed || (sameLine && e->button() == Qt::LeftButton && multiSelect_ == MultiSelectNone)) {
        raiseClick();
    }
}

void ListBox::clickOrHold()
{
    if (quiet_) {
        return;
    }
    if (pressing_) {
        pendingClick_ = true;
    } else {
        raiseClick();
    }
}

void ListBox::focusInEvent(QFocusEvent* e)
{
    // Qt makes the first line current when the list gets the focus by keyboard; the list here keeps
    // "nothing selected" until a line is chosen, and raises nothing.
    const int before = currentRow();
    quiet_ = true;
    QListWidget::focusInEvent(e);
    if (before == -1 && currentRow() != -1) {
        setCurrentLine(-1);
    }
    quiet_ = false;
}

ComboBox::ComboBox(QWidget* parent) : ItemListControl<QComboBox>(parent)
{
    // Thousands of lines: the popup's lines are all one height, and no size is measured over them.
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setUniformItemSizes(true);
    }
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { currentLineChanged(); });
}

void ComboBox::appendLines(const QStringList& lines)
{
    const bool wasEmpty = count() == 0;
    insertItems(count(), lines);
    if (wasEmpty) {
        setCurrentIndex(-1);
    }
}

void ComboBox::setComboStyle(int style)
{
    const bool editable = style != ComboDropDownList;
    if (editable == isEditable()) {
        return;
    }
    setEditable(editable);
    if (editable) {
        // Typed text stays typed text: no completion, and Enter adds no line.
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        lineEdit()->setValidator(new EditTextValidator(lineEdit()));
        // Typed text chooses no line: Qt selects the line of that text on Enter or when the box loses the focus,
        // which would raise Click for typing. Lines are chosen from the list, with the arrow keys or by code.
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { raiseEvent(onChange); });
    }
}

void ComboBox::setText(const QString& text)
{
    if (!isEditable()) {
        setListIndex(findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        return;
    }
    const QString kept = TextBox::withoutRefused(text);
    if (kept == lineEdit()->text()) {
        return;
    }
    lineEdit()->setText(kept);
    raiseEvent(onChange);
}

int ComboBox::SelStart() const
{
    return isEditable() ? lineEdit()->cursorPosition() : 0;
}

void ComboBox::setSelStart(int start)
{
    if (isEditable()) {
        lineEdit()->setCursorPosition(std::clamp(start, 0, int(lineEdit()->text().size())));
    }
}

void ComboBox::insertLine(int row, const QString& text)
{
    // The first line added to an empty combo box does not select it, as on the platform the client
    // was designed on: the index stays -1 until code or the person chooses.
    const bool wasEmpty = count() == 0;
    insertItem(row, text);
    if (wasEmpty) {
        setCurrentIndex(-1);
    }
}

} // namespace velmora::platform
