#include "client/incoming/ServerPrompt.h"

#include "client/incoming/IncomingChecks.h"
#include "client/ui/game/frmInput.h"

namespace velmora {

void HandleServerPrompt(const IncomingFields& f)
{
    const std::string identifier = f.text(1);
    const std::string question = f.text(2);
    // The reply goes out under the server's identifier, but never as an enciphered request or with control
    // characters: such a prompt is refused before anything is shown.
    if (!IsAnswerablePromptId(identifier))
        DropMessage(f, "the reply identifier is refused");
    ShowServerPrompt(identifier, question); // returns when the prompt has closed
}

} // namespace velmora
