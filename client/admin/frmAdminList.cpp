#include "client/admin/frmAdminList.h"

#include "client/admin/AdminControls.h"
#include "client/admin/StaffWindows.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"

namespace velmora {

frmAdminList::frmAdminList()
{
    admin::setUpWindow(this, "frmAdminList", "Admin List", 7200, 5400);
    lstData = admin::listBox(this, "lstData", {120, 120, 6960, 5160});
}

void ShowAdminList()
{
    platform::forms::get<frmAdminList>().showModeless(&platform::forms::get<frmMainVelmora>());
}

void AddAdminListLine(std::string_view line)
{
    frmAdminList& window = platform::forms::get<frmAdminList>();
    if (!window.isVisible())
        ShowAdminList();
    window.lstData->AddItem(platform::toUnicode(line));
}

} // namespace velmora
