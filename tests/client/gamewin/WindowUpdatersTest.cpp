// The game window's small updaters at their boundaries (bar colours, stat-point buttons, weather overlays, the
// experience bar, the pointer tile, the digit filter, a spell row), the messages that call them, and the
// conversation box's reply lines with their two requests.
#include "client/records/MapRecords.h"
#include "client/ui/game/frmItemInfo.h"
#include "platform/ui/Colors.h"
#include "tests/client/gamewin/GameWindowFixture.h"

namespace velmora::test {
namespace {

using WindowUpdatersTest = GameWindowTest;

TEST_F(WindowUpdatersTest, BarColoursAtTheBoundaries)
{
    const std::tuple<std::int32_t, int, int> cases[] = {
        {100, 2, 1}, {51, 2, 1}, {50, 14, 9}, {26, 14, 9}, {25, 12, 8}, {1, 12, 8}, {0, 0, 0}, {-7, 0, 0},
    };
    for (const auto& [percent, hp, mp] : cases) {
        EXPECT_EQ(GetHpBarColour(percent), hp) << percent;
        EXPECT_EQ(GetMpBarColour(percent), mp) << percent;
    }
}

TEST_F(WindowUpdatersTest, StatPointButtonsShowWhatThePointsAllow)
{
    auto& g = game();
    const std::array<std::array<platform::PictureBox*, 4>, 3> groups = {{
        {g.picAddStr, g.picAddDef, g.picAddMagi, g.picAddSpeed},
        {g.picAddStr10, g.picAddDef10, g.picAddMagi10, g.picAddSpeed10},
        {g.picAddStr100, g.picAddDef100, g.picAddMagi100, g.picAddSpeed100},
    }};
    const std::tuple<std::int32_t, std::array<bool, 3>> cases[] = {
        {0, {false, false, false}}, {-3, {false, false, false}}, {1, {true, false, false}}, {9, {true, false, false}},
        {10, {true, true, false}},  {99, {true, true, false}},   {100, {true, true, true}},
    };
    for (const auto& [points, shown] : cases) {
        me().Points = points;
        UpdateStatPointButtons(MyIndex);
        for (std::size_t group = 0; group < 3; ++group)
            for (platform::PictureBox* button : groups[group])
                EXPECT_EQ(!button->isHidden(), shown[group]) << points << " " << button->objectName().toStdString();
    }
}

TEST_F(WindowUpdatersTest, WeatherOverlaysFollowTheMapsWeatherGroup)
{
    WeatherGroups.fill(WeatherRecord{});
    WeatherGroups[4].State = 1;
    WeatherGroups[5].State = 2;
    WeatherGroups[6].State = 3;
    struct Case {
        std::int16_t group;
        std::uint8_t before1, before2, after1, after2;
    };
    const Case cases[] = {
        {4, 0, 1, 1, 0},   {5, 1, 0, 0, 1},  {6, 1, 1, 1, 1}, // state 3 keeps what was drawn
        {6, 0, 0, 0, 0},   {0, 1, 1, 0, 0},                   // no group turns both off
        {256, 1, 1, 0, 0}, {-2, 1, 0, 0, 0}, {7, 1, 1, 0, 0}, // a group in state 0
    };
    for (const Case& c : cases) {
        CurrentMapExtra.Weather = c.group;
        WeatherOverlay1 = c.before1;
        WeatherOverlay2 = c.before2;
        ApplyWeatherState();
        EXPECT_EQ(WeatherOverlay1, c.after1) << c.group;
        EXPECT_EQ(WeatherOverlay2, c.after2) << c.group;
    }
}

TEST_F(WindowUpdatersTest, ExperienceBarWidthAndPercentage)
{
    auto& g = game();
    ASSERT_EQ(g.picExpOut->width(), 145);
    struct Case {
        std::int32_t exp, next;
        int width;
        const char* tip;
    };
    const Case cases[] = {
        {50, 200, 36, "25%"},                           // 36.25
        {199, 200, 144, "99%"},                         // cut, never raised
        {300, 200, 218, "150%"},                        // past the frame: no upper limit
        {10, 0, 0, "0%"},                               // no next level: an empty bar
        {10, -5, 0, "0%"},       {-50, 200, 0, "-25%"}, // a negative share draws nothing
    };
    for (const Case& c : cases) {
        me().Exp = c.exp;
        me().NextLevelExp = c.next;
        UpdateExperienceBar();
        EXPECT_EQ(g.picExpIn->width(), c.width) << c.exp << "/" << c.next;
        EXPECT_EQ(g.picExpIn->x(), g.picExpOut->x());
        EXPECT_EQ(g.picExpIn->toolTip().toStdString(), c.tip);
        EXPECT_EQ(g.picExpOut->toolTip().toStdString(), c.tip);
    }
}

TEST_F(WindowUpdatersTest, MouseTileDigitFilterAndSpellRows)
{
    SetMouseTile(31.9f, 32.0f);
    EXPECT_EQ(std::pair(MouseTileX, MouseTileY), std::pair(0, 1));
    EXPECT_EQ(MousePixelX, 31.9f);

    for (const auto& [code, kept] :
         {std::pair{'0', true}, std::pair{'9', true}, std::pair{'/', false}, std::pair{':', false},
          std::pair{'\b', true}, std::pair{'\r', false}, std::pair{'a', false}})
        EXPECT_EQ(FilterDigitKey(std::int16_t(code)), kept ? std::int16_t(code) : 0) << int(code);

    Spells[40].Name = " Fire Bolt ";
    me().Spell[3] = 40;
    auto& list = *game().lstSpells;
    list.Clear();
    for (int row = 0; row < 20; ++row)
        list.AddItem(QStringLiteral("-"));
    FillSpellList(3, 2);
    EXPECT_EQ(list.List(2), QStringLiteral("3: Fire Bolt (F2)"));
    FillSpellList(3, 0);
    EXPECT_EQ(list.List(2), QStringLiteral("3: Fire Bolt"));
    for (std::int32_t slot : {0, 4, 21})
        FillSpellList(slot, 1); // outside the list or no spell: nothing changes
    EXPECT_EQ(list.List(3), QStringLiteral("-"));
}

TEST_F(WindowUpdatersTest, InventoryAndVitalsMessagesRefreshTheirViews)
{
    define(1, "Gold", 12);
    define(2, "Long Sword", 1, 1, 60);
    auto& g = game();

    // "7" and "8" rebuild the list in the list style and the grid's labels while the grid shows.
    InvStyle = 1;
    deliver("8", {"4", "1", "75", "0", "0", ""});
    EXPECT_EQ(g.lstInv->List(3), QStringLiteral("4: Gold (75)"));
    InvStyle = 0;
    g.picInv->show();
    SelectedInvSlot = 4;
    deliver("8", {"4", "1", "80", "0", "0", ""});
    EXPECT_EQ(textOf(g.lblItemName), "Gold 80");

    // "9" empties the labels of the places now empty and leaves the others.
    for (QLabel* label : {g.lblArmorDur, g.lblWeaponDur, g.lblHelmDur, g.lblShieldDur, g.lblGlovesDur, g.lblBootsDur})
        label->setText(QStringLiteral("9/9"));
    deliver("9", {"0", "0", "0", "0", "0", "0", "12", "0", "0", "0", "0"});
    for (QLabel* label : {g.lblArmorDur, g.lblWeaponDur, g.lblHelmDur, g.lblShieldDur, g.lblGlovesDur})
        EXPECT_EQ(textOf(label), "") << label->objectName().toStdString();
    EXPECT_EQ(textOf(g.lblBootsDur), "9/9");

    // "1u" enables both drop labels.
    g.lblDropItem->setEnabled(false);
    g.lblDropItem2->setEnabled(false);
    deliver("1u");
    EXPECT_TRUE(g.lblDropItem->isEnabled());
    EXPECT_TRUE(g.lblDropItem2->isEnabled());

    // "e" sizes the experience bar and shows the stat-point buttons.
    deliver("e", {"3", "100", "400", "12"});
    EXPECT_EQ(g.picExpIn->width(), 36);
    EXPECT_FALSE(g.picAddStr10->isHidden());
    EXPECT_TRUE(g.picAddStr100->isHidden());
}

TEST_F(WindowUpdatersTest, ItemInformationMessages)
{
    define(2, "Long Sword", 1, 1, 60);
    put(5, 2, 1, 30);
    // "6j" stores the description (cut to 500 characters), revision and binding, then shows the window.
    InfoSlot = 5;
    deliver("6j", {"2", "9", std::string(600, 'x'), "1", "0"});
    EXPECT_EQ(Items[2].Revision, 9);
    EXPECT_EQ(Items[2].Description.trimmed(), std::string(500, 'x'));
    EXPECT_EQ(Items[2].SoulEnabled, 1);
    EXPECT_EQ(Items[2].SoulType, 0);
    auto& w = platform::forms::get<frmItemInfo>();
    EXPECT_EQ(textOf(w.lblItemDur), "30/60");
    EXPECT_EQ(textOf(w.lblItemSoulbound), "No (On Pickup)");

    // Item numbers outside the table open nothing: "6k" 0 or less quietly, beyond 2000 and "6j" 0 dropped.
    w.SetItemNum(77);
    for (const auto& [id, fields] :
         {std::pair{"6k", std::vector<std::string>{"0"}}, std::pair{"6k", std::vector<std::string>{"-3"}},
          std::pair{"6k", std::vector<std::string>{"2001"}},
          std::pair{"6j", std::vector<std::string>{"0", "1", "x", "1", "1"}},
          std::pair{"6j", std::vector<std::string>{"2001", "1", "x", "1", "1"}}})
        deliver(id, fields);
    EXPECT_EQ(w.getItemNum(), 77);
    deliver("6k", {"2"});
    EXPECT_EQ(w.getItemNum(), 2);
    EXPECT_EQ(textOf(w.lblItemDur), "60") << "no slot remembered any more";
}

class ConversationRepliesTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        // Conversation 2 names messages up to 2; message 1 offers replies leading to 2, 3 and to the end.
        ASSERT_TRUE(ConvCache.growTo(2));
        ConvCacheEntry& conversation = ConvCache.store(2);
        conversation.HighestMsg = 2;
        conversation.Msgs.resize(2);
        conversation.Msgs.store(1).Response[1].Target = 2;
        conversation.Msgs.store(1).Response[2].Target = 3;
        conversation.Msgs.store(1).Response[3].Target = 0;
        conversation.Msgs.store(2).Num = 41;
        ConvScriptNum = 2;
        ConvMessageNum = 1;
        TalkNpcNum = 6;
        auto& g = game();
        g.picNpcConvo->show();
        ConvOpen = true;
        // As the box shows message 1: three replies, the last two lines empty.
        for (int i = 0; i < frmMainVelmora::kReplies; ++i)
            g.lblYourMsg[i]->setCaption(i < 3 ? QStringLiteral("%1. reply").arg(i + 1) : QString());
    }
};

