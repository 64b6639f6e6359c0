/*
 * Implements the scripted dialog handler. The constructor installs it in place of the previous
 * handler. answer() takes expectations off the front of a queue, one per shown box. The destructor
 * puts the previous handler back and fails the test for each expectation left over. A box that was
 * not expected, or does not match, is answered with its way out, so the code under test keeps
 * running after the failure.
 */
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace velmora::test {

using platform::DialogAnswer;
using platform::DialogRequest;
using platform::MsgButtons;
using platform::MsgResult;

namespace {

const char* kindName(DialogRequest::Kind kind)
{
    return kind == DialogRequest::Kind::Message ? "message box" : "input box";
}

// The answer a person closing an unexpected box would give: its way out.
DialogAnswer wayOut(const DialogRequest& request)
{
    // An input box is always cancelled; a message box gets Ok for OkOnly, No for YesNo and Cancel
    // for any other buttons.
    DialogAnswer a;
    if (request.kind == DialogRequest::Kind::Input) {
        a.result = MsgResult::Cancel;
        return a;
    }
    switch (request.buttons) {
    case MsgButtons::OkOnly:
        a.result = MsgResult::Ok;
        break;
    case MsgButtons::YesNo:
        a.result = MsgResult::No;
        break;
    default:
        a.result = MsgResult::Cancel;
        break;
    }
    return a;
}

} // namespace

ScriptedDialogs::Expected& ScriptedDialogs::Expected::whenReady(std::function<bool()> ready, int timeoutMs)
{
    answerWhen = std::move(ready);
    waitMs = timeoutMs;
    return *this;
}

ScriptedDialogs::ScriptedDialogs() : previous_(platform::setDialogHandler(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    platform::setDialogHandler(previous_);
    for (const Expected& e : expected_) {
        ADD_FAILURE() << "expected " << kindName(e.kind) << " never shown: \"" << e.text.toStdString() << "\" titled \""
                      << e.title.toStdString() << "\"";
    }
}

ScriptedDialogs::Expected& ScriptedDialogs::expectMessage(const QString& text, const QString& title, MsgResult answer)
{
    Expected e{DialogRequest::Kind::Message, text, title, {}, {}, 5000};
    e.answer.result = answer;
    expected_.push_back(std::move(e));
    // References to deque elements stay valid across push_back, so the returned expectation can
    // still be refined with whenReady while later ones are added.
    return expected_.back();
}

ScriptedDialogs::Expected& ScriptedDialogs::expectInput(const QString& prompt, const QString& title,
                                                        const QString& answer)
{
    Expected e{DialogRequest::Kind::Input, prompt, title, {}, {}, 5000};
    // An empty answer text stands for a person pressing Cancel.
    e.answer.result = answer.isEmpty() ? MsgResult::Cancel : MsgResult::Ok;
    e.answer.text = answer;
    expected_.push_back(std::move(e));
    return expected_.back();
}

DialogAnswer ScriptedDialogs::answer(const DialogRequest& request)
{
    // Recorded before any check, so shown() lists mismatched and unexpected boxes too.
    shown_.push_back(request);
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(request.kind) << ": \"" << request.text.toStdString()
                      << "\" titled \"" << request.title.toStdString() << "\"";
        return wayOut(request);
    }
    // Moved out and popped before comparing, so a mismatching box consumes its expectation as
    // well.
    Expected e = std::move(expected_.front());
    expected_.pop_front();
    if (e.kind != request.kind || e.text != request.text || e.title != request.title) {
        ADD_FAILURE() << "expected " << kindName(e.kind) << " \"" << e.text.toStdString() << "\" titled \""
                      << e.title.toStdString() << "\", but got " << kindName(request.kind) << " \""
                      << request.text.toStdString() << "\" titled \"" << request.title.toStdString() << "\"";
        return wayOut(request);
    }
    // A condition that times out fails the test, but the scripted answer is still returned.
    if (e.answerWhen && !platform::pumpWhileOpen(e.answerWhen, e.waitMs)) {
        ADD_FAILURE() << kindName(e.kind) << " \"" << e.text.toStdString()
                      << "\": condition to answer not reached within " << e.waitMs << " ms";
    }
    return e.answer;
}

} // namespace velmora::test
