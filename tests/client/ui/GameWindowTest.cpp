// The game window frame: loaded hidden with its controls and timers, the panels' home places, the chat
// tabs, the toolbar reset, the chat box layout, closing, and where socket data and keys go.
#include "client/core/modGameLogic.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modClientDataHandling.h"
#include "client/net/modClientTCP.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"
#include "tests/client/ui/WindowTestFixture.h"
#include "tests/support/FakeServer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <tuple>

namespace velmora::test {
namespace {

// Tests the main game form by driving its controls, handlers and the client's globals directly.
// The checks cover load-time layout and timers, chat tabs, toolbar highlights, pointer and focus
// handling, key routing and socket dispatch. SetUp resets ChatWindow, ConvOpen, ChatInput and
// CurrentChatTab before each test, because the layout, tab and typed-character checks read them
// and a value left by an earlier test would change the result. game() fetches the form without
// showing it. shownGame() shows and activates the form and waits until it is active, which the
// mouse, focus and key tests need: Qt grants keyboard focus only inside the active window. Tests
// that reach the server use a FakeServer on the loopback address and remove the handler they
// install.
class GameWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        ChatWindow = 0;
        ConvOpen = false;
        ChatInput.clear();
        CurrentChatTab = 0;
    }

    frmMainVelmora& game() { return platform::forms::get<frmMainVelmora>(); }

    frmMainVelmora& shownGame()
    {
        auto& g = game();
        g.show();
        g.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&g));
        return g;
    }
};

TEST_F(GameWindowTest, LoadsHiddenWithItsControlsTimersAndPanelsInPlace)
{
    // Calling a method through game() makes the form exist before anything is read; an empty key
    // keeps no toolbar button highlighted.
    game().ClearButtonSel("");
    auto& g = game();
    EXPECT_TRUE(g.isHidden());
    EXPECT_EQ(g.Caption(), QStringLiteral("Velmora"));
    // The play field is 512x384 pixels at (8,8), so its bottom edge is at 8+384=392, where the
    // message tab strip begins.
    EXPECT_EQ(g.picScreen->geometry(), QRect(8, 8, 512, 384));
    EXPECT_EQ(g.picMessageTab->geometry(), QRect(0, 392, 531, 18));
    EXPECT_EQ(g.txtChat[9]->pos(), QPoint(8, 400));
    EXPECT_EQ(g.picNpcConvo->pos(), QPoint(48, 54));
    // Toolbar buttons stand in one 60x22 column at x=524, starting at y=51 and stepping 30 pixels
    // each.
    int top = 51;
    for (int i = 0; i < frmMainVelmora::kToolbarButtons; ++i) {
        EXPECT_EQ(g.toolbarButton(i)->geometry(), QRect(524, top, 60, 22)) << i;
        // The step after button 8 is one pixel shorter: button 8 sits at 51+8*30=291, so button 9
        // is at 291+29=320, and later steps are 30 again.
        top += i == 8 ? 29 : 30;
    }

    // Every listed panel starts hidden at its own home; picWhoOnline and picQuests share the point
    // (552,96).
    const std::tuple<QWidget*, QPoint> homes[] = {{g.picPlayerSpells, {520, 92}}, {g.picTopPlayers, {552, 92}},
                                                  {g.picInv, {552, 8}},           {g.picWhoOnline, {552, 96}},
                                                  {g.picEquipment, {560, 120}},   {g.picInvText, {520, 104}},
                                                  {g.picDuel, {560, 256}},        {g.picQuests, {552, 96}},
                                                  {g.picPetMenu, {528, 40}},      {g.picParty, {576, 80}}};
    for (const auto& [panel, home] : homes) {
        EXPECT_EQ(panel->pos(), home) << panel->objectName().toStdString();
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    }
    EXPECT_EQ(g.picWhoOnline->size(), QSize(217, 262));

    // Interval and enabled state as loading leaves them; of these ten timers, only tmrBitBltEquip,
    // tmrSprite, tmrPetSprite, tmrWeather and tmrRestAnim run from the start.
    const std::tuple<platform::Timer*, int, bool> timers[] = {
        {g.tmrWindows, 1, false},         {g.tmrInv, 20, false},     {g.tmrBitBltEquip, 1, true},
        {g.tmrSpellAnim, 50, false},      {g.tmrSprite, 50, true},   {g.tmrPetSprite, 50, true},
        {g.tmrPetAutoAttack, 500, false}, {g.tmrWeather, 100, true}, {g.tmrRestAnim, 160, true},
        {g.tmrTorvaldMsg, 5000, false}};
    for (const auto& [timer, interval, enabled] : timers) {
        EXPECT_EQ(timer->Interval(), interval) << timer->objectName().toStdString();
        EXPECT_EQ(timer->Enabled(), enabled) << timer->objectName().toStdString();
    }
    EXPECT_EQ(g.txtPassword->maxLength(), 8);
}

