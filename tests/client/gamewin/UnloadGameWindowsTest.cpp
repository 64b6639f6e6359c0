// The end of a session closes the game's windows and panels that are shown, in their order, keeping each
// window's state hidden for the next session; a window never opened is not made for it.
#include "client/core/modGameLogic.h"
#include "client/ui/game/frmItemInfo.h"
#include "client/ui/game/frmOptions.h"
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
    auto& options = platform::forms::get<frmOptions>();
    auto& info = platform::forms::get<frmItemInfo>();
    HideOrder order;
    order.watch(&options, "frmOptions");
    order.watch(g.picNpcConvo, "picNpcConvo");
    order.watch(&info, "frmItemInfo");
    order.watch(g.picParty, "picParty");
    g.show();
    options.show();
    info.show();
    g.picNpcConvo->show();
    g.picParty->show();
    order.hidden.clear();

    UnloadGameWindows();
    EXPECT_EQ(order.hidden, (std::vector<std::string>{"frmOptions", "picNpcConvo", "frmItemInfo", "picParty"}));
    EXPECT_TRUE(platform::forms::isLoaded<frmOptions>()) << "hidden, not unloaded";
    EXPECT_TRUE(platform::forms::isLoaded<frmItemInfo>());

    // Nothing shown: nothing to do, and windows never opened stay unmade.
    platform::forms::destroyAll();
    UnloadGameWindows();
    EXPECT_FALSE(platform::forms::isLoaded<frmOptions>());
    EXPECT_FALSE(platform::forms::isLoaded<frmItemInfo>());
}

} // namespace
} // namespace velmora::test
