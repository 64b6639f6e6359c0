// The end of a session closes the game's windows and panels that are shown, in their order, keeping each
// window's state hidden for the next session; a window never opened is not made for it.
#include "client/admin/frmMapReport.h"
#include "client/core/modGameLogic.h"
#include "client/editors/content/frmIndex.h"
#include "client/ui/game/frmItemInfo.h"
#include "client/ui/game/frmOptions.h"
#include "client/ui/guild/frmGCAList.h"
#include "client/ui/guild/frmGuild.h"
#include "client/ui/social/frmPlayerChat.h"
#include "client/ui/social/frmTrade2.h"
#include "tests/client/gamewin/GameWindowFixture.h"

#include <QEvent>

namespace velmora::test {
namespace {

// Records the names of watched widgets in the order they are hidden.
class HideOrder : public QObject {
public:
    std::vector<std::string> hidden;
    void watch(QWidget* w, const char* name)
    {
        w->setObjectName(name);
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            hidden.push_back(watched->objectName().toStdString());
        return false;
    }
};

class UnloadGameWindowsTest : public GameWindowTest {};

TEST_F(UnloadGameWindowsTest, ShownWindowsAndPanelsAreHiddenInTheirOrder)
{
    auto& g = game();
    HideOrder order;
    std::vector<QWidget*> shown;
    const auto watch = [&](QWidget* w, const char* name) {
        order.watch(w, name);
        shown.push_back(w);
    };
    // Listed in the order of the steps; the test shows them in reverse.
    watch(&platform::forms::get<frmPlayerChat>(), "frmPlayerChat");
    watch(&platform::forms::get<frmTrade2>(), "frmTrade2");
    watch(&platform::forms::get<frmMapReport>(), "frmMapReport");
    watch(&platform::forms::get<frmIndex>(), "frmIndex");
    watch(&platform::forms::get<frmGCAList>(), "frmGCAList");
    watch(&platform::forms::get<frmGuild>(), "frmGuild");
    watch(&platform::forms::get<frmOptions>(), "frmOptions");
    watch(g.picNpcConvo, "picNpcConvo");
    watch(&platform::forms::get<frmItemInfo>(), "frmItemInfo");
    watch(g.picParty, "picParty");
    g.show();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        (*it)->show();
    order.hidden.clear();

    UnloadGameWindows();
    EXPECT_EQ(order.hidden, (std::vector<std::string>{"frmPlayerChat", "frmTrade2", "frmMapReport", "frmIndex",
                                                      "frmGCAList", "frmGuild", "frmOptions", "picNpcConvo",
                                                      "frmItemInfo", "picParty"}));
    EXPECT_TRUE(platform::forms::isLoaded<frmOptions>()) << "hidden, not unloaded";
    EXPECT_TRUE(platform::forms::isLoaded<frmItemInfo>());
    EXPECT_TRUE(platform::forms::isLoaded<frmGuild>());
    EXPECT_FALSE(platform::forms::isLoaded<frmGCAList>()) << "the capture list is unloaded";

    // Nothing shown: nothing to do, and windows never opened stay unmade.
    platform::forms::destroyAll();
    UnloadGameWindows();
    EXPECT_FALSE(platform::forms::isLoaded<frmOptions>());
    EXPECT_FALSE(platform::forms::isLoaded<frmItemInfo>());
}

} // namespace
} // namespace velmora::test