TEST_F(ConversationRepliesTest, ARepliesTargetIsAskedForWithTheRevisionTheClientHolds)
{
    auto& g = game();
    g.lblYourMsg_Click(0);
    EXPECT_EQ(ConvReplyTarget, 2);
    g.lblYourMsg_Click(1); // message 3 lies beyond the highest message named: revision 0
    g.lblYourMsg_Click(4); // no reply offered there
    SendUpdateNpcConversation();
    EXPECT_EQ(sent(), (std::vector<std::string>{"npcconvrev 1 41", "npcconvrev 2 0", "updatenpcconv 6 1"}));
    EXPECT_TRUE(ConvOpen);
}

TEST_F(ConversationRepliesTest, AReplyWithoutTargetOrTheCloseLinkEndsTheConversationHere)
{
    auto& g = game();
    g.lblYourMsg_Click(2);
    EXPECT_FALSE(ConvOpen);
    EXPECT_TRUE(g.picNpcConvo->isHidden());
    EXPECT_EQ(TalkNpcNum, 0);

    // A message the cache does not hold offers no target: nothing happens.
    g.picNpcConvo->show();
    ConvOpen = true;
    ConvMessageNum = 9;
    g.lblYourMsg_Click(0);
    EXPECT_TRUE(ConvOpen);

    TalkNpcNum = 6;
    g.lblCloseNpcConvo_Click();
    EXPECT_FALSE(ConvOpen);
    EXPECT_TRUE(g.picNpcConvo->isHidden());
    EXPECT_EQ(TalkNpcNum, 0);
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

TEST_F(ConversationRepliesTest, ThePointerLightsTheReplyUnderIt)
{
    auto& g = game();
    const QColor highlight = platform::colorFromOle(0x8000000D);
    g.lblYourMsg_MouseMove(3);
    for (int i = 0; i < frmMainVelmora::kReplies; ++i)
        EXPECT_EQ(inkOf(g.lblYourMsg[i]), i == 3 ? QColor(255, 255, 255) : highlight) << i;
    g.picNpcConvo_MouseMove();
    for (int i = 0; i < frmMainVelmora::kReplies; ++i)
        EXPECT_EQ(inkOf(g.lblYourMsg[i]), highlight) << i;
}

} // namespace
} // namespace velmora::test
