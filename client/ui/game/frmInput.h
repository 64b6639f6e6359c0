#pragma once
// The server's text prompt: the server's question, a line for the answer, Ok and Cancel. The answer goes back
// under the identifier the server chose ("3s" field 1), to the server that asked, with "1" for Ok (the answer
// trimmed of blanks) or "0" for Cancel (an empty answer). Closing it any other way sends nothing. Modal and made
// anew at each opening; a question that arrives while it is open replaces the one shown.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace velmora {

// The identifier and question of the last prompt the server sent.
extern std::string InputBoxReplyId;
extern std::string PromptText;

class frmInput : public platform::Form {
    Q_OBJECT
public:
    frmInput();

    void cmdOk_Click();
    void cmdCancel_Click();

    QPlainTextEdit* txtMessage = nullptr;
    platform::TextBox* txtData = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    void reply(const std::string& answer, bool confirmed);
};

// Whether a reply identifier may be answered under: no control characters (they have no place in an identifier)
// and no leading "*", which the server reads as an enciphered request.
bool IsAnswerablePromptId(std::string_view identifier);

// Shows the server's question and returns when the prompt has closed; while one is open, it shows the newer
// question and answers under the newer identifier instead. An identifier IsAnswerablePromptId refuses shows
// nothing (false).
bool ShowServerPrompt(const std::string& identifier, const std::string& question);

} // namespace velmora
