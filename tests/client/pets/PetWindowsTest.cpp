// The pet shelter, the pet naming dialog, the admin pet dialog, the help box, the capture-the-flag lobby and the
// wheel of chance, driven in process on the game window: rows and scrolling, selection and the three requests,
// the naming checks in their order, the admin dialog's checks, the lobby's opening and closing, and the wheel's
// frames.
#include "client/admin/frmAdminCreatePet.h"
#include "client/admin/frmWheelofChance.h"
#include "client/core/modMovement.h"
#include "client/records/ContentRecords.h"
#include "client/ui/game/frmCTF.h"
#include "client/ui/game/frmHelpMsg.h"
#include "client/ui/game/frmPetName.h"
#include "client/ui/game/frmPetShelter.h"
#include "client/ui/game/modSessionUtilities.h"
#include "platform/ui/Keyboard.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCursor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

namespace velmora::test {
namespace {

using Fields = std::vector<std::string>;

// A "5n" list: n pets named Pet1.. with level i, sprite i and the given bills, then the cost.
Fields shelterList(const std::vector<int>& bills, int cost)
{
    // Example: bills {0, 250} and cost 75 give {"2", "Pet1", "1", "1", "0", "Pet2", "2", "2",
    // "250", "75"}.
    Fields f{std::to_string(bills.size())};
    for (std::size_t i = 0; i < bills.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        f.insert(f.end(), {"Pet" + n, n, n, std::to_string(bills[i])});
    }
    f.push_back(std::to_string(cost));
    return f;
}

// Fixture: an own pet "Rex" with sprite 4, item 1 named "Gold" for cost texts, and pet types reset
// and grown to 3, with type 3 on sprite 6.
class PetWindowsTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        Items[1].Name = "Gold";
        me().HasPet = 1;
        me().PetName = "Rex";
        me().PetSprite = 4;
        ResetPetTypes();
        // SetUp stops if the types cannot grow to 3, since the naming tests hand type 3 to the
        // dialog.
        ASSERT_TRUE(GrowPetTypes(3, PetTypeCap));
        PetTypes[3].Sprite = 6;
    }

    static frmPetShelter& shelter() { return platform::forms::get<frmPetShelter>(); }

    // The rows shown, as "top height" in twips.
    static std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        for (const int i : shelter().ctrlPets.indexes()) {
            const ctrlPet& row = shelter().ctrlPets[i];
            // Only visible rows count, so rows left from an earlier, longer list would show up as
            // extra entries.
            if (!row.isHidden())
                out.push_back(row.GetName() + " " + std::to_string(row.TopTw()) + " " +
                              std::to_string(row.GetHeight()));
        }
        return out;
    }

    static void activate(QWidget& w)
    {
        // Mouse and key clicks reach the widget only once its window is active; the wait fails the
        // test if it never gets there.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Runs `act` once the modal dialog a message opens is on screen; a dialog still open 10 s later is closed
    // with a failure, so a wrong result cannot hang the test.
    template <class Dialog> static void whileOpen(std::function<void(Dialog&)> act)
    {
        // A zero-time timer fires from the event loop the modal dialog runs, so act runs while the
        // dialog is open and its caller is blocked.
        QTimer::singleShot(0, [act] {
            ASSERT_TRUE(platform::forms::isLoaded<Dialog>());
            act(platform::forms::get<Dialog>());
        });
        // Fires after 10 s, and only if the dialog is still loaded and visible; unloading it ends
        // the modal loop, so the test goes on and reports the failure.
        QTimer::singleShot(10000, [] {
            if (platform::forms::isLoaded<Dialog>() && platform::forms::get<Dialog>().isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                platform::forms::unload<Dialog>();
            }
        });
    }
};

