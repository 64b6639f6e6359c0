// Who is online: the list messages, the staff pictures and width by access level, removing a line with the
// selection kept, the actions' requests, the ignore page and the name chooser.
#include "client/ui/social/frmNameSearchMatch.h"
#include "client/ui/social/frmWhoOnline.h"
#include "tests/client/rooms/RoomsFixture.h"

#include <QPlainTextEdit>

namespace velmora::test {
namespace {

class WhoOnlineTest : public RoomsTest {
public:
    // Every test reaches the same window through platform::forms::get.
    static frmWhoOnline& who() { return platform::forms::get<frmWhoOnline>(); }
    static std::vector<std::string> names() { return lines(*who().lstWhoOnline); }
    // The staff pictures shown (their own flags), in the table's order.
    static std::string staffShown()
    {
        // One character per picture: '+' if its own hidden flag is clear, '-' if it is set.
        // isHidden is used rather than isVisible so a picture inside a collapsed panel still
        // reports its own setting.
        std::string out;
        auto& w = who();
        for (QWidget* p : {w.imgWOkick, w.imgWOjail, w.imgWOtimeout, w.imgWOban, w.imgWOvoice, w.imgWOWarpTo,
                           w.imWOWarpToMe, w.imgWOkill, w.imgWOLightning})
            out += p->isHidden() ? '-' : '+';
        return out;
    }
};

// Each case sets the access level and the expanded setting, then delivers a list and checks the
// pictures, width and expand button.
TEST_F(WhoOnlineTest, TheListOpensTheWindowWithPicturesAndWidthByAccessLevel)
{
    struct Case {
        int access;
        bool expanded;
        const char* staff;
        int width;
        bool expandButton;
        int expandX;
    };
    // Width follows the expanded setting only where the expand button exists. At access 1,
    // expanded still gives 3450 with no button. At access 3 and 4, expanded gives 3975 and moves
    // the button to x 248. At access 5, collapsed gives 3450 and x 214 even though all nine
    // pictures are shown.
    const Case cases[] = {
        {0, false, "---------", 3450, false, 214}, {1, true, "+--------", 3450, false, 214},
        {2, false, "+++++++--", 3450, true, 214},  {3, true, "+++++++--", 3975, true, 248},
        {4, true, "+++++++++", 3975, true, 248},   {5, false, "+++++++++", 3450, true, 214},
    };
    for (const Case& c : cases) {
        setAccess(c.access);
        // The setting is read when the list arrives, so it is set before each delivery.
        WhoOnlineExpanded = c.expanded ? 1 : 0;
        deliver("2i", {"2", "Bram", "Tess"});
        ASSERT_TRUE(who().isVisible());
        EXPECT_EQ(staffShown(), c.staff) << "access " << c.access;
        EXPECT_EQ(who().Width(), c.width) << "access " << c.access;
        EXPECT_EQ(!who().imgWOExpand->isHidden(), c.expandButton) << "access " << c.access;
        EXPECT_EQ(who().imgWOExpand->x(), c.expandX) << "access " << c.access;
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"Bram", "Tess"}));
    // A count of 0 empties the list. A count higher than the names sent drops the whole message
    // rather than showing part of it.
    deliver("2i", {"0"});
    EXPECT_TRUE(names().empty());
    deliver("2i", {"3", "Bram"});
    EXPECT_TRUE(names().empty()) << "more names announced than sent: dropped";
    // Access is still 5 from the last case. Clicking expand from the collapsed state widens the
    // window to 3975 and shows the staff tools.
    WhoOnlineExpanded = 0;
    who().imgWOExpand_Click();
    EXPECT_EQ(who().Width(), 3975);
    EXPECT_TRUE(who().picStaffTools->isVisible());
}

