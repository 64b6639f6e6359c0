// The capture area list: rows and their layout, the time texts, status and colours, the record timer writing
// back, and the hold-all countdown.
#include "client/ui/guild/frmGCAList.h"
#include "platform/sys/DateTime.h"
#include "platform/ui/Twips.h"
#include "tests/client/guild/GuildFixture.h"

namespace velmora::test {
namespace {

class CaptureAreaListTest : public GuildTest {
public:
    // Reaches the capture area list form through platform::forms::get, which is how every test
    // here gets at it after OpenCaptureAreaList.
    static frmGCAList& list() { return platform::forms::get<frmGCAList>(); }
    // Converts a label's text with platform::fromUnicode so that it can be compared with plain
    // string literals.
    static std::string text(const QLabel* l) { return platform::fromUnicode(l->text()); }
};

TEST_F(CaptureAreaListTest, TimeTextsAndCountdowns)
{
    // Held times are in seconds and every field is printed, even when it is zero. For example,
    // 90061 = 86400 + 3600 + 60 + 1 gives "[1d:1h:1m:1s]", followed by "by" and the acronym passed
    // in.
    const std::pair<std::int32_t, const char*> held[] = {
        {3600, "[0d:1h:0m:0s] by IW"}, {86400, "[1d:0h:0m:0s] by IW"}, {60, "[0d:0h:1m:0s] by IW"},
        {90061, "[1d:1h:1m:1s] by IW"},
    };
    for (const auto& [t, expected] : held)
        EXPECT_EQ(CaptureTimeText(t, "IW"), expected);
    // Singular units appear for a value of 1. With hours present, a zero minute part is dropped
    // while seconds stay, as in 3600 giving "1 hr 0 secs". For 7265 = 2*3600 + 60 + 5 the text is
    // "2 hrs 1 min 5 secs". Zero and negative times both read "0 secs".
    const std::pair<std::int64_t, const char*> countdowns[] = {
        {3661, "1 hr 1 min 1 sec"}, {3600, "1 hr 0 secs"}, {7265, "2 hrs 1 min 5 secs"},
        {125, "2 mins 5 secs"},     {1, "1 sec"},          {0, "0 secs"},
        {-40, "0 secs"},
    };
    for (const auto& [r, expected] : countdowns)
        EXPECT_EQ(HoldAllCountdownText(r), expected) << r;
}

TEST_F(CaptureAreaListTest, RowsGoToTheNamedAreasInOrder)
{
    // Lists the areas given names, whether the scroll bar should be enabled, and its expected
    // maximum when it is.
    struct Case {
        std::vector<int> named;
        bool scroll;
        int maximum;
    };
    // Three names fit without scrolling, while four enable the bar with a maximum of 171. The
    // gapped areas 2, 5 and 9 still fill rows 0 to 2 in area order.
    const Case cases[] = {{{1, 2, 3}, false, 0}, {{1, 2, 3, 4}, true, 171}, {{2, 5, 9}, false, 0}};
    for (const Case& c : cases) {
        // Empties every record so that names from the previous case don't add rows.
        CaptureAreas.fill(CaptureAreaRecord{});
        for (int a : c.named)
            CaptureAreas[a].Name = "Area " + std::to_string(a);
        OpenCaptureAreaList();
        auto& l = list();
        ASSERT_TRUE(l.isVisible());
        for (std::size_t i = 0; i < c.named.size(); ++i) {
            ctrlGCA* row = l.rowOfArea(c.named[i]);
            ASSERT_NE(row, nullptr) << c.named[i];
            EXPECT_EQ(text(row->lblAreaName), "Area " + std::to_string(c.named[i]));
            // Row i sits 1907*i twips down, rounded down to a multiple of 15. For i=1 that is
            // 1907/15=127, so 1905. For i=2 it is 3814/15=254, so 3810.
            EXPECT_EQ(platform::geometryTw(row).y(), 1907 * int(i) / 15 * 15) << c.named[i];
        }
        EXPECT_EQ(l.scrlList->isEnabled(), c.scroll);
        if (c.scroll) {
            EXPECT_EQ(l.scrlList->maximum(), c.maximum);
            // Scrolling to 171 must move the first row above the list's top edge.
            l.scrlList->setValue(171);
            EXPECT_LT(l.ctrlArea[0].y(), 0);
        }
        // Closes the list so that the next case's OpenCaptureAreaList builds its rows from the
        // refilled records.
        l.cmdClose_Click();
    }
    // No named area: row 0 hidden, no countdown.
    CaptureAreas.fill(CaptureAreaRecord{});
    OpenCaptureAreaList();
    // The fixture has reset CaptureHoldAll, so with nothing named the hold-all label stays empty
    // as well.
    EXPECT_TRUE(list().ctrlArea[0].isHidden());
    EXPECT_EQ(text(list().lblPoint), "");
}

TEST_F(CaptureAreaListTest, StatusColoursAndBar)
{
    struct Case {
        std::int16_t owner;
        std::int16_t attacker;
        std::uint8_t percent;
        const char* ownerText;
        const char* status;
        int colour;
        bool bar;
    };
    // Owner and capturer index the fixture's GuildList: 1 is the own guild IW, 2 Red Hand, 3 Night
    // Owls. Status is "In Dispute" when they are equal and empty at 100% or with no capturer.
    // Colour is 10 in the rows with 0% or with the own guild capturing, and 12 otherwise. The bar
    // shows whenever the percent is not zero.
    const Case cases[] = {
        {2, 2, 40, "Red Hand", "Area In Dispute", 12, true},
        {2, 3, 0, "Red Hand", "Being captured by Night Owls", 10, false},
        {2, 1, 60, "Red Hand", "Being captured by Iron Wolves", 10, true}, // the own guild: green
        {0, 3, 30, "*unclaimed*", "Being captured by Night Owls", 12, true},
        {2, 3, 100, "Red Hand", "", 12, true},
        {2, 0, 0, "Red Hand", "", 10, false},
        {61, 70, 20, "*unclaimed*", "", 12, true}, // outside the guild list: no guild
    };
    for (const Case& c : cases) {
        CaptureAreas.fill(CaptureAreaRecord{});
        CaptureAreaRecord& r = CaptureAreas[1];
        r.Name = "Keep";
        r.OwnerGuild = c.owner;
        r.CapturingGuild = c.attacker;
        r.TakenPercent = c.percent;
        // An hour held makes an owned row's current time read "[0d:1h:0m:0s]".
        r.HeldTime = 3600;
        OpenCaptureAreaList();
        ctrlGCA* row = list().rowOfArea(1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row->lblOwnerName), c.ownerText);
        EXPECT_EQ(text(row->lblStatus), c.status) << c.owner << " " << c.attacker << " " << int(c.percent);
        EXPECT_EQ(row->TakenColor, c.colour) << c.owner << " " << c.attacker << " " << int(c.percent);
        EXPECT_EQ(row->picTakenBar->isVisible(), c.bar);
        // The bar is the percent's share of the border width with integer division, so 40 gives
        // 40*width/100.
        EXPECT_EQ(row->picTakenBar->width(), c.percent * row->picTakenBorder->width() / 100);
        EXPECT_EQ(text(row->lblCurrentTime), c.owner == 2 ? "[0d:1h:0m:0s] by Red Hand" : "n/a");
        list().cmdClose_Click();
    }
}

TEST_F(CaptureAreaListTest, TheRecordTimerWritesBackAcrossReopening)
{
    // Keep is owned by guild 2 with 59 s held, a 10 s record by guild 2, and a last field of 1.
    // Tower is unowned with a 500 s record by guild 3 and a last field of 0.
    CaptureAreas[1] = {"Keep", 2, 59, 0, 0, 2, 10, 1};
    CaptureAreas[2] = {"Tower", 0, 0, 0, 0, 3, 500, 0};
    OpenCaptureAreaList();
    ctrlGCA* keep = list().rowOfArea(1);
    ctrlGCA* tower = list().rowOfArea(2);
    EXPECT_TRUE(keep->tmrRecord->Enabled());
    EXPECT_TRUE(tower->tmrRecord->Enabled()); // a record alone starts the timer too
    // After one tick, Keep's held time goes from 59 to 60 and its record from 10 to 11. Tower's
    // 500 s record (8m20s) stays where it was.
    keep->tmrRecord_Timer();
    tower->tmrRecord_Timer();
    EXPECT_EQ(text(keep->lblCurrentTime), "[0d:0h:1m:0s] by Red Hand");
    EXPECT_EQ(text(keep->lblRecord), "[0d:0h:0m:11s] by Red Hand");
    EXPECT_EQ(text(tower->lblRecord), "[0d:0h:8m:20s] by Night Owls"); // not rising
    EXPECT_EQ(text(tower->lblCurrentTime), "n/a");
    list().cmdClose_Click();
    // Runs the deleteLater deletions queued by closing, so the record checks that follow see what
    // the closed rows left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CaptureAreas[1].HeldTime, 60);
    EXPECT_EQ(CaptureAreas[1].RecordTime, 11);
    OpenCaptureAreaList();
    // The reopened list starts from the 60 s now stored in the record, not from 59.
    EXPECT_EQ(text(list().rowOfArea(1)->lblCurrentTime), "[0d:0h:1m:0s] by Red Hand");
}

TEST_F(CaptureAreaListTest, TheHoldAllCountdownRunsAndStops)
{
    const std::time_t start = *platform::parseDateTime("03/07/2026 9:05:01 PM");
    // The wall clock starts 10 s after the hold-all start.
    platform::ManualWallClock wall(start + 10);
    CaptureAreas[1].Name = "Keep";
    // Active, start text, 3671 s to hold, guild 2. The remaining time is 3671 - 10 = 3661, which
    // shows as "1 hr 1 min 1 sec" after RH, guild 2's acronym.
    CaptureHoldAll = {1, "03/07/2026 9:05:01 PM", 3671, 2};
    ServerTimeOffset = 0;
    OpenCaptureAreaList();
    auto& l = list();
    EXPECT_TRUE(l.tmrHoldAll->Enabled());
    EXPECT_EQ(text(l.lblPoint), "RH wins point in: 1 hr 1 min 1 sec");
    // Elapsed time is now 3672 s, so the remaining time of -1 must show as "0 secs".
    wall.advance(3662);
    l.tmrHoldAll_Timer();
    EXPECT_EQ(text(l.lblPoint), "RH wins point in: 0 secs");
    // A start time that cannot be parsed blanks the label on the next tick.
    CaptureHoldAll.Start = "not a time";
    l.tmrHoldAll_Timer();
    EXPECT_EQ(text(l.lblPoint), "");
    // Clearing the active flag stops the timer on its next tick and leaves the label empty.
    CaptureHoldAll.Active = 0;
    l.tmrHoldAll_Timer();
    EXPECT_FALSE(l.tmrHoldAll->Enabled());
    EXPECT_EQ(text(l.lblPoint), "");
}

} // namespace
} // namespace velmora::test