// Each row stands 80 twips below the one above; a row with a bill is 735 twips tall, one without
// 540.
TEST_F(PetWindowsTest, ShelterRowsStand80TwipsApartAndASecondListLeavesExactlyItsRows)
{
    deliver("5n", shelterList({0, 250, 0}, 0));
    auto& w = shelter();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Caption(), QStringLiteral("Velmora (Pet Shelter)"));
    // Worked tops: 80, then 80 + 540 + 80 = 700, then 700 + 735 + 80 = 1515.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Pet1 80 540", "Pet2 700 735", "Pet3 1515 540"}));
    EXPECT_EQ(textOf(w.ctrlPets[1].lblBill), "250 gold");
    EXPECT_FALSE(w.ctrlPets[1].lblBill->isHidden());
    EXPECT_TRUE(w.ctrlPets[0].lblBill->isHidden());
    EXPECT_EQ(w.ctrlPets[0].width(), 195);
    // The list ends at 1515 + 540 + 80 = 2135, less than the view, so the canvas takes the view's
    // height and the bar stays off.
    EXPECT_EQ(w.CanvasHeightTw(), frmPetShelter::kViewHeightTw); // 2135 raised to the view
    EXPECT_FALSE(w.scrlPets->isEnabled());
    // With a cost of 0 the retrieve label is hidden.
    EXPECT_TRUE(w.lblRetrievePet->isHidden());

    activate(w);
    // Clicking row index 1 chooses pet 2; pet numbers count from 1, and 0 means none.
    QTest::mouseClick(&w.ctrlPets[1], Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(w.SelectedPet(), 2);
    EXPECT_EQ(w.ctrlPets[1].picPetBorder->backColor(), ctrlPet::selectedColour());
    EXPECT_EQ(w.ctrlPets[0].picPetBorder->backColor(), ctrlPet::normalColour());

    // A shorter list: exactly one row, nothing selected, no row painted as chosen.
    deliver("5n", shelterList({7}, 30));
    // The new list drops the old rows and the old choice, though row index 1 had been chosen.
    EXPECT_EQ(rows(), std::vector<std::string>{"Pet1 80 735"});
    EXPECT_EQ(w.ctrlPets.Count(), 1);
    EXPECT_EQ(w.SelectedPet(), 0);
    EXPECT_EQ(w.ctrlPets[0].picPetBorder->backColor(), ctrlPet::normalColour());
    // A cost of 30 shows the retrieve label, and its tip names that cost.
    EXPECT_FALSE(w.lblRetrievePet->isHidden());
    EXPECT_EQ(w.lblRetrievePet->toolTip(), QStringLiteral("Remotely retrieve lost pet for 30 gold..."));
    // Row 0 can be chosen again at once.
    QTest::mouseClick(&w.ctrlPets[0], Qt::LeftButton, {}, QPoint(150, 10));
    // The click works right after the list changed and gives pet 1.
    EXPECT_EQ(w.SelectedPet(), 1);

    // No pets but one to leave: the window with no rows; no pets and none out: nothing at all.
    deliver("5n", {"0", "0"});
    // Count 0 and cost 0, but the own player still has a pet out, so the window stays open with no
    // rows.
    EXPECT_EQ(rows(), std::vector<std::string>{});
    EXPECT_FALSE(w.scrlPets->isEnabled());
    // Unloading and then running the deferred deletes removes the old window, so isLoaded below
    // sees only what the next message does.
    platform::forms::unload<frmPetShelter>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    me().HasPet = 0;
    // With no pet out and none to take, the message loads no window.
    deliver("5n", {"0", "0"});
    EXPECT_FALSE(platform::forms::isLoaded<frmPetShelter>());
}

