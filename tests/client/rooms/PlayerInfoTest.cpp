// Player information: "3q" read by the layout the own access level selects, the windows' slots, and the staff
// window's actions on the player it shows after the "/".
#include "client/records/ContentRecords.h"
#include "client/records/GameSession.h"
#include "client/ui/social/frmPlayerInfo.h"
#include "tests/client/rooms/RoomsFixture.h"

#include <QLabel>

namespace velmora::test {
namespace {

class PlayerInfoTest : public RoomsTest {
public:
    // A plain answer: player 2 "Bram" of guild `guild`, with K others for access 1.
    static std::vector<std::string> plain(int access, const char* guild, int k = 0)
    {
        std::vector<std::string> f{"2", "Bram", guild, "3"};
        // From access 1 the answer carries K and then max(K, 0) + 1 names. K of 0 or less sends
        // one placeholder, which is skipped, and K = 1 sends Alt0 and Alt1. The IP follows.
        if (access >= 1) {
            f.push_back(std::to_string(k));
            for (int i = 0; i <= std::max(k, 0); ++i)
                f.push_back(k > 0 ? "Alt" + std::to_string(i) : "skipped");
            f.push_back("10.0.0.7");
        }
        // The five duel record values close every plain answer.
        f.insert(f.end(), {"4", "3", "2", "1", "0"});
        return f;
    }
    // A staff answer with K others, P party members, a time flag and a pet.
    static std::vector<std::string> staff(const char* guild, int k, int p, int times, bool pet,
                                          const char* target = "Bram", const char* shownName = "acct")
    {
        // The staff layout carries the shown name and the target as separate fields, and the
        // window shows them joined by "/".
        std::vector<std::string> f{"2", shownName, target, guild, "3", std::to_string(k)};
        for (int i = 0; i <= std::max(k, 0); ++i)
            f.push_back(k > 0 ? "Alt" + std::to_string(i) : "skipped");
        f.push_back("10.0.0.7");
        f.push_back(std::to_string(p));
        for (int i = 0; i < p; ++i)
            f.push_back("Mate" + std::to_string(i));
        f.push_back(std::to_string(times));
        // Only a time flag of 1 is followed by the two times. With 0 or 2 the map number 12 comes
        // next.
        if (times == 1)
            f.insert(f.end(), {"12:00", "12:05"});
        f.insert(f.end(), {"12", "Harbour", "20", "500", "900", "40", "50", "10", "20", "7", "8", "9", "10", "5", "6",
                           "2", "-3", "4", "3", "2", "1", "0"});
        // A pet adds six fields starting with 1, and no pet is a single 0.
        if (pet)
            f.insert(f.end(), {"1", "Rex", "1", "14", "Den", "0"});
        else
            f.push_back("0");
        return f;
    }
    static frmPlayerInfoNorm& norm(int slot) { return *PlayerInfoNormForms[slot]; }
    static frmPlayerInfo& info(int slot) { return *PlayerInfoForms[slot]; }
    static std::string text(const QLabel* l) { return platform::fromUnicode(l->text()); }
    static std::vector<std::string> duels(const PlayerInfoWindow& w)
    {
        std::vector<std::string> out;
        for (const QLabel* l : w.duelLabels)
            out.push_back(text(l));
        return out;
    }
};

TEST_F(PlayerInfoTest, ThePlainLayoutsWalkTheirFieldsByAccessLevel)
{
    const std::vector<std::string> duelRecord{"4", "3", "2", "1", "0"};
    // At access 0 the guild "00000" shows as -None-, and the IP box stays hidden.
    deliver("3q", plain(0, "00000"));
    EXPECT_EQ(text(norm(0).lblName), "Bram");
    EXPECT_EQ(text(norm(0).lblGuildName), "Guild: -None-");
    EXPECT_EQ(norm(0).getSprite(), 3);
    EXPECT_TRUE(norm(0).txtIPAddress->isHidden());
    EXPECT_EQ(duels(norm(0)), duelRecord);
    setAccess(1);
    // While earlier windows stay open, each answer takes a new slot, so norm(1) to norm(3) hold
    // the next three answers.
    deliver("3q", plain(1, "", 0));
    EXPECT_EQ(text(norm(1).lblGuildName), "Guild: ") << "an empty guild is not \"00000\"";
    EXPECT_EQ(platform::fromUnicode(norm(1).txtIPAddress->text()), "IP: 10.0.0.7 ");
    EXPECT_EQ(duels(norm(1)), duelRecord) << "one placeholder skipped for K = 0";
    deliver("3q", plain(1, "Wolves", 1));
    EXPECT_EQ(platform::fromUnicode(norm(2).txtIPAddress->text()), "IP: 10.0.0.7 Also online as: Alt0, Alt1");
    EXPECT_EQ(text(norm(2).lblGuildName), "Guild: Wolves");
    EXPECT_EQ(duels(norm(2)), duelRecord);
    // K of -4 is read as 0, so one placeholder is skipped and the duel record is still read from
    // the right place.
    deliver("3q", plain(1, "Wolves", -4));
    EXPECT_EQ(duels(norm(3)), duelRecord) << "a negative K counts as 0";
    // K of 5000 asks for more names than the answer has, so the message is dropped and no fifth
    // window opens.
    deliver("3q", {"2", "Bram", "00000", "3", "5000", "a", "b"});
    EXPECT_EQ(PlayerInfoNormInUse.last(), 3) << "a count beyond the fields drops the message";
}

TEST_F(PlayerInfoTest, TheStaffLayoutFillsStatisticsTimesPartyAndPet)
{
    // Pet type 1 is named Wolf, so the pet line can read "Rex (Wolf)".
    PetTypes.growTo(1, 10);
    PetTypes[1].Name = "Wolf";
    PetTypeCount = 1;
    // Access 2 selects the staff layout, whose frmPlayerInfo windows use their own slot table.
    setAccess(2);
    deliver("3q", staff("00000", 1, 2, 1, true));
    auto& w = info(0);
    EXPECT_EQ(text(w.lblName), "acct/Bram");
    EXPECT_TRUE(w.lblGuildName->isHidden());
    // With the guild label hidden the window is 6540 high, and with a guild shown it is 270
    // higher, 6810.
    EXPECT_EQ(w.Height(), 6540);
    EXPECT_EQ(lines(*w.lstOtherChars), (std::vector<std::string>{"Alt0", "Alt1"}));
    EXPECT_EQ(text(w.lblIP), "10.0.0.7");
    EXPECT_EQ(lines(*w.lstParty), (std::vector<std::string>{"Mate0", "Mate1"}));
    EXPECT_EQ(text(w.lblActionTime), "12:00");
    EXPECT_EQ(text(w.lblCurrentTime), "12:05");
    EXPECT_EQ(text(w.lblMapName), "Harbour");
    EXPECT_EQ(text(w.lblExp), "500/900");
    EXPECT_EQ(text(w.lblHP), "40/50");
    EXPECT_EQ(text(w.lblMP), "10/20");
    EXPECT_EQ(text(w.lblMoral), "-3");
    EXPECT_EQ(duels(w), (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_EQ(text(w.lblPetName), "Rex (Wolf)");
    EXPECT_EQ(text(w.lblPetMap), "14 (Den)");
    EXPECT_EQ(text(w.lblPetVisible), "yes");
    EXPECT_FALSE(w.cmdViewPet->isHidden());
    // Access 2 offers six actions, and access 5 offers nine.
    EXPECT_EQ(w.cmbActions->ListCount(), 6);

    deliver("3q", staff("Wolves", 0, 0, 2, false));
    auto& v = info(1);
    EXPECT_EQ(text(v.lblGuildName), "Guild: Wolves");
    EXPECT_EQ(v.Height(), 6810);
    EXPECT_EQ(v.lstOtherChars->ListCount(), 0);
    // Time flag 2 gives "Never." and an empty current time.
    EXPECT_EQ(text(v.lblActionTime), "Never.");
    EXPECT_EQ(text(v.lblCurrentTime), "");
    EXPECT_EQ(text(v.lblMapNum), "12") << "the map follows the time flag directly";
    EXPECT_TRUE(v.cmdViewPet->isHidden());
    setAccess(5);
    deliver("3q", staff("00000", 0, 0, 0, false));
    EXPECT_EQ(info(2).cmbActions->ListCount(), 9);
}

TEST_F(PlayerInfoTest, AnswersTakeTheHighestFreeSlotAndGrowOnlyWhenAllAreInUse)
{
    deliver("3q", plain(0, "00000"));
    deliver("3q", plain(0, "00000"));
    EXPECT_EQ(PlayerInfoNormInUse.last(), 1);
    // Unloading frees slot 0, and the next answer reuses it without growing the table.
    platform::unloadForm(&norm(0));
    deliver("3q", plain(0, "00000"));
    EXPECT_EQ(PlayerInfoNormInUse.last(), 1) << "slot 0 reused";
    EXPECT_EQ(norm(0).getIndex(), 0);
    platform::unloadForm(&norm(0));
    platform::unloadForm(&norm(1));
    deliver("3q", plain(0, "00000"));
    EXPECT_EQ(PlayerInfoNormInUse[1], 1) << "with 0 and 1 free, 1 is taken";
    EXPECT_EQ(PlayerInfoNormInUse[0], 0);
    EXPECT_EQ(PlayerInfoInUse.last(), 0) << "the staff pair is apart";
    // The table stops growing at PlayerInfoWindowCap - 1 however many answers come.
    for (int n = 0; n < PlayerInfoWindowCap + 2; ++n)
        deliver("3q", plain(0, "00000"));
    EXPECT_EQ(PlayerInfoNormInUse.last(), PlayerInfoWindowCap - 1);
}

// The slot tables own the windows, not the window registry: the reset ends them whether or not a window owns
// them (the handler shows them above the game window; this staff window is made but not shown yet).
TEST_F(PlayerInfoTest, TheSessionResetEndsTheWindowsOfTheSlots)
{
    deliver("3q", plain(0, "00000"));
    // A QPointer turns null when its window is deleted, so the checks after the reset show that
    // both windows were ended.
    const QPointer<frmPlayerInfoNorm> shown = PlayerInfoNormForms[0];
    // Reserves a staff slot and places a window in it that is never shown.
    const int slot = TakePlayerInfoSlot(PlayerInfoInUse);
    PlayerInfoForms.growTo(slot, PlayerInfoWindowCap - 1);
    PlayerInfoForms[slot] = new frmPlayerInfo();
    const QPointer<frmPlayerInfo> unshown = PlayerInfoForms[slot];
    ASSERT_TRUE(shown && unshown);

    ResetSessionState();
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(unshown.isNull());
    EXPECT_TRUE(PlayerInfoNormForms.empty() && PlayerInfoForms.empty());
}

TEST_F(PlayerInfoTest, StaffActionsActOnTheShownPlayerTrimmedWhateverTheFirstNameHolds)
{
    setAccess(5);
    // The target has blanks around it and the first name holds a "/". The commands use the trimmed
    // target, never a part of the first name.
    deliver("3q", staff("00000", 0, 0, 0, false, "  Bram  ", "acct/old"));
    auto& w = info(0);
    EXPECT_EQ(text(w.lblName), "acct/old/  Bram  ");
    for (int a = 0; a < w.cmbActions->ListCount(); ++a) {
        w.cmbActions->setListIndex(a);
        w.cmdDo_Click();
    }
    const auto out = sent();
    // Access 5 gives nine actions, each sent once, and the kick and ban lines end in a space after
    // the name.
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[0], "ADMSLEEP Bram");
    EXPECT_EQ(out[1], "KICKPLAYER Bram ");
    EXPECT_EQ(out[2], "BANPLAYER Bram ");
    EXPECT_EQ(out[3], "PLAYERVOICE Bram");
    EXPECT_EQ(out[4], "WARPMETO Bram");
    EXPECT_EQ(out[5], "WARPTOME Bram");
    EXPECT_EQ(out[6], "ADMKILL Bram");
    EXPECT_EQ(out[7], "ADMPOISON Bram");
    EXPECT_EQ(out[8], "ADMPK Bram");

    // The first name with slashes at either end or none at all; the shown player is the target each time.
    for (const char* shownName : {"/", "a/b/", "", "Bram/Vera"}) {
        // With slashes at either end of the first name or none at all, " Vera" is still trimmed to
        // "Vera" as the kick's target.
        deliver("3q", staff("00000", 0, 0, 0, false, " Vera", shownName));
        // Every slot is in use, so each new answer grows the table and its window sits in the last
        // slot.
        frmPlayerInfo& other = info(PlayerInfoInUse.last());
        other.cmbActions->setListIndex(1);
        other.cmdDo_Click();
        EXPECT_EQ(sent(), std::vector<std::string>{"KICKPLAYER Vera "}) << shownName;
    }
    // Access is checked when Do is pressed. At 4, action 8, one of the top actions, sends nothing,
    // though the window was built at access 5.
    setAccess(4);
    w.cmbActions->setListIndex(8);
    w.cmdDo_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{}) << "the top actions need access 5 when pressed";
    w.cmdViewPet_Click();
    EXPECT_TRUE(w.picPetInfo->isVisible());
    w.cmdClosePetInfo_Click();
    EXPECT_TRUE(w.picPetInfo->isHidden());
    EXPECT_TRUE(w.isVisible()) << "the window stays after an action";
}

} // namespace
} // namespace velmora::test
