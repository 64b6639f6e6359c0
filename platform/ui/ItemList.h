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

class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent = nullptr);

    std::function<void()> onClick;
    std::function<void()> onDblClick;

    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    void setList(int index, const QString& text);
    int ItemData(int index) const;
    void setItemData(int index, int data);
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void raiseClick();

    bool quiet_ = false;
    int rowAtPress_ = -2;
};

class ComboBox : public QComboBox {
public:
    explicit ComboBox(QWidget* parent = nullptr);

    std::function<void()> onClick;

    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    void setList(int index, const QString& text);
    int ItemData(int index) const;
    void setItemData(int index, int data);
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);

private:
    bool quiet_ = false;
};

} // namespace velmora::platform
