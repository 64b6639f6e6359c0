#include "platform/ui/ItemList.h"

#include "platform/ui/RaiseEvent.h"

#include <QMouseEvent>

namespace velmora::platform {

namespace {

// Line text and item data live in the model of either control.
constexpr int ItemDataRole = Qt::UserRole;

bool inList(const QAbstractItemModel* model, int index)
{
    return index >= 0 && index < model->rowCount();
}

QString lineText(const QAbstractItemModel* model, int index)
{
    return inList(model, index) ? model->index(index, 0).data(Qt::DisplayRole).toString() : QString();
}

void setLineText(QAbstractItemModel* model, int index, const QString& text)
{
    if (inList(model, index)) {
        model->setData(model->index(index, 0), text, Qt::DisplayRole);
    }
}

int lineData(const QAbstractItemModel* model, int index)
{
    return inList(model, index) ? model->index(index, 0).data(ItemDataRole).toInt() : 0;
}

void setLineData(QAbstractItemModel* model, int index, int data)
{
    if (inList(model, index)) {
        model->setData(model->index(index, 0), data, ItemDataRole);
    }
}

// Where AddItem puts a line: at `index` when it lies in 0..count, else at the end.
int insertionRow(int index, int count)
{
    return index >= 0 && index <= count ? index : count;
}

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!quiet_) {
            raiseClick();
        }
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { raiseEvent(onDblClick); });
}

void ListBox::raiseClick()
{
    raiseEvent(onClick);
}

void ListBox::AddItem(const QString& text, int index)
{
    insertItem(insertionRow(index, count()), text);
}

void ListBox::RemoveItem(int index)
{
    if (!inList(model(), index)) {
        return;
    }
    // Removing the selected line leaves no line selected, and raises nothing.
    quiet_ = true;
    const bool wasCurrent = index == currentRow();
    delete takeItem(index);
    if (wasCurrent) {
        setCurrentRow(-1);
    }
    quiet_ = false;
}

void ListBox::Clear()
{
    quiet_ = true;
    clear();
    quiet_ = false;
}

QString ListBox::List(int index) const
{
    return lineText(model(), index);
}

void ListBox::setList(int index, const QString& text)
{
    setLineText(model(), index, text);
}

int ListBox::ItemData(int index) const
{
    return lineData(model(), index);
}

void ListBox::setItemData(int index, int data)
{
    setLineData(model(), index, data);
}

void ListBox::setListIndex(int index)
{
    if (index != -1 && !inList(model(), index)) {
        return;
    }
    setCurrentRow(index); // raises Click through currentRowChanged only when the row changes
    if (index == -1) {
        clearSelection();
    }
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    rowAtPress_ = currentRow();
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
    if (sameLine && e->button() == Qt::LeftButton) {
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
        setCurrentRow(-1);
    }
    quiet_ = false;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!quiet_) {
            raiseEvent(onClick);
        }
    });
}

void ComboBox::AddItem(const QString& text, int index)
{
    // The first line added to an empty combo box does not select it, as on the platform the client
    // was designed on: the index stays -1 until code or the person chooses.
    quiet_ = true;
    const bool wasEmpty = count() == 0;
    insertItem(insertionRow(index, count()), text);
    if (wasEmpty) {
        setCurrentIndex(-1);
    }
    quiet_ = false;
}

void ComboBox::RemoveItem(int index)
{
    if (!inList(model(), index)) {
        return;
    }
    quiet_ = true;
    const bool wasCurrent = index == currentIndex();
    removeItem(index);
    if (wasCurrent) {
        setCurrentIndex(-1);
    }
    quiet_ = false;
}

void ComboBox::Clear()
{
    quiet_ = true;
    clear();
    quiet_ = false;
}

QString ComboBox::List(int index) const
{
    return lineText(model(), index);
}

void ComboBox::setList(int index, const QString& text)
{
    setLineText(model(), index, text);
}

int ComboBox::ItemData(int index) const
{
    return lineData(model(), index);
}

void ComboBox::setItemData(int index, int data)
{
    setLineData(model(), index, data);
}

void ComboBox::setListIndex(int index)
{
    if (index != -1 && !inList(model(), index)) {
        return;
    }
    setCurrentIndex(index);
}

} // namespace velmora::platform