// Each case lists the index removed, the selection before, the lines left and the selection after.
// Removing 0 while C (2) is chosen leaves C chosen at index 1. Removing the chosen last line
// leaves no selection (-1). Removing the chosen middle line keeps index 1, which is now C. Indexes
// 3 and -1 remove nothing.
TEST_F(WhoOnlineTest, RemovingALineKeepsTheSelectionOnTheSamePlayer)
{
    struct Case {
        int remove;
        int selected;
        std::vector<std::string> left;
        int selectedAfter;
    };
    const Case cases[] = {
        {0, 2, {"B", "C"}, 1},      {2, 2, {"A", "B"}, -1},     {1, 1, {"A", "C"}, 1},
        {0, 0, {"B", "C"}, 0},      {1, 0, {"A", "C"}, 0},      {3, 1, {"A", "B", "C"}, 1},
        {-1, 1, {"A", "B", "C"}, 1},
    };
    for (const Case& c : cases) {
        deliver("2i", {"3", "A", "B", "C"});
        who().lstWhoOnline->setListIndex(c.selected);
        RemoveWhoOnlineEntry(c.remove);
        EXPECT_EQ(names(), c.left) << "remove " << c.remove;
        EXPECT_EQ(who().lstWhoOnline->ListIndex(), c.selectedAfter) << "remove " << c.remove;
    }
}

// A leaver removes only the first line equal to its name, so one of the two Bram lines stays.
TEST_F(WhoOnlineTest, LeaversAndArrivalsEditTheShownListByExactAndTrimmedNames)
{
    deliver("2i", {"4", "Bram", "Tess ", "Bram", "Orin"});
    deliver("2j", {"5", "Bram"});
    EXPECT_EQ(names(), (std::vector<std::string>{"Tess ", "Bram", "Orin"}));
    deliver("2j", {"9", "Tess"});
    EXPECT_EQ(names().size(), 3u) << "a leaver's name must match exactly";
    // An arrival is skipped when a listed name, with blanks trimmed, equals it, so "Tess " blocks
    // "Tess". A new arrival is added at the end and its name is also stored under its player
    // index.
    deliver("2k", {"4", "Tess"});
    EXPECT_EQ(names().size(), 3u) << "listed names are compared trimmed";
    deliver("2k", {"6", "Vera"});
    EXPECT_EQ(names().back(), "Vera");
    EXPECT_EQ(GetPlayerName(6), "Vera");
    who().hide();
    deliver("2k", {"3", "Quin"});
    EXPECT_EQ(names().back(), "Vera") << "a hidden window's list waits for the next full list";
    // Only blanks are trimmed for the comparison: an entry ending in a tab or a line break is another name.
    deliver("2i", {"2", "Orin\t", "Kay\r\n"});
    deliver("2k", {"7", "Orin"});
    deliver("2k", {"8", "Kay"});
    EXPECT_EQ(names(), (std::vector<std::string>{"Orin\t", "Kay\r\n", "Orin", "Kay"}));
}

// sent() returns the requests made since its last call, so each check sees only the actions after
// the previous one.
TEST_F(WhoOnlineTest, EachActionSendsItsRequestForTheChosenNameAndNothingWithoutOne)
{
    setAccess(5);
    WhoOnlineExpanded = 1;
    deliver("2i", {"2", "Bram", "Tess"});
    auto& w = who();
    w.imgWOkick_Click();
    // With no line chosen, an action sends nothing.
    EXPECT_EQ(sent(), std::vector<std::string>{}) << "no choice, nothing sent";
    w.lstWhoOnline->setListIndex(1);
    ChatInput = "typed";
    // The private message picture sends nothing. It replaces the typed chat input with the
    // "!<name> " prefix.
    w.imgWOPM_Click();
    EXPECT_EQ(ChatInput, "!<Tess> ");
    w.imgWOIgnore_Click();
    w.imgWOInfo_Click();
    w.imgWOkick_Click();
    w.imgWOjail_Click();
    w.imgWOtimeout_Click();
    // Answering No to the ban box sends nothing, so only the second ban, answered Yes, is in the
    // list. Kick and ban end with a space, the others do not.
    answering({{"Are you sure you wish to ban Tess?", platform::MsgResult::No}}, [&] { w.imgWOban_Click(); });
    answering({{"Are you sure you wish to ban Tess?", platform::MsgResult::Yes}}, [&] { w.imgWOban_Click(); });
    EXPECT_EQ(sent(), (std::vector<std::string>{"ignoreplr Tess", "playerinforequest Tess", "KICKPLAYER Tess ",
                                                "jailplayer Tess", "timeoutplayer Tess", "BANPLAYER Tess "}));
    w.imgWOvoice_Click();
    w.imgWOWarpTo_Click();
    w.imWOWarpToMe_Click();
    w.imgWOkill_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"PLAYERVOICE Tess", "WARPMETO Tess", "WARPTOME Tess", "ADMKILL Tess"}));
}