TEST_F(PetWindowsTest, ShelterScrollsByBarAndArrowsAndStopsAtBothEnds)
{
    deliver("5n", shelterList(std::vector<int>(10, 250), 0));
    auto& w = shelter();
    // 80 + 10 x (735 + 80) = 8230 twips of list in a 6300-twip view.
    EXPECT_EQ(w.CanvasHeightTw(), 8230);
    // 80 + 10 x (735 + 80) = 8230, as every row carries a bill and is 735 tall.
    EXPECT_TRUE(w.scrlPets->isEnabled());
    // The maximum is list minus view: 8230 - 6300 = 1930.
    EXPECT_EQ(w.scrlPets->maximum(), 1930);
    EXPECT_EQ(w.scrlPets->singleStep(), 500);
    EXPECT_EQ(w.scrlPets->pageStep(), 500);

    // The canvas top is the negative of the bar's value.
    w.scrlPets->setValue(1000);
    EXPECT_EQ(w.CanvasTopTw(), -1000);
    // Each arrow click moves 800 twips: from 1000 to 1800, then it stops at the maximum of 1930
    // instead of 2600.
    w.cmdScrollDown_Click();
    EXPECT_EQ(w.CanvasTopTw(), -1800);
    w.cmdScrollDown_Click();
    EXPECT_EQ(w.CanvasTopTw(), -1930); // the last row stays at the bottom of the view
    w.cmdScrollDown_Click();
    EXPECT_EQ(w.CanvasTopTw(), -1930);
    // Up twice from 1930 gives 1130, then 330; once more would be -470, so it stops at 0.
    w.cmdScrollUp_Click();
    w.cmdScrollUp_Click();
    EXPECT_EQ(w.CanvasTopTw(), -330);
    w.cmdScrollUp_Click();
    EXPECT_EQ(w.CanvasTopTw(), 0);
    w.cmdScrollUp_Click();
    EXPECT_EQ(w.CanvasTopTw(), 0);
    // After the scrolling the selection picture is expected at y 0.
    EXPECT_EQ(w.picPetSelection->y(), 0);

    // A list of a thousand tall rows keeps its whole range: nothing wraps at 16 bits.
    deliver("5n", shelterList(std::vector<int>(1000, 250), 0));
    // 80 + 1000 x 815 - 6300 = 808780, far above 32767, so the bar's range and the canvas top need
    // more than 16 bits.
    EXPECT_EQ(w.scrlPets->maximum(), 80 + 1000 * 815 - 6300);
    w.scrlPets->setValue(w.scrlPets->maximum());
    EXPECT_EQ(w.CanvasTopTw(), -(80 + 1000 * 815 - 6300));

    // Walking hides the window, and so does the end of a session.
    CloseInteractionWindows();
    // CloseInteractionWindows hides the window but keeps the same widget, which w still refers to.
    EXPECT_FALSE(w.isVisible());
    // Shown again, then hidden by UnloadGameWindows at the end of a session.
    deliver("5n", shelterList({0}, 0));
    UnloadGameWindows();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(PetWindowsTest, ShelterRequestsTakeLeaveAndRetrieve)
{
    // Bills {0, 250} and a cost of 75, so the retrieve label is shown.
    deliver("5n", shelterList({0, 250}, 75));
    auto& w = shelter();
    ScriptedDialogs dialogs;
    // With nothing chosen, the take button sends nothing and writes a chat line instead.
    w.cmdCallOn_Click();
    EXPECT_EQ(chatLines(), (std::vector<ChatLine>{{"You must choose a pet first.", 15, 7}}));
    activate(w);
    // Choosing row index 1, "Pet2", and then taking and leaving sends "pet 7 Pet2" and "pet 8".
    QTest::mouseClick(&w.ctrlPets[1], Qt::LeftButton, {}, QPoint(20, 20));
    w.cmdCallOn_Click();
    w.cmdLeave_Click();
    const QString question =
        QStringLiteral("Are you sure you'd like to have them retrieve your pet for you at a cost of 75 Gold?");
    // Answered No, the retrieve sends nothing; answered Yes, it sends "pet 9".
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::No);
    w.lblRetrievePet_Click();
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::Yes);
    w.lblRetrievePet_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"pet 7 Pet2", "pet 8", "pet 9"}));
    // Take, leave and retrieve all leave the window open.
    EXPECT_TRUE(w.isVisible()) << "the window waits for the server";
}

