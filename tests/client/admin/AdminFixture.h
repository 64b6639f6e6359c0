#pragma once
// The game fixture with a staff member of the highest level, eight maps, and the staff windows reachable by name.
#include "client/admin/StaffWindows.h"
#include "client/admin/frmAdminPanel.h"
#include "client/admin/frmBanlist.h"
#include "client/admin/modAdminSettings.h"
#include "client/records/BanRecords.h"
#include "client/records/BankRecords.h"
#include "client/records/LoginRecords.h"
#include "platform/ui/Twips.h"
#include "tests/client/gamewin/GameWindowFixture.h"

namespace velmora::test {

class AdminTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        me().Access = 5;
        MapCount = 8;
        MapNames.recreate(MapCount, MapCountCap);
    }

    static frmBanlist& banList() { return platform::forms::get<frmBanlist>(); }

    // The lines of a list box, in order.
    static QStringList linesOf(const platform::ListBox* list)
    {
        QStringList lines;
        for (int i = 0; i < list->ListCount(); ++i)
            lines << list->List(i);
        return lines;
    }

    // The "2x" fields of ban n: identity "<account>/<character>", machine identity, banner, date, reason, expiry.
    static std::vector<std::string> ban(std::int32_t n, std::string identity, std::string banner = "Mod",
                                        std::string expires = "")
    {
        return {std::to_string(n),        std::move(identity),       "10.0.0." + std::to_string(n),
                "HD" + std::to_string(n), "MAC" + std::to_string(n), "KEY" + std::to_string(n),
                std::move(banner),        "01/02/2026 3:04:05 PM",   "spam",
                std::move(expires)};
    }
};

} // namespace velmora::test