TEST_F(GameWindowTest, ChatTabsShowOneBoxAndMarkTheSelectedTab)
{
    auto& g = game();
    // Tabs sit edge to edge: each tab's x equals the previous tab's x plus its width, with no gap
    // and no overlap.
    for (int i = 1; i < frmMainVelmora::kChatTabs; ++i)
        EXPECT_EQ(g.imgMsgBar[i]->x(), g.imgMsgBar[i - 1]->x() + g.imgMsgBar[i - 1]->width());

    // Collects the indexes of the chat boxes that are not hidden, so a check can state exactly
    // which boxes show.
    auto shownBoxes = [&] {
        std::vector<int> shown;
        for (int i = 0; i < frmMainVelmora::kChatTabs; ++i) {
            if (!g.txtChat[i]->isHidden())
                shown.push_back(i);
        }
        return shown;
    };
    EXPECT_EQ(shownBoxes(), std::vector<int>{0});
    // picMsgTab_3 is the selected-tab picture and picMsgTab_1 the unselected one, as the checks
    // after the click confirm.
    EXPECT_EQ(g.imgMsgBar[0]->picture(), g.picMsgTab_3[0]);

    for (int twice = 0; twice < 2; ++twice) { // the second click on the same tab changes nothing
        // Selecting tab 3 sets CurrentChatTab, hides box 0 and shows box 3, and swaps the two
        // tabs' pictures.
        g.imgMsgBar_Click(3);
        EXPECT_EQ(CurrentChatTab, 3);
        EXPECT_EQ(shownBoxes(), std::vector<int>{3});
        EXPECT_EQ(g.imgMsgBar[3]->picture(), g.picMsgTab_3[3]);
        EXPECT_EQ(g.imgMsgBar[0]->picture(), g.picMsgTab_1[0]);
    }
}

TEST_F(GameWindowTest, ClearButtonSelRestoresEveryButtonButTheOneNamed)
{
    auto& g = game();
    const QImage highlighted(60, 22, QImage::Format_RGB32);
    struct Case {
        const char* key;
        int kept; // index of the button left alone, -1 none
    };
    // An empty key and an unknown key both leave no button highlighted; "guild" keeps button 5 and
    // "equipment" keeps button 0.
    for (const Case c : {Case{"", -1}, Case{"no such key", -1}, Case{"guild", 5}, Case{"equipment", 0}}) {
        SCOPED_TRACE(c.key);
        // Every button first gets the same blank image, so any button whose picture now differs
        // from it has been restored.
        for (int i = 0; i < frmMainVelmora::kToolbarButtons; ++i)
            g.toolbarButton(i)->setPicture(highlighted);
        g.ClearButtonSel(c.key);
        for (int i = 0; i < frmMainVelmora::kToolbarButtons; ++i)
            EXPECT_EQ(g.toolbarButton(i)->picture() == highlighted, i == c.kept) << frmMainVelmora::toolbarKey(i);
    }
}