// The naming dialog opens as a modal from the "6z" near the end of the test, so all its checks run
// in whileOpen while that "6z" is still blocked.
TEST_F(PetWindowsTest, NamingRefusesInOrderSendsMakepetAndStaysUntilTheServerClosesIt)
{
    ScriptedDialogs dialogs;
    const auto refusal = [&](const char* text) {
        dialogs.expectMessage(QString::fromLatin1(text), QStringLiteral("Velmora"), platform::MsgResult::Ok);
    };
    bool checked = false;
    whileOpen<frmPetName>([&](frmPetName& d) {
        EXPECT_TRUE(d.isModalShowing());
        EXPECT_EQ(d.Caption(), QStringLiteral("Velmora Pet Creation"));
        EXPECT_EQ(std::make_tuple(d.PetTypeNum(), d.IsRenaming()), std::make_tuple(3, false));
        // A second "6z" while it is open only changes the type.
        deliver("6z", {"2"});
        // A second "6z" sent from inside the open dialog changes the type it holds, from 3 to 2.
        EXPECT_EQ(d.PetTypeNum(), 2);
        // The refusals come in order: characters first, then bad language, then length. "my sHiT!"
        // has a "!", so it gets the character refusal. "   ab  " trims to two characters and "
        // " to none.
        const struct {
            const char* name;
            const char* refusal;
        } rows[] = {
            {"Bad!Name", "Invalid name, only letters, numbers, spaces, and _ allowed in names."},
            {"my sHiT!", "Invalid name, only letters, numbers, spaces, and _ allowed in names."}, // characters first
            {"Big ShIt dog", "That name contains inappropriate language!"},
            {"sh", "Name must be at least three characters in length."},
            {"   ab  ", "Name must be at least three characters in length."},
            {"    ", "Name must be at least three characters in length."},
        };
        // Each OK with a bad name must show exactly the expected refusal, which ScriptedDialogs
        // answers with Ok.
        for (const auto& row : rows) {
            d.txtName->setText(QString::fromLatin1(row.name));
            refusal(row.refusal);
            d.cmdOk_Click();
        }
        // Every expected refusal was shown.
        EXPECT_EQ(dialogs.pending(), 0u);
        // The blanks on both sides are trimmed from the name that is sent.
        d.txtName->setText(QStringLiteral("  Fluffy_2 "));
        d.cmdOk_Click();
        EXPECT_TRUE(d.isVisible()) << "a new pet's dialog waits for the server";
        EXPECT_EQ(sent(), std::vector<std::string>{"makepet Fluffy_2"});
        // "7s" closes the dialog, which ends the modal loop and lets "6z" return.
        deliver("7s");
        checked = true;
    });
    deliver("6z", {"3"});
    // checked shows that the lambda ran to its end, not only that the dialog closed.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(platform::forms::isLoaded<frmPetName>() && platform::forms::get<frmPetName>().isVisible());
}

