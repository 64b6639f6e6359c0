#pragma once
// A multi-line text box. Text reads and writes lines separated by CR LF (a bare LF or CR written by code
// counts as a line break too). It takes the characters a one-line TextBox takes, plus line breaks; MaxLength
// counts characters as Text gives them (a line break is two), 0 for no limit, and holds for typing,
// pasting and code alike. Locked keeps the person from changing the text (code still can). Change is raised
// for every change of the text, from code or typing; KeyDown, KeyPress and KeyUp as on TextBox. Tab moves
// the focus on, as in the original's boxes.
#include "platform/ui/Keyboard.h"

#include <QPlainTextEdit>
#include <functional>

namespace velmora::platform {

// ScrollBars values.
enum ScrollBarsValue { ScrollNone = 0, ScrollHorizontal = 1, ScrollVertical = 2, ScrollBoth = 3 };

class MultiLineTextBox : public QPlainTextEdit, public KeyHandlers {
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    std::function<void()> onChange;

    QString Text() const;
    void setText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = std::max(length, 0); }
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int which);
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& tip) { setToolTip(tip); }
    // Characters this box refuses besides those every text box refuses (typed, pasted or set by code): a
    // window whose text stores line breaks as a character of its own refuses that character.
    void setRefusedCharacters(const QString& refused) { refused_ = refused; }
    // Appends one character at the end of the text whatever the box refuses: the way a raw message window's
    // buttons put the protocol's separator and terminator in, which typing, pasting and setText never do.
    void appendUnchecked(QChar ch);
    // Caret position and selection length in characters of Text.
    int SelStart() const;
    void setSelStart(int start);

    // The text as a box of at most `maxLength` characters (0: no limit) holds it: refused characters
    // dropped, line breaks as CR LF, cut at the limit without splitting a line break.
    static QString normalised(const QString& text, int maxLength);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Inserts typed or pasted text at the caret, as much of it as the limit leaves room for.
    void insertLimited(const QString& text);
    QString withoutRefused(QString text) const;
    int maxLength_ = 0;
    QString refused_;
    int scrollBars_ = ScrollNone;
};

} // namespace velmora::platform
