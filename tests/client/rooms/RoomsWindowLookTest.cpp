// How the market, mail, chat room, who-is-online, name chooser and player information windows look: golden images
// of each in a typical state, and the shared layout check (nothing clipped, outside its window or covering another
// control, text readable).
#include "client/records/ContentRecords.h"
#include "client/ui/social/frmMailboxBlockList.h"
#include "client/ui/social/frmMailboxMsg.h"
#include "client/ui/social/frmMailboxReceive.h"
#include "client/ui/social/frmMarket.h"
#include "client/ui/social/frmNameSearchMatch.h"
#include "client/ui/social/frmPlayerChat.h"
#include "client/ui/social/frmWhoOnline.h"
#include "tests/client/rooms/RoomsFixture.h"
#include "tests/support/LayoutCheck.h"

#include <filesystem>

namespace velmora::test {
namespace {

// Fixture for the window look tests: every test starts with three inventory slots, and slot 3 is
// set as the worn weapon before any window opens.
class RoomsWindowLookTest : public RoomsTest {
public:
    void SetUp() override
    {
        RoomsTest::SetUp();
        std::filesystem::create_directories(folder_.file("data"));
        put(1, 1, 900);
        put(2, 2, 30);
        put(3, 3, 0, 40);
        me().WeaponSlot = 3;
    }
    // Converted to RGB32 so the comparison depends only on the pixels and not on the format the
    // widget grabbed in.
    static QImage look(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static std::filesystem::path golden(const char* name)
    {
        // Golden images are read from the source tree through sourcePath.
        return sourcePath(std::string("tests/client/rooms/golden/") + name);
    }
};

// Three listings are delivered and the first one is chosen, then a line of text is delivered. The
// image is taken in that state. After that, the offer panel is checked for layout only, with no
// image.
TEST_F(RoomsWindowLookTest, MarketGridWithAChosenRowAndTheOfferPanel)
{
    deliver("4k", {"0", "a0", "12/01", "3", "1", "12", "2500000", "Orin"});
    deliver("4k", {"1", "a1", "12/02", "2", "25", "0", "40", "Mira"});
    deliver("4k", {"2", "a2", "12/03", "1", "900", "0", "1000", "Tess"});
    deliver("4m");
    auto& m = platform::forms::get<frmMarket>();
    clickRow(*m.gridMarket, 1);
    deliver("4n", {"Welcome to the market."});
    // layoutFaults returns an empty string when nothing is wrong. Otherwise EXPECT_EQ prints each
    // fault it describes.
    EXPECT_EQ(layoutFaults(&m), "");
    EXPECT_TRUE(matchesGoldenImage(golden("market_grid.png"), look(&m)));
    m.cmdOfferItem_Click();
    m.lstInv->setListIndex(1);
    EXPECT_EQ(layoutFaults(&m), "");
}

TEST_F(RoomsWindowLookTest, MailboxWithAMailOpenAndTheComposeWindow)
{
    deliver("7h", {"2", "Orin", "Hello", "1", "Tess", "Boat", "0"});
    auto& box = platform::forms::get<frmMailboxReceive>();
    box.lstMessages->setListIndex(1);
    deliver("7i", {"0", "Tess", "Boat", "Meet me at the harbour.", "2", "5", "0", ""});
    // The timer handler is called directly, so the item pictures are drawn before the grab without
    // waiting for the timer.
    box.tmrBltItems_Timer();
    EXPECT_EQ(layoutFaults(&box), "");
    EXPECT_TRUE(matchesGoldenImage(golden("mailbox_open.png"), look(&box)));

    auto& c = platform::forms::get<frmMailboxMsg>();
    c.cmdAttachItem_Click();
    c.lstInv->setListIndex(1);
    c.txtValue->setText(QStringLiteral("5"));
    c.cmdAttachOk_Click();
    c.cmdAddressBook_Click();
    c.tmrBltItems_Timer();
    EXPECT_EQ(layoutFaults(&c), "");
    // The block list window opens when this message arrives. It is checked with two names in it.
    deliver("7q", {"1", "3", "2", "Vex", "Rook"});
    EXPECT_EQ(layoutFaults(&platform::forms::get<frmMailboxBlockList>()), "");
}

TEST_F(RoomsWindowLookTest, ChatRoomWithTopicMembersAndLines)
{
    // Player 5 is placed on the map so the room message that lists it can show Bram.
    placePlayer(5, "Bram", 3, 3);
    deliver("4a", {"1", "2", "1", "5", "0", "Harbour trades"});
    deliver("4b", {"0", "Bram: anyone selling rope?", "16"});
    deliver("4c", {"2", "2"});
    auto& room = platform::forms::get<frmPlayerChat>();
    EXPECT_EQ(layoutFaults(&room), "");
    EXPECT_TRUE(matchesGoldenImage(golden("chat_room.png"), look(&room)));
}

TEST_F(RoomsWindowLookTest, WhoIsOnlineCollapsedAndExpanded)
{
    setAccess(5);
    deliver("2i", {"3", "Bram", "Orin", "Tess"});
    auto& w = platform::forms::get<frmWhoOnline>();
    w.lstWhoOnline->setListIndex(1);
    EXPECT_EQ(layoutFaults(&w), "");
    EXPECT_TRUE(matchesGoldenImage(golden("who_online_collapsed.png"), look(&w)));
    w.imgWOExpand_Click();
    EXPECT_EQ(layoutFaults(&w), "");
    EXPECT_TRUE(matchesGoldenImage(golden("who_online_expanded.png"), look(&w)));
    w.picIgnoreButton_Click();
    deliver("6s", {"2", "Vex", "Rook"});
    EXPECT_EQ(layoutFaults(&w), "");
}

TEST_F(RoomsWindowLookTest, StaffInformationWindowAndThePlainOne)
{
    // Pet type 1 gets a name so the pet panel opened below has one to show.
    PetTypes.growTo(1, 10);
    PetTypes[1].Name = "Wolf";
    PetTypeCount = 1;
    setAccess(5);
    deliver("3q", {"2",   "acct",    "Bram", "Wolves", "3",   "1",  "Bramble", "Brambling", "10.0.0.7", "1",
                   "Tess", "1",      "12:00", "12:05", "12",  "Harbour", "20", "500", "900", "40", "50",
                   "10",  "20",      "7",    "8",      "9",   "10", "5",   "6",  "2",   "-3", "4",  "3",
                   "2",   "1",       "0",    "1",      "Rex", "1",  "14",  "Den", "0"});
    // The long message at access 5 fills the first staff information window; the pet sprite is
    // drawn once by hand before the grab.
    auto& w = *PlayerInfoForms[0];
    w.tmrSprite_Timer();
    EXPECT_EQ(layoutFaults(&w), "");
    EXPECT_TRUE(matchesGoldenImage(golden("staff_information.png"), look(&w)));
    w.cmdViewPet_Click();
    // The pet panel lies over the statistics on purpose, until its X closes it.
    LayoutRules rules;
    rules.mayOverlap = {{QStringLiteral("picPetInfo"), QStringLiteral("picStats")},
                        {QStringLiteral("picPetInfo"), QStringLiteral("lblGuildName")}};
    EXPECT_EQ(layoutFaults(&w, rules), "");
    // With access dropped to 1, the same message code with fewer fields fills the plain window,
    // PlayerInfoNormForms, which is checked here.
    setAccess(1);
    deliver("3q", {"2", "Bram", "Wolves", "3", "1", "Bramble", "Brambling", "10.0.0.7", "4", "3", "2", "1", "0"});
    EXPECT_EQ(layoutFaults(PlayerInfoNormForms[0].data()), "");
}

TEST_F(RoomsWindowLookTest, NameChooser)
{
    whileModal([] { deliver("6m", {"2", "Bram", "Bramwell"}); }, [&] {
        auto& c = platform::forms::get<frmNameSearchMatch>();
        EXPECT_EQ(layoutFaults(&c), "");
        // Cancel closes the modal chooser, which lets whileModal return.
        c.cmdCancel_Click();
    });
}

} // namespace
} // namespace velmora::test