// "8e" with slot 17 opens the dialog for renaming, type 0, with that slot.
TEST_F(PetWindowsTest, RenamingSendsSlotAndClosesAndTypingKeepsPrintableAscii)
{
    whileOpen<frmPetName>([&](frmPetName& d) {
        EXPECT_EQ(std::make_tuple(d.PetTypeNum(), d.IsRenaming(), d.InvNum()), std::make_tuple(0, true, 17));
        activate(d);
        d.txtName->setFocus();
        // Real key clicks go through the key handler, and every character of "New Rex" is
        // printable, so all of it stays.
        QTest::keyClicks(d.txtName, QStringLiteral("New Rex"));
        EXPECT_EQ(d.txtName->Text(), QStringLiteral("New Rex"));
        // A tab, a character above 126 and a control character are dropped; Backspace passes.
        for (const auto& [typed, kept] : {std::pair{9, 0}, std::pair{233, 0}, std::pair{127, 0}, std::pair{8, 8},
                                          std::pair{32, 32}, std::pair{126, 126}}) {
            // txtName_KeyPress takes the key by reference and sets it to 0 to drop it: tab 9, 233
            // and 127 are dropped, while Backspace 8, space 32 and 126 pass.
            int key = typed;
            d.txtName_KeyPress(key);
            EXPECT_EQ(key, kept) << typed;
        }
        // A real Backspace removes the last character, giving "New Re".
        QTest::keyClick(d.txtName, Qt::Key_Backspace);
        EXPECT_EQ(d.txtName->Text(), QStringLiteral("New Re"));
        // Renaming sends the request, and the dialog closes once "8e" returns, with no "7s"
        // needed.
        d.cmdOk_Click();
    });
    deliver("8e", {"17"});
    EXPECT_FALSE(platform::forms::isLoaded<frmPetName>() && platform::forms::get<frmPetName>().isVisible());
    // The name, then inventory slot 17.
    EXPECT_EQ(sent(), std::vector<std::string>{"renamepet New Re 17"});

    // Cancel sends nothing; "7s" with no dialog open does nothing.
    whileOpen<frmPetName>([](frmPetName& d) { d.cmdCancel_Click(); });
    // Cancel closed the dialog with no request, and the "7s" after it finds nothing to close.
    deliver("8e", {"3"});
    deliver("7s");
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

// The question names player 2 and his pet, both set here; each answer carries the giver's number,
// then 0 for No or 1 for Yes.
TEST_F(PetWindowsTest, GiftOfferAnswersWithTheGiverAndTheChoice)
{
    placePlayer(2, "Bram", 6, 7);
    Players[2].PetName = "Spot";
    ScriptedDialogs dialogs;
    const QString question = QStringLiteral("Bram has offered to give you Spot (pet). Do you accept?");
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::No);
    deliver("7v", {"2"});
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::Yes);
    deliver("7v", {"2"});
    // Slot 3 holds no player, so no question is asked and no request sent.
    deliver("7v", {"3"}); // an empty slot: no question
    EXPECT_EQ(sent(), (std::vector<std::string>{"acptpet 2 0", "acptpet 2 1"}));
}

