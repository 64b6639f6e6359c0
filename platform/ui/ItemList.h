#pragma once
// List and combo boxes as the client uses them: lines with a number attached to each (ItemData),
// lines replaced in place, and ListIndex, whose change from code raises Click once while setting
// the index already selected raises nothing. -1 means no line selected; removing the selected line or
// clearing the list leaves none selected and raises nothing. Indexes outside the list are ignored on
// writes and read as "" or 0. AddItems fills many lines at once (a list of thousands in a few
// milliseconds), raising nothing.
//
// A list box may let the person select several lines (MultiSelect 1 simple, 2 extended): Selected(i)
// reads and sets each line's selection and every change of the selection raises Click. In check-box
// style each line has a check box whose state Selected(i) reads and sets; every change of a check, from
// code or a click, raises ItemCheck(index) and then Click. Lines holding tab characters are laid out on
// tab stops (TabStops, in pixels; by default every 8 average character widths).
//
// A combo box is a drop-down list (ComboStyle 2, the default) or an editable one (0): the edit text is
// Text, and Change is raised when it changes by typing or from code (choosing a line raises Click, not
// Change). Typing the text of a line chooses no line, neither with Enter nor on leaving the box. It takes the
// characters a TextBox takes. SelStart is the caret in the edit text.
#include <QComboBox>
#include <QListWidget>
#include <vector>
#include <functional>

namespace velmora::platform {

// What list and combo boxes share; Widget is the Qt control underneath.
template <class Widget> class ItemListControl : public Widget {
public:
    explicit ItemListControl(QWidget* parent) : Widget(parent) {}

    std::function<void()> onClick;

    // Adds a line at `index` (0..ListCount), or at the end.
    void AddItem(const QString& text, int index = -1);
    // Adds the lines at the end.
    void AddItems(const QStringList& lines);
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
    virtual void appendLines(const QStringList& lines) = 0;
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

// MultiSelect values.
enum MultiSelectValue { MultiSelectNone = 0, MultiSelectSimple = 1, MultiSelectExtended = 2 };

class ListBox : public ItemListControl<QListWidget> {
public:
    explicit ListBox(QWidget* parent = nullptr);

    std::function<void()> onDblClick;
    std::function<void(int index)> onItemCheck;

    int MultiSelect() const { return multiSelect_; }
    void setMultiSelect(int mode);
    bool CheckBoxStyle() const { return checkBoxes_; }
    void setCheckBoxStyle(bool on);
    // Check state in check-box style, otherwise whether the line is selected.
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    int SelCount() const;
    // Tab stops in pixels from the line's left edge; empty for the default stops.
    std::vector<int> TabStops() const { return tabStops_; }
    void setTabStops(std::vector<int> pixels);

protected:
    void insertLine(int row, const QString& text) override;
    void appendLines(const QStringList& lines) override;
    void removeLine(int row) override { delete takeItem(row); }
    void clearLines() override { clear(); }
    int currentLine() const override { return currentRow(); }
    void setCurrentLine(int row) override;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void makeCheckable(QListWidgetItem* item) const;
    void itemChanged(QListWidgetItem* item);
    // Raises Click, or during a press of the mouse button keeps it for the release.
    void clickOrHold();

    int rowAtPress_ = -2;
    bool pressing_ = false;
    bool pendingClick_ = false;
    int multiSelect_ = MultiSelectNone;
    bool checkBoxes_ = false;
    std::vector<int> tabStops_;
};

// ComboStyle values.
enum ComboStyleValue { ComboDropDown = 0, ComboDropDownList = 2 };

class ComboBox : public ItemListControl<QComboBox> {
public:
    explicit ComboBox(QWidget* parent = nullptr);

    std::function<void()> onChange;

    int ComboStyle() const { return isEditable() ? ComboDropDown : ComboDropDownList; }
    void setComboStyle(int style);
    // The edit text (editable style) or the chosen line's text. In the drop-down list style, setting a
    // text chooses the first line of that text, or nothing when no line has it.
    QString Text() const { return currentText(); }
    void setText(const QString& text);
    int SelStart() const;
    void setSelStart(int start);

protected:
    void insertLine(int row, const QString& text) override;
    void appendLines(const QStringList& lines) override;
    void removeLine(int row) override { removeItem(row); }
    void clearLines() override { clear(); }
    int currentLine() const override { return currentIndex(); }
    void setCurrentLine(int row) override { setCurrentIndex(row); }
};

} // namespace velmora::platform
