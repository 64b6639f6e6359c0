#pragma once
// The terms and conditions window: the game's terms in one scrolling text box, opened modally from the
// "terms and conditions" links of the start window's panels. It is made anew at every opening, so the text
// is rebuilt and shown from its top each time; its close box unloads it.
#include "platform/ui/Form.h"

#include <string>

class QPlainTextEdit;

namespace velmora {

class frmTermsConditions : public platform::Form {
    Q_OBJECT
public:
    frmTermsConditions();

    void Form_Load() override;

    QPlainTextEdit* txtTermsConditions = nullptr;
};

// The terms as the window shows them: each line followed by a line break.
std::string TermsAndConditionsText();

// Opens the window modally over the start window; returns when the player has closed it.
void ShowTermsAndConditions();

} // namespace velmora
