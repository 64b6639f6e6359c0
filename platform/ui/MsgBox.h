#pragma once
// Message and input boxes. Without a dialog handler they are real modal dialogs; tests install a
// handler (ScriptedDialogs) that answers them instead.
//
// While a box is "open" events keep flowing: the real dialog runs a nested event loop, and with a
// handler installed the box pumps pending events once before it asks the handler, so socket data
// that arrives while the box is up is delivered, nested, exactly as with a person at the screen. A
// handler may pump further (pumpWhileOpen) before it answers.
#include <QString>
#include <functional>

namespace velmora::platform {

enum class MsgButtons { OkOnly, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Exclamation, Information };
// Answers carry the values the client's code compares with.
enum class MsgResult { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OkOnly, MsgIcon icon = MsgIcon::None,
                 const QString& title = QString());

// Asks for a line of text; an empty text when the person cancels.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

// What a box asked, as a handler sees it.
struct DialogRequest {
    enum class Kind { Message, Input };
    Kind kind = Kind::Message;
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::OkOnly;
    MsgIcon icon = MsgIcon::None;
    QString defaultText;
};

struct DialogAnswer {
    MsgResult result = MsgResult::Ok;
    QString text; // for input boxes; empty means cancelled
};

class DialogHandler {
public:
    virtual ~DialogHandler() = default;
    virtual DialogAnswer answer(const DialogRequest& request) = 0;
};

// Installs the handler that answers every box (nullptr restores real dialogs); returns the previous one.
DialogHandler* setDialogHandler(DialogHandler* handler);

// Runs the event loop for a box that is open, until `done` says so or `timeoutMs` passes; returns
// whether `done` became true. Waits for events instead of spinning.
bool pumpWhileOpen(const std::function<bool()>& done, int timeoutMs);

} // namespace velmora::platform
