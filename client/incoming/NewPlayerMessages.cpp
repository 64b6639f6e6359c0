#include "client/incoming/NewPlayerMessages.h"

#include "client/ui/menu/frmNewPlayer.h"
#include "client/ui/menu/frmTutorial.h"

namespace velmora {

void HandleNewPlayerPrompt(const IncomingFields&)
{
    // Modal: the handler returns when the prompt closes; later messages are handled meanwhile.
    ShowNewPlayerPrompt();
}

void HandleTutorialPage(const IncomingFields& f)
{
    const std::int32_t page = f.int32(1);
    ShowTutorialPage(page);
}

} // namespace velmora