TEST_F(GameWindowTest, TheWindowBackgroundLeavesThePickToolsAndDropsToolbarHighlights)
{
    auto& g = shownGame();
    const QPoint background(10, 540); // below the chat boxes
    // The click must land on the form itself, not on a child control, for the background handler
    // to run.
    ASSERT_EQ(g.childAt(background), nullptr);
    // The pointer is the map editor's tool state: the cross and the question arrow fall back to 0.
    for (const auto& [pointer, after] : {std::pair{platform::PointerCross, 0},
                                         std::pair{platform::PointerArrowQuestion, 0},
                                         std::pair{platform::PointerIBeam, int(platform::PointerIBeam)}}) {
        // Each pointer is set and then the background is clicked; the I-beam is not one of the
        // tools that get reset, so it keeps its value.
        g.setMousePointer(pointer);
        QTest::mouseClick(&g, Qt::LeftButton, {}, background);
        EXPECT_EQ(g.MousePointer(), after) << pointer;
    }

    const QImage highlighted(60, 22, QImage::Format_RGB32);
    g.cmdGuild->setPicture(highlighted);
    // A mouse move over the background drops the guild button's highlight; polling allows for the
    // reset arriving after later event processing.
    QTest::mouseMove(&g, background + QPoint(5, 0));
    EXPECT_TRUE(pumpUntil([&] { return !(g.cmdGuild->picture() == highlighted); }, 1000));
}

TEST_F(GameWindowTest, ChatBoxesFollowTheWindowSizeUnlessFixedOrMinimised)
{
    auto& g = shownGame();
    g.resize(900, 700);
    // Width() and Height() are in twips, so dividing by TwipsPerPixel gives the outer size in
    // pixels.
    const int outerWidthPx = g.Width() / platform::TwipsPerPixel;
    const int outerHeightPx = g.Height() / platform::TwipsPerPixel;
    LayoutGameWindow();
    // The box fills the window less margins: for an outer size of 916x740 pixels, the box would be
    // 892 wide and 740-400-32=308 high.
    EXPECT_EQ(g.txtChat[4]->size(), QSize(outerWidthPx - 24, outerHeightPx - 400 - 32));

    ChatWindow = 1;
    // With ChatWindow set to 1, the width ignores the window and takes kFixedChatWidth.
    LayoutGameWindow();
    EXPECT_EQ(g.txtChat[4]->width(), frmMainVelmora::kFixedChatWidth);

    // Too small for a box: the height keeps its last value, the width still follows.
    ChatWindow = 0;
    g.resize(300, 200);
    // About 200 pixels of height gives 200-432, a negative value, so only the width is recomputed.
    LayoutGameWindow();
    EXPECT_EQ(g.txtChat[4]->height(), outerHeightPx - 400 - 32);
    EXPECT_EQ(g.txtChat[4]->width(), g.Width() / platform::TwipsPerPixel - 24);

    const QSize before = g.txtChat[4]->size();
    g.showMinimized();
    // Minimising goes through the window system, so the test polls until the form reports the
    // minimised state.
    ASSERT_TRUE(pumpUntil([&] { return g.WindowState() == platform::WindowMinimized; }, 2000));
    g.resize(1000, 800);
    // While minimised, layout leaves the box untouched even though the window was made larger.
    LayoutGameWindow();
    EXPECT_EQ(g.txtChat[4]->size(), before);
}

TEST_F(GameWindowTest, CloseMenusHidesTheFloatingPanelsButNotTheDuelOrTheBoxesOverThePlayField)
{
    auto& g = game();
    const std::vector<QWidget*> floating = {g.picInv,          g.picWhoOnline,  g.picQuests,
                                            g.picInvText,      g.picEquipment,  g.picPetMenu,
                                            g.picPlayerSpells, g.picTopPlayers, g.picParty};
    const std::vector<QWidget*> kept = {g.picDuel, g.picDueling, g.picNpcConvo, g.picSign};
    for (QWidget* w : floating)
        w->show();
    for (QWidget* w : kept)
        w->show();
    // CloseMenus hides all nine floating panels but leaves the duel, dueling, NPC conversation and
    // sign boxes shown.
    g.CloseMenus();
    EXPECT_TRUE(shownOf(floating).empty());
    EXPECT_EQ(shownOf(kept).size(), kept.size());
}

