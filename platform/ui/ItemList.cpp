#include "platform/ui/ItemList.h"

#include "platform/ui/RaiseEvent.h"

#include <QMouseEvent>

namespace velmora::platform {

namespace {
constexpr int ItemDataRole = Qt::UserRole;
}

template <class Widget> void ItemListControl<Widget>::AddItem(const QString& text, int index)
{
    const int count = ListCount();
    quiet_ = true;
    insertLine(index >= 0 && index <= count ? index : count, text);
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
    connect(this, &QListWidget::currentRowChanged, this, [this](int) { currentLineChanged(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { raiseEvent(onDblClick); });
}

void ListBox::setCurrentLine(int row)
{
    setCurrentRow(row);
    if (row == -1) {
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
        setCurrentLine(-1);
    }
    quiet_ = false;
}

ComboBox::ComboBox(QWidget* parent) : ItemListControl<QComboBox>(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { currentLineChanged(); });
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
