/*
 * Keeps a single list window where each line the server sends for staff is appended in arrival
 * order. Adding a line first shows the window if it is hidden.
 */
#include "client/admin/frmAdminList.h"

#include "client/admin/StaffWindows.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

namespace build = platform::build;

frmAdminList::frmAdminList()
{
    build::window(this, "frmAdminList", "Admin List", 7200, 5400, platform::designFont("Arial", 11));
    lstData = build::listBox(this, "lstData", {120, 120, 6960, 5160});
}

void ShowAdminList()
{
    platform::forms::get<frmAdminList>().showModeless(&platform::forms::get<frmMainVelmora>());
}

void AddAdminListLine(std::string_view line)
{
    frmAdminList& window = platform::forms::get<frmAdminList>();
    // A hidden or not yet shown window is shown first, so no line lands unseen.
    if (!window.isVisible())
        ShowAdminList();
    window.lstData->AddItem(platform::toUnicode(line));
}

} // namespace velmora