TEST_F(GameWindowTest, ClosingTheWindowOnlyAsksToLogOut)
{
    auto& g = shownGame();
    g.close();
    // The short wait lets the close event be handled before the form's state is read.
    QTest::qWait(10);
    ASSERT_TRUE(platform::forms::isLoaded<frmMainVelmora>());
    // The close is refused: the form stays loaded and is not unloaded.
    EXPECT_FALSE(g.isUnloaded());
}

TEST_F(GameWindowTest, KeysGoToTheKeyHandlerAndTypedCharactersToTheChatLineAsFiltered)
{
    auto& g = shownGame();
    std::vector<std::tuple<int, int, int>> keys;
    std::vector<int> typed;
    // Both handlers are replaced with recorders, so the test sees exactly what the form passes on.
    g.handleGameKey = [&](int down, int code, int shift) { keys.emplace_back(down, code, shift); };
    g.parseChatLine = [&](int ascii) { typed.push_back(ascii); };
    g.picScreen->setFocus();

    QTest::keyClick(g.picScreen, Qt::Key_A, Qt::ShiftModifier);
    // The modifier's code comes first and last around the letter's down and up; its shift flag
    // drops to 0 only on the final release.
    EXPECT_EQ(keys, (std::vector<std::tuple<int, int, int>>{{1, 0x10, 1}, {1, 'A', 1}, {0, 'A', 1}, {0, 0x10, 0}}));

    // The key handler has the key: the control with the focus does not act on it.
    g.picInvText->show();
    g.lstInv->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    g.lstInv->setCurrentRow(0);
    g.lstInv->setFocus();
    QTest::keyClick(g.lstInv, Qt::Key_Down);
    // The arrow goes to the key handler, so the list's current row stays at 0.
    EXPECT_EQ(g.lstInv->currentRow(), 0);

    struct Case {
        const char* name;
        char key;
        std::string chatLine;
        bool conversation;
        bool passwordBox;
        std::vector<int> reaches;
    };
    const Case cases[] = {
        {"a letter", 'x', "", false, false, {'x'}},
        {"the backquote never", '`', "hello", false, false, {}},
        {"a leading space is swallowed", ' ', "", false, false, {}},
        {"a space after text", ' ', "hi", false, false, {' '}},
        {"not during a conversation", 'x', "", true, false, {}},
        {"not while the password box shows", 'x', "", false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keys.clear();
        typed.clear();
        // Each case sets the chat line, conversation flag and password box that the filter reads
        // before the key is typed.
        ChatInput = c.chatLine;
        ConvOpen = c.conversation;
        g.picPassword->setVisible(c.passwordBox);
        g.picScreen->setFocus();
        QTest::keyClick(g.picScreen, c.key);
        EXPECT_EQ(typed, c.reaches);
        EXPECT_EQ(keys.size(), 2u) << "key down and up reach the key handler in every case";
    }
}

TEST_F(GameWindowTest, AChatBoxHandsTheFocusBackToThePlayField)
{
    auto& g = shownGame();
    g.imgMsgBar_Click(2);
    g.txtChat[2]->setFocus();
    // After a tab click, focusing chat box 2 hands the focus back to the play field; the handover
    // arrives after the focus event, hence the polling.
    EXPECT_TRUE(pumpUntil([&] { return g.picScreen->hasFocus(); }, 1000));
}

// A panel's list or drop-down list never takes the keyboard from a click: text typed for the chat line afterwards
// must not also pick a line by its first character (and send what that line's click sends).
TEST_F(GameWindowTest, PanelListsTakeNoTypedCharacters)
{
    auto& g = shownGame();
    std::vector<int> typed;
    g.parseChatLine = [&](int ascii) { typed.push_back(ascii); };
    for (QWidget* panel : {static_cast<QWidget*>(g.picInvText), static_cast<QWidget*>(g.picPlayerSpells),
                           static_cast<QWidget*>(g.picQuests), static_cast<QWidget*>(g.picPetMenu),
                           static_cast<QWidget*>(g.picTopPlayers)})
        panel->show();
    g.cmbPetAppearance->show(); // shown with pet points
    g.lstInv->addItems({QStringLiteral("1: Gold"), QStringLiteral("2: Sword"), QStringLiteral("7: Key")});
    g.lstInv->setCurrentRow(1);
    for (QWidget* list :
         {static_cast<QWidget*>(g.lstInv), static_cast<QWidget*>(g.lstSpells), static_cast<QWidget*>(g.lstQuests),
          static_cast<QWidget*>(g.cmbPetAppearance), static_cast<QWidget*>(g.cmdTopPlayersType)}) {
        SCOPED_TRACE(list->objectName().toStdString());
        // Every list starts from the play field holding the focus, so a focus change can only come
        // from the click.
        g.picScreen->setFocus();
        ASSERT_TRUE(pumpUntil([&] { return g.picScreen->hasFocus(); }, 1000));
        auto* view = qobject_cast<QAbstractScrollArea*>(list);
        // Item views take mouse events on their viewport, so the click goes there; other lists get
        // it directly.
        QTest::mouseClick(view ? view->viewport() : list, Qt::LeftButton, {}, QPoint(20, 8));
        if (auto* box = qobject_cast<QComboBox*>(list))
            box->hidePopup();
        QApplication::processEvents();
        EXPECT_FALSE(list->hasFocus());
    }
    g.lstInv->setCurrentRow(1);
    // Row 1 ("2: Sword") is clicked, and then '7' is typed into whichever widget now has the
    // focus.
    QTest::mouseClick(g.lstInv->viewport(), Qt::LeftButton, {}, g.lstInv->visualItemRect(g.lstInv->item(1)).center());
    typed.clear();
    QTest::keyClick(QApplication::focusWidget(), '7');
    EXPECT_EQ(typed, std::vector<int>{'7'});
    // Had the list taken the key, '7' would have jumped to "7: Key" at row 2 by its first
    // character.
    EXPECT_EQ(g.lstInv->currentRow(), 1) << "the typed character picked a line of the list";
}

TEST_F(GameWindowTest, RestFramesCycleAndTheNoticeLastsTwoTicks)
{
    auto& g = game();
    RestFrame = 0;
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) {
        g.tmrRestAnim_Timer();
        frames.push_back(RestFrame);
    }
    // Frames run from 0 to 6 and wrap: from 6 the next tick gives 0, so eight ticks from 0 end on
    // 1.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));

    NoticeTicks = 1;
    g.tmrTorvaldMsg->setEnabled(true);
    // Starting from 1, the first tick raises the count to 2 and leaves the timer running.
    g.tmrTorvaldMsg_Timer();
    EXPECT_EQ(NoticeTicks, 2);
    EXPECT_TRUE(g.tmrTorvaldMsg->Enabled());
    // The second tick clears the count to 0 and switches the timer off, so the notice lasts two
    // ticks.
    g.tmrTorvaldMsg_Timer();
    EXPECT_EQ(NoticeTicks, 0);
    EXPECT_FALSE(g.tmrTorvaldMsg->Enabled());
}

TEST_F(GameWindowTest, SocketDataReachesTheDispatcherOnlyWhileConnected)
{
    auto& g = game();
    // The form's socket is the very object the game connection uses, not a copy.
    EXPECT_EQ(&g.Socket(), &GameConnection().Socket());

    const std::string id = ServerMessageIdentifiers().front();
    std::vector<std::string> handled;
    // The handler records field 1 of each message with this identifier, so the test sees which
    // payloads were dispatched.
    SetMessageHandler(id, [&](const IncomingFields& fields) { handled.push_back(fields.text(1)); });

    FakeServer server;
    GameConnection().setServer("127.0.0.1", server.port());
    ASSERT_TRUE(OpenServerConnection());
    ASSERT_TRUE(server.waitForClient());
    server.send(id, {"first"});
    EXPECT_TRUE(pumpUntil([&] { return handled.size() == 1; }));

    DropConnection();
    server.send(id, {"late"});
    // The wait gives a late message time to arrive; after DropConnection it must not reach the
    // handler.
    QTest::qWait(50);
    EXPECT_EQ(handled, std::vector<std::string>{"first"});
    // Removing the handler keeps it from catching messages in later tests.
    SetMessageHandler(id, {});
}

} // namespace
} // namespace velmora::test