// Each row fills a new dialog and presses OK: a refusal leaves it loaded and sends nothing, while
// a pass sends the request and unloads it.
TEST_F(PetWindowsTest, AdminPetChecksLevelStrengthAndDefenceBeforeSending)
{
    ScriptedDialogs dialogs;
    // The rows refuse levels 0, 501 and "abc", strength 0 and 32768, and defence -3. They accept
    // "1e2" as 100, " 7 apples" as 7, and level "2.5", which is sent as written.
    const struct {
        const char* level;
        const char* str;
        const char* def;
        const char* refusal; // nullptr: sent
        const char* sent;
    } rows[] = {
        {"0", "1", "1", "Invalid level", nullptr},
        {"501", "1", "1", "Invalid level", nullptr},
        {"abc", "1", "1", "Invalid level", nullptr},
        {"500", "0", "1", "Invalid str", nullptr},
        {"500", "32768", "1", "Invalid str", nullptr},
        {"500", "32767", "-3", "Invalid def", nullptr},
        {"500", "32767", "1e2", nullptr, "admnewpet Cara Rex 7 500 32767 100"},
        {"2.5", " 7 apples", "32767", nullptr, "admnewpet Cara Rex 7 2.5 7 32767"},
    };
    for (const auto& row : rows) {
        auto& d = platform::forms::get<frmAdminCreatePet>();
        // The player and pet names are sent trimmed, as "Cara" and "Rex".
        d.txtPlayer->setText(QStringLiteral(" Cara "));
        d.txtName->setText(QStringLiteral("Rex  "));
        d.scrlSprite->setValue(7);
        d.txtLevel->setText(QString::fromLatin1(row.level));
        d.txtStr->setText(QString::fromLatin1(row.str));
        d.txtDef->setText(QString::fromLatin1(row.def));
        if (row.refusal)
            dialogs.expectMessage(QString::fromLatin1(row.refusal), QStringLiteral("Velmora"), platform::MsgResult::Ok);
        d.cmdOk_Click();
        // Deferred deletes run first, so an unloaded dialog is really gone when isLoaded is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(platform::forms::isLoaded<frmAdminCreatePet>(), row.refusal != nullptr) << row.level;
        EXPECT_EQ(sent(), row.sent ? std::vector<std::string>{row.sent} : std::vector<std::string>{}) << row.level;
        // Unloaded after each row, so the next row gets a new dialog with its design values.
        platform::forms::unload<frmAdminCreatePet>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A new dialog holds 1, 1, 1; Defaults gives level 1, strength 5 and defence 5; Cancel unloads it
// without a request.
TEST_F(PetWindowsTest, AdminPetStartsFromItsDesignAndDefaultsAndCancelWork)
{
    auto& d = platform::forms::get<frmAdminCreatePet>();
    EXPECT_EQ(d.Caption(), QStringLiteral("Velmora (Admin Pet Creation)"));
    EXPECT_EQ(std::make_tuple(d.txtLevel->Text(), d.txtStr->Text(), d.txtDef->Text()),
              std::make_tuple(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")));
    // Each of the five boxes takes at most 20 characters.
    for (const platform::TextBox* box : {d.txtPlayer, d.txtName, d.txtLevel, d.txtStr, d.txtDef})
        EXPECT_EQ(box->maxLength(), 20);
    EXPECT_EQ(std::make_tuple(d.scrlSprite->minimum(), d.scrlSprite->maximum()), std::make_tuple(0, 500));
    d.scrlSprite->setValue(42);
    // The label follows the sprite bar's value.
    EXPECT_EQ(textOf(d.lblSprite), "42");
    d.txtLevel->setText(QStringLiteral("9"));
    d.cmdDefaults_Click();
    EXPECT_EQ(std::make_tuple(d.txtLevel->Text(), d.txtStr->Text(), d.txtDef->Text()),
              std::make_tuple(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("5")));
    d.cmdCancel_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::forms::isLoaded<frmAdminCreatePet>());
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

// ShowHelpMessage is modal, so before each call a zero-time timer is set that reads the box and
// closes it from inside its loop.
TEST_F(PetWindowsTest, HelpBoxShowsOnlyTheLatestTitleAndText)
{
    std::vector<std::pair<std::string, std::string>> seen;
    const auto readAndClose = [&] {
        QTimer::singleShot(0, [&] {
            auto& box = platform::forms::get<frmHelpMsg>();
            EXPECT_TRUE(box.isModalShowing());
            // Title and text are read while the box is showing; the second box must show "Items"
            // alone, with nothing left from "Warps".
            seen.emplace_back(textOf(box.lblTitle), platform::fromUnicode(box.txtInfo->Text()));
            box.cmdClose_Click();
        });
    };
    readAndClose();
    ShowHelpMessage("Warps", "Line one\r\nLine two");
    readAndClose();
    ShowHelpMessage("Items", "Only this");
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"Warps", "Line one\r\nLine two"},
                                                                      {"Items", "Only this"}}));
}

