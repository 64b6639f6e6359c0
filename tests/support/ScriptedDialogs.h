#pragma once
// Answers the message and input boxes of the code under test, in order. Each expected box names its
// text and title; a box nobody expected, or one with other text, fails the test, and so does an
// expected box that never came. Installed for the lifetime of the object.
//
// A box keeps events flowing while it is "open": before the answer the box pumps pending events once,
// and an expectation may hold the box open until a condition holds (answerWhen), pumping meanwhile.
// Socket data that arrives while the box is up is therefore delivered nested inside the box, as with
// a person at the screen.
#include "platform/ui/MsgBox.h"
#include "tests/support/CheckedAccess.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace velmora::test {

class ScriptedDialogs : public platform::DialogHandler {
public:
    struct Expected {
        platform::DialogRequest::Kind kind;
        QString text;
        QString title;
        platform::DialogAnswer answer;
        std::function<bool()> answerWhen;
        int waitMs = 5000;

        // Keeps the box open, pumping events, until `ready` holds (at most `timeoutMs`, then the test
        // fails and the box is answered anyway).
        Expected& whenReady(std::function<bool()> ready, int timeoutMs = 5000);
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    Expected& expectMessage(const QString& text, const QString& title, platform::MsgResult answer);
    Expected& expectInput(const QString& prompt, const QString& title, const QString& answer);

    // Every box shown so far, expected or not.
    const std::vector<platform::DialogRequest>& shown() const { return shown_; }
    // Boxes still expected.
    std::size_t pending() const { return expected_.size(); }

    platform::DialogAnswer answer(const platform::DialogRequest& request) override;

private:
    std::deque<Expected> expected_;
    std::vector<platform::DialogRequest> shown_;
    platform::DialogHandler* previous_ = nullptr;
};

} // namespace velmora::test
