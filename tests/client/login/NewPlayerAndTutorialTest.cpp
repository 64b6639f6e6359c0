// A character's first entry: the new-player prompt ("6g") with its two signs, and the tutorial window that
// "6h" opens, with the built tutorial library in the program folder: modal over the start window and
// reporting its end, beside the game window during play and reporting nothing.
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmNewPlayer.h"
#include "client/ui/menu/frmTutorial.h"
#include "platform/ui/Twips.h"
#include "tests/client/login/LoginFixture.h"

#include <QTimer>
#include <cstdlib>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// Where a person clicks the tutorial's Close (the page draws the label under the control's button).
const QPoint kTutorialClose{372, 388};

QStringList g_logged;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_logged.push_back(text);
}

class NewPlayerAndTutorialTest : public LoginTest {
protected:
    void SetUp() override
    {
        const char* build = std::getenv("VELMORA_BINARY_DIR");
        const fs::path library = fs::path(build ? build : ".") / "program" / "dll" / "libVelmoraTutorial.so";
        ASSERT_TRUE(fs::exists(library)) << "build velmora_tutorial first";
        fs::create_directories(folder_.file("dll"));
        fs::copy_file(library, folder_.file("dll/libVelmoraTutorial.so"));
        LoginTest::SetUp();
        ASSERT_TRUE(connectTo(server_));
    }

    // The game is on: the start window hidden, the game window shown.
    void enterPlay()
    {
        menu().hide();
        platform::forms::get<frmMainVelmora>().show();
    }

    static frmTutorial* tutorial()
    {
        return platform::forms::isLoaded<frmTutorial>() ? &platform::forms::get<frmTutorial>() : nullptr;
    }
    static std::int16_t page() { return tutorial()->ctrlVelmoraTutorial1->pageIndex(); }
    static void clickIn(QWidget* window, QPoint point)
    {
        QWidget* target = window->childAt(point);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
    }

    FakeServer server_;
};

TEST_F(NewPlayerAndTutorialTest, ThePromptSendsEverySignClickAndStaysOpen)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        auto& prompt = platform::forms::get<frmNewPlayer>();
        EXPECT_TRUE(prompt.isModalShowing());
        EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Velmora"));
        EXPECT_EQ(prompt.size(), QSize(299, 164));
        EXPECT_EQ(platform::geometryTw(prompt.cmdDetour), QRect(480, 480, 3375, 735));
        EXPECT_EQ(platform::geometryTw(prompt.cmdSkip), QRect(600, 1320, 3375, 735));
        click(prompt.cmdDetour);
        click(prompt.cmdDetour);
        click(prompt.cmdSkip);
        EXPECT_TRUE(server_.expectMessage("newplr", {"0"}));
        EXPECT_TRUE(server_.expectMessage("newplr", {"0"}));
        EXPECT_TRUE(server_.expectMessage("newplr", {"1"}));
        EXPECT_TRUE(prompt.isVisible()) << "only the server's answer closes it";
        CloseNewPlayerPrompt(); // as entering the game does
    });
    deliver("6g");
    EXPECT_TRUE(ran);
    EXPECT_FALSE(platform::forms::isLoaded<frmNewPlayer>());
    EXPECT_TRUE(server_.expectNothing(50));
}

TEST_F(NewPlayerAndTutorialTest, FromTheStartWindowTheTutorialReplacesThePromptModallyAndItsCloseIsReported)
{
    bool sawTutorial = false;
    menu().move(200, 150);
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            sawTutorial = true;
            ASSERT_NE(tutorial(), nullptr);
            EXPECT_TRUE(tutorial()->isModalShowing());
            EXPECT_EQ(tutorial()->size(), QSize(400, 400));
            // Over the start window; its own frame may shift it by a few pixels.
            EXPECT_LE((tutorial()->geometry().center() - menu().geometry().center()).manhattanLength(), 8);
            EXPECT_EQ(page(), 2);
            EXPECT_FALSE(platform::forms::isLoaded<frmNewPlayer>()) << "the tutorial takes the prompt's place";
            clickIn(tutorial(), kTutorialClose);
        });
        deliver("6h", {"2"});
    });
    deliver("6g");
    EXPECT_TRUE(sawTutorial);
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_TRUE(server_.expectMessage("fintutrl", {}));
    EXPECT_TRUE(server_.expectNothing(50));

    // Closed some other way (the window manager) while the start window shows: the end is reported too.
    QTimer::singleShot(0, [&] { tutorial()->close(); });
    deliver("6h", {"0"});
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_TRUE(server_.expectMessage("fintutrl", {}));
}

TEST_F(NewPlayerAndTutorialTest, DuringPlayTheTutorialStandsBesideTheGameWindowAndReportsNothing)
{
    enterPlay();
    deliver("6h", {"1"});
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_TRUE(tutorial()->isVisible());
    EXPECT_FALSE(tutorial()->isModalShowing());
    EXPECT_EQ(tutorial()->parentWidget(), &platform::forms::get<frmMainVelmora>()) << "owned by the game window";
    EXPECT_EQ(page(), 1);

    // A page the control lacks leaves it where it is.
    const struct {
        const char* field;
        std::int16_t page;
    } pages[] = {{"3", 3}, {"4", 3}, {"-1", 3}, {"70000", 3}, {"-65536", 3}, {"0", 0}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.field);
        deliver("6h", {p.field});
        EXPECT_EQ(page(), p.page);
    }

    clickIn(tutorial(), kTutorialClose);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_TRUE(server_.expectNothing(100));
}

TEST_F(NewPlayerAndTutorialTest, WithoutTheLibraryNothingShowsTheReasonIsLoggedAndTheStartWindowReportsTheEnd)
{
    fs::remove(folder_.file("dll/libVelmoraTutorial.so"));
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    QTimer::singleShot(0, [&] { deliver("6h", {"1"}); });
    deliver("6g");
    qInstallMessageHandler(previous);
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_FALSE(platform::forms::isLoaded<frmNewPlayer>());
    EXPECT_TRUE(server_.expectMessage("fintutrl", {}));
    ASSERT_FALSE(g_logged.isEmpty());
    EXPECT_TRUE(g_logged.front().startsWith(QStringLiteral("the tutorial cannot be shown:")))
        << g_logged.front().toStdString();

    enterPlay();
    deliver("6h", {"1"});
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_TRUE(server_.expectNothing(100));
}

} // namespace
} // namespace velmora::test
