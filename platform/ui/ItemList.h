#pragma once
// List and combo boxes as the client uses them: lines with a number attached to each (ItemData),
// lines replaced in place, and ListIndex, whose change from code raises Click once while setting
// the index already selected raises nothing. -1 means no line selected; removing the selected line or
// clearing the list leaves none selected and raises nothing. Indexes outside the list are ignored on
// writes and read as "" or 0.
#include <QComboBox>
#include <QListWidget>
#include <functional>

namespace velmora::platform {

// What list and combo boxes share; Widget is the Qt control underneath.
template <class Widget> class ItemListControl : public Widget {
public:
    explicit ItemListControl(QWidget* parent) : Widget(parent) {}

    std::function<void()> onClick;

    // Adds a line at `index` (0..ListCount), or at the end.
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return this->model()->rowCount(); }
    QString List(int index) const;
    void setList(int index, const QString& text);
    int ItemData(int index) const;
    void setItemData(int index, int data);
    int ListIndex() const { return currentLine(); }
    void setListIndex(int index);

protected:
    // The Qt control's own ways of doing these.
    virtual void insertLine(int row, const QString& text) = 0;
    virtual void removeLine(int row) = 0;
    virtual void clearLines() = 0;
    virtual int currentLine() const = 0;
    virtual void setCurrentLine(int row) = 0;

    // Called by the Qt control's change of the current line; raises Click unless the change is quiet.
    void currentLineChanged();
    void raiseClick();
    bool quiet_ = false;

private:
    bool inList(int index) const { return index >= 0 && index < ListCount(); }
};

class ListBox : public ItemListControl<QListWidget> {
public:
    explicit ListBox(QWidget* parent = nullptr);

    std::function<void()> onDblClick;

protected:
    void insertLine(int row, const QString& text) override { insertItem(row, text); }
    void removeLine(int row) override { delete takeItem(row); }
    void clearLines() override { clear(); }
    int currentLine() const override { return currentRow(); }
    void setCurrentLine(int row) override;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    int rowAtPress_ = -2;
};

class ComboBox : public ItemListControl<QComboBox> {
public:
    explicit ComboBox(QWidget* parent = nullptr);

protected:
    void insertLine(int row, const QString& text) override;
    void removeLine(int row) override { removeItem(row); }
    void clearLines() override { clear(); }
    int currentLine() const override { return currentIndex(); }
    void setCurrentLine(int row) override { setCurrentIndex(row); }
};

} // namespace velmora::platform