// The lobby opens on a step onto a game-menu tile whose Data1 is 0; with Data1 1 it does not.
TEST_F(PetWindowsTest, LobbyOpensOnACaptureTheFlagTileMovesByItsHandleAndClosesByKeys)
{
    CurrentMap.Tile(5, 6).Type = TileKindGameMenu;
    CurrentMap.Tile(5, 6).Data1 = 1;
    // With Up held, the step check looks at tile (5, 6), as the lobby opening below shows.
    UpKeyHeld = true;
    CheckStepAllowed();
    EXPECT_FALSE(platform::forms::isLoaded<frmCTF>());
    CurrentMap.Tile(5, 6).Data1 = 0;
    CheckStepAllowed();
    ASSERT_TRUE(platform::forms::isLoaded<frmCTF>());
    auto& lobby = platform::forms::get<frmCTF>();
    EXPECT_TRUE(lobby.isVisible());
    EXPECT_EQ(textOf(lobby.lblGameStatus), "Game status: Waiting");
    EXPECT_EQ(lobby.List1->ListCount(), 0);
    // Join and Start send no request in this state.
    lobby.cmdJoin->click();
    lobby.cmdStart->click();
    EXPECT_EQ(sent(), std::vector<std::string>{});

    // Held by its handle 30 by 15 pixels in, the window follows the pointer on each tick.
    lobby.imgDragMove_MouseDown(1, 0, 450, 225);
    // The handle is pressed at (450, 225) twips, which is 30 by 15 pixels at 15 twips per pixel.
    QCursor::setPos(300, 200);
    // One tick places the window so the pointer keeps that offset: left (300 - 30) x 15 and top
    // (200 - 15) x 15 twips.
    lobby.tmrWindowDrag_Timer();
    EXPECT_EQ(std::make_tuple(lobby.Left(), lobby.Top()), std::make_tuple((300 - 30) * 15, (200 - 15) * 15));
    // After the release a tick no longer moves it, so the left edge stays at 270 x 15.
    lobby.imgDragMove_MouseUp(1, 0, 450, 225);
    QCursor::setPos(500, 400);
    lobby.tmrWindowDrag_Timer();
    EXPECT_EQ(lobby.Left(), 270 * 15);

    // An arrow key hides it; Escape unloads it.
    HandleGameKey(1, platform::vk::Left, 0);
    // An arrow key hides the lobby but keeps it loaded.
    EXPECT_FALSE(lobby.isVisible());
    EXPECT_TRUE(platform::forms::isLoaded<frmCTF>());
    // Left is released and Up held, so the next step check shows the lobby again.
    LeftKeyHeld = false;
    UpKeyHeld = true;
    CheckStepAllowed();
    EXPECT_TRUE(lobby.isVisible());
    // Escape unloads it.
    HandleGameKey(1, platform::vk::Escape, 0);
    EXPECT_FALSE(platform::forms::isLoaded<frmCTF>());
}

// Three ticks per frame: after tick 1 the frame is 0 with count 1, after tick 3 it is frame 1 with
// count 0.
TEST_F(PetWindowsTest, WheelShowsANewFrameEveryThirdTickAndWrapsAfter47)
{
    auto& wheel = platform::forms::get<frmWheelofChance>();
    EXPECT_EQ(wheel.Caption(), QStringLiteral("Wheel of Chance"));
    EXPECT_EQ(wheel.Timer1->Interval(), 1);
    // The timer asks for 1 ms but runs at the system tick.
    EXPECT_EQ(wheel.Timer1->runningInterval(), platform::Timer::kSystemTickMs);
    wheel.Timer1->setEnabled(false); // the test drives the ticks
    wheel.Timer1_Timer();
    const QImage frame0 = wheel.Picture1->image().copy();
    EXPECT_EQ(std::make_tuple(wheel.Frame(), wheel.TickCount()), std::make_tuple(0, 1));
    wheel.Timer1_Timer();
    wheel.Timer1_Timer();
    EXPECT_EQ(std::make_tuple(wheel.Frame(), wheel.TickCount()), std::make_tuple(1, 0));
    wheel.Timer1_Timer();
    const QImage frame1 = wheel.Picture1->image().copy();
    EXPECT_NE(frame0, frame1);
    EXPECT_TRUE(matchesGoldenImage(sourcePath("tests/client/pets/golden/wheel_frame0.png"), frame0));
    EXPECT_TRUE(matchesGoldenImage(sourcePath("tests/client/pets/golden/wheel_frame1.png"), frame1));
    // Ticks 4 to 143 bring the total to 144 = 3 x 48, so the frame has gone through 0 to 47 and is
    // back at 0.
    for (int tick = 4; tick < 144; ++tick)
        wheel.Timer1_Timer();
    EXPECT_EQ(std::make_tuple(wheel.Frame(), wheel.TickCount()), std::make_tuple(0, 0));
    // One more tick draws frame 0 again, the same picture as after the first tick.
    wheel.Timer1_Timer();
    EXPECT_EQ(wheel.Picture1->image(), frame0);
}

} // namespace
} // namespace velmora::test
