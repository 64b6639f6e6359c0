// The staff windows' side of the hooks: what the game rules, the game window and the map editor ask of the
// staff's windows and commands.
#include "client/admin/StaffWindows.h"
#include "client/admin/frmMapReport.h"
#include "client/admin/modStaffCommands.h"
#include "client/core/LayerHooks.h"

namespace velmora {

void InstallAdminWindowHooks()
{
    AdminWindowHooks& hooks = AdminWindows();
    hooks.hideMapReport = [] {
        if (ShownMapReport())
            ShownMapReport()->hide();
    };
    hooks.runStaffChatCommand = [](const std::string& line) { return RunStaffChatCommand(line); };
    hooks.showAdminPanel = [] { ShowAdminPanel(); };
    hooks.openMapCopyReport = [](platform::Form& mapEditor) { OpenMapCopyReport(mapEditor); };
    hooks.closeMapReportWithEditor = [] { CloseMapReportWithEditor(); };
}

} // namespace velmora