// The ignore list is asked for once each time the window is opened. Switching pages back and forth
// does not ask again, but closing the window and opening it with a new list does.
TEST_F(WhoOnlineTest, TheIgnorePageAsksForItsListOncePerOpening)
{
    deliver("2i", {"1", "Bram"});
    who().picIgnoreButton_Click();
    who().picWhoButton_Click();
    who().picIgnoreButton_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"ignlst2"}));
    EXPECT_TRUE(who().picIgnoreList->isVisible());
    deliver("6s", {"2", "Vex", "Rook"});
    EXPECT_EQ(lines(*who().lstIgnore), (std::vector<std::string>{"Vex", "Rook"}));
    who().lstIgnore->setListIndex(1);
    who().imgIgnoreDel_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"rmignore Rook"}));
    who().closeWindow();
    // Lets the close finish before the next list opens the window again.
    settle();
    deliver("2i", {"1", "Bram"});
    EXPECT_TRUE(who().picWhoOnline->isVisible());
    who().picIgnoreButton_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"ignlst2"}));
    who().picWhoButton_Click();
    // An ignore list that arrives while the who page is shown switches to the ignore page, even
    // when it is empty.
    deliver("6s", {"0"});
    EXPECT_TRUE(who().picIgnoreList->isVisible()) << "the list shows its page";
    EXPECT_EQ(who().lstIgnore->ListCount(), 0);
}

// The chooser has six options. If fewer names arrive, the rest read "n/a" and are disabled. If
// more arrive, the first six are used. The first option starts chosen. OK sends the one-based
// position and the name: option 0 gives "namesel 1 Bram" and option 5 gives "namesel 6 F". Cancel
// sends nothing.
TEST_F(WhoOnlineTest, TheChooserOffersUpToSixNamesAndSendsTheChosenOne)
{
    whileModal([] { deliver("6m", {"2", "Bram", "Bramwell"}); }, [&] {
        auto& c = platform::forms::get<frmNameSearchMatch>();
        EXPECT_EQ(c.optNames[1]->text(), "Bramwell");
        EXPECT_EQ(c.optNames[2]->text(), "n/a");
        EXPECT_FALSE(c.optNames[5]->isEnabled());
        EXPECT_TRUE(c.optNames[0]->Value());
        c.cmdOk_Click();
    });
    EXPECT_EQ(sent(), (std::vector<std::string>{"namesel 1 Bram"}));
    whileModal([] { deliver("6m", {"8", "A", "B", "C", "D", "E", "F", "G", "H"}); }, [&] {
        auto& c = platform::forms::get<frmNameSearchMatch>();
        EXPECT_EQ(c.optNames[5]->text(), "F") << "the first six of a longer list";
        c.optNames[5]->setValue(true);
        c.cmdOk_Click();
    });
    EXPECT_EQ(sent(), (std::vector<std::string>{"namesel 6 F"}));
    whileModal([] { deliver("6m", {"1", "Bram"}); },
               [&] { platform::forms::get<frmNameSearchMatch>().cmdCancel_Click(); });
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

// The 25 names are shown as "k: name" lines joined by line breaks, with no break after the last.
// An empty place keeps its number with nothing after it, as place 7 shows.
TEST_F(WhoOnlineTest, TopPlayersFillTheTwentyFivePlaces)
{
    std::vector<std::string> places;
    for (int k = 1; k <= 25; ++k)
        places.push_back(k == 7 ? "" : "P" + std::to_string(k));
    deliver("3u", places);
    const std::string text = platform::fromUnicode(game().txtTopPlayerList->toPlainText());
    EXPECT_NE(text.find("6: P6\n7: \n8: P8"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("25: P25"));
    EXPECT_TRUE(game().picTopPlayers->isVisible() || !game().picTopPlayers->isHidden());
}

} // namespace
} // namespace velmora::test
