// Server messages in sequence and what the spell panel, the quest panel and the conversation box then show:
// the spell slots and function-key marks, the quest log and its counters, the quest definitions, and the
// conversation cache with its revisions.
#include "client/editors/content/frmQuestEditor.h"
#include "client/records/ContentRecords.h"
#include "client/ui/game/modQuests.h"
#include "tests/client/gamewin/GameWindowFixture.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace velmora::test {
namespace {

using Fields = std::vector<std::string>;

// One server message, its id and its fields as the wire carries them, delivered in order by run.
struct Step {
    const char* id;
    Fields fields;
};

// Before each test it clears the spell slots, their key marks, the quest log and quests 1 to 12,
// and names spells 7 and 9 so that list lines can be checked by text.
class PanelMessagesTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        // The padded name checks that the spell list trims it: its lines read "1: Fire Bolt".
        Spells[7].Name = " Fire Bolt ";
        Spells[9].Name = "Heal";
        // Slots are counted from 1, so the loop runs up to SpellSlotCount inclusive.
        for (int k = 1; k <= SpellSlotCount; ++k) {
            me().Spell[k] = 0;
            me().SpellHotkey[k] = 0;
        }
        for (int s = 1; s <= QuestLogSlotCount; ++s)
            me().Quest[s] = PlayerQuestSlot{};
        for (int q = 1; q <= 12; ++q)
            Quests[q] = QuestRecord{};
    }

    // Delivers each step in order, so a case can build on the state that earlier steps left.
    static void run(const std::vector<Step>& steps)
    {
        for (const Step& s : steps)
            deliver(s.id, s.fields);
    }

    static std::vector<std::string> spellLines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < game().lstSpells->ListCount(); ++i)
            lines.push_back(platform::fromUnicode(game().lstSpells->List(i)));
        return lines;
    }

    // The first `n` lines of the spell list.
    static std::vector<std::string> firstSpellLines(std::size_t n)
    {
        // Keeps only the first n lines, or every line if the list is shorter, so a case can check
        // a prefix and ignore the free slots after it.
        std::vector<std::string> lines = spellLines();
        lines.resize(std::min(n, lines.size()));
        return lines;
    }

    // Builds the 20 slot fields of a "0w" or "0v" message: the given spell numbers fill the first
    // slots and the rest stay "0". It takes at most 20 numbers.
    static Fields spellSlots(std::initializer_list<const char*> first)
    {
        Fields f(20, "0");
        std::copy(first.begin(), first.end(), f.begin());
        return f;
    }

    static std::vector<std::string> questLines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < game().lstQuests->ListCount(); ++i)
            lines.push_back(platform::fromUnicode(game().lstQuests->List(i)));
        return lines;
    }
    static std::string questText() { return platform::fromUnicode(game().txtQuest->toPlainText()); }

    // Reads every answer label in order, empty ones included, so a hidden answer shows as "".
    static std::vector<std::string> replies()
    {
        std::vector<std::string> out;
        for (const auto* line : game().lblYourMsg)
            out.push_back(platform::fromUnicode(line->text()));
        return out;
    }

    // A "5v" for message `index` of conversation `conv` at revision `rev`, with reply texts (targets 2, 3, ...).
    static Step text(const char* conv, const char* index, const char* rev, const char* statement,
                     std::initializer_list<const char*> answers = {})
    {
        // The fields are conversation, message index, revision and statement, then five answer
        // groups of target, text, quest and progress, then four zero fields.
        Fields f{conv, index, rev, statement};
        int r = 0;
        for (const char* answer : answers) {
            // An answer written "?text" needs quest 5 at progress 2, which the own player does not have.
            const bool needsQuest = answer[0] == '?';
            // Answer r points to target r + 2. A leading "?" is stripped and adds the quest
            // condition 5 and 2, so that answer shows empty in the box, as the second reply does.
            f.insert(f.end(), {std::to_string(r + 2), answer + (needsQuest ? 1 : 0), needsQuest ? "5" : "0",
                               needsQuest ? "2" : "0"});
            ++r;
        }
        // Unused answer groups are padded up to five with target 0 and empty text, so every "5v"
        // has the same number of fields.
        for (; r < 5; ++r)
            f.insert(f.end(), {"0", "", "0", "0"});
        f.insert(f.end(), {"0", "0", "0", "0"});
        return {"5v", f};
    }
};

// The cases run in order on one panel, so each starts from the slots and marks the one before it
// left. A line reads "n: name", with " (Fk)" when key k is bound to it, or "<free spells slot>"
// when the slot is empty.
TEST_F(PanelMessagesTest, SpellSlotsAndKeyMarksFollowTheMessages)
{
    auto& g = game();
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> lines; // the first lines of the list afterwards
        bool panelShown;
    };
    const Case cases[] = {
        {"0w shows the panel with every slot",
         {{"0w", spellSlots({"7", "0", "9"})}},
         {"1: Fire Bolt", "<free spells slot>", "3: Heal", "<free spells slot>"},
         true},
        {"0v stores silently",
         {{"0v", spellSlots({"7", "0", "0"})}},
         {"1: Fire Bolt", "<free spells slot>", "3: Heal"},
         true},
        {"0x rewrites its line", {{"0x", {"2", "7"}}}, {"1: Fire Bolt", "2: Fire Bolt", "3: Heal"}, true},
        {"0x empties a slot", {{"0x", {"3", "0"}}}, {"1: Fire Bolt", "2: Fire Bolt", "<free spells slot>"}, true},
        {"2m binds F3 to slot 1", {{"2m", {"3", "1", "1"}}}, {"1: Fire Bolt (F3)", "2: Fire Bolt"}, true},
        {"2m moves F3 to slot 2: slot 1 loses its mark",
         {{"2m", {"3", "1", "2"}}},
         {"1: Fire Bolt", "2: Fire Bolt (F3)"},
         true},
        {"2m of kind 0 unbinds", {{"2m", {"3", "0", "2"}}}, {"1: Fire Bolt", "2: Fire Bolt"}, true},
        {"2m of kind 0 for a slot emptied silently",
         {{"0x", {"3", "9"}}, {"0v", spellSlots({"7", "7", "0"})}, {"2m", {"4", "1", "3"}}, {"2m", {"4", "0", "3"}}},
         {"1: Fire Bolt", "2: Fire Bolt", "<free spells slot>"},
         true},
        {"2m outside 1..20 changes nothing",
         {{"2m", {"5", "1", "21"}}, {"2m", {"5", "1", "0"}}},
         {"1: Fire Bolt"},
         true},
        {"a spell outside the table drops 0x", {{"0x", {"1", "501"}}}, {"1: Fire Bolt"}, true},
        {"a slot outside 1..20 drops 0x", {{"0x", {"21", "9"}}}, {"1: Fire Bolt"}, true},
        {"one bad slot drops the whole 0w",
         {{"0w", spellSlots({"9", "9", "-1"})}},
         {"1: Fire Bolt", "2: Fire Bolt"},
         true},
    };
    for (const Case& c : cases) {
        run(c.steps);
        EXPECT_EQ(firstSpellLines(c.lines.size()), c.lines) << c.what;
        EXPECT_EQ(!g.picPlayerSpells->isHidden(), c.panelShown) << c.what;
    }
    EXPECT_EQ(Hotkeys[3].Kind, 0);
    EXPECT_EQ(Hotkeys[5].Kind, 0) << "value 0 and 21 changed no binding";
    EXPECT_EQ(me().Spell[1], 7);

    // A key mark of 9 or more shows no suffix; the panel hidden, "0x" changes only the slot.
    me().SpellHotkey[1] = 9;
    // The cancel click hides the panel; the next steps show that slots still update while it is
    // hidden.
    g.lblSpellsCancel_Click();
    deliver("0x", {"1", "9"});
    EXPECT_EQ(firstSpellLines(1), std::vector<std::string>{"1: Fire Bolt"});
    deliver("0w", spellSlots({"9"}));
    EXPECT_EQ(firstSpellLines(1), std::vector<std::string>{"1: Heal"});
    EXPECT_EQ(g.lstSpells->ListIndex(), 0);
}

// "6c" writes one quest log slot and rebuilds the list from the filled slots in slot order. "6u"
// updates a slot's counter and redraws the text box only for the slot behind the selected line.
TEST_F(PanelMessagesTest, QuestLogSlotsAndCountersReachThePanel)
{
    auto& g = game();
    Quests[4].Name = "Wolves";
    Quests[9].Name = "Lost Ring";
    // Opens the quest panel, so the list and the text box are checked as they are shown.
    g.cmdQuests_Click(); // shown, empty
    struct Case {
        const char* what;
        Step step;
        std::vector<std::string> lines;
        std::string text;                      // the quest text box afterwards
        std::int16_t hasCounter, done, needed; // of slot 5
    };
    // Counts missing from a "6c" read as 0, as the third case shows, while the counter flag is
    // still stored.
    const Case cases[] = {
        {"6c with five fields reaches field 6",
         {"6c", {"5", "9", "1", " Find it ", " Go "}},
         {"1: Lost Ring"},
         "",
         0,
         0,
         0},
        {"6c with a counter", {"6c", {"5", "9", "2", "Find it", "Go", "1", "3", "10"}}, {"1: Lost Ring"}, "", 1, 3, 10},
        {"6c with a counter flag but no counts",
         {"6c", {"5", "9", "2", "Find it", "Go", "1"}},
         {"1: Lost Ring"},
         "",
         1,
         0,
         0},
        {"6c for slot 2 comes first in the list",
         {"6c", {"2", "4", "1", "Hunt", "Kill", "1", "0", "5"}},
         {"1: Wolves", "2: Lost Ring"},
         "",
         1,
         0,
         0},
    };
    for (const Case& c : cases) {
        deliver(c.step.id, c.step.fields);
        EXPECT_EQ(questLines(), c.lines) << c.what;
        EXPECT_EQ(questText(), c.text) << c.what;
        // Slot 5's counter is checked after every case, so the slot 2 case shows that writing slot
        // 2 leaves slot 5 as it was.
        const PlayerQuestSlot& slot = me().Quest[5];
        EXPECT_EQ(std::tuple(slot.HasCounter, slot.CountDone, slot.CountNeeded),
                  std::tuple(c.hasCounter, c.done, c.needed))
            << c.what;
    }
    EXPECT_EQ(me().Quest[5].Title, "Find it");
    EXPECT_EQ(QuestListSlots[1], 2);
    EXPECT_EQ(QuestListSlots[2], 5);

    // "6u" redraws only behind the selected line: line 2 stands for slot 5.
    deliver("6u", {"5", "4", "5"});
    EXPECT_EQ(questText(), "") << "nothing selected";
    // The click handler fills the box from the selected line's slot with the title and "Progress:
    // done/needed".
    g.lstQuests->setListIndex(1);
    g.lstQuests_Click();
    EXPECT_EQ(questText(), "Find it\nProgress: 4/5");
    // The slot 2 counter is stored, as the CountDone check below shows, but the box keeps slot 5's
    // text.
    deliver("6u", {"2", "2", "5"});
    EXPECT_EQ(questText(), "Find it\nProgress: 4/5") << "slot 2 is not behind the selection";
    deliver("6u", {"5", "5", "5"});
    EXPECT_EQ(questText(), "Find it\nProgress: 5/5");
    EXPECT_EQ(me().Quest[2].CountDone, 2);

    // Emptying a slot keeps its texts in the record and rebuilds the list without it.
    deliver("6c", {"5", "0", "0", "", ""});
    EXPECT_EQ(questLines(), std::vector<std::string>{"1: Wolves"});
    EXPECT_EQ(me().Quest[5].Title, "Find it");
    EXPECT_EQ(me().Quest[5].QuestNum, 0);

    // Out of range: the message is dropped whole.
    deliver("6c", {"21", "4", "1", "A", "B"});
    // Quest 1001 is beyond the table, so slot 3 keeps quest number 0.
    deliver("6c", {"3", "1001", "1", "A", "B"});
    deliver("6u", {"0", "1", "1"});
    EXPECT_EQ(questLines(), std::vector<std::string>{"1: Wolves"});
    EXPECT_EQ(me().Quest[3].QuestNum, 0);
}

// The "6b" fields are quest number, name, a text, the experience reward, the step count and two
// more fields, then each step's text, fail flag and goal kind, with a target and a value only
// after a non-zero goal kind.
TEST_F(PanelMessagesTest, QuestDefinitionsReadTheirStepsByGoal)
{
    // "6b" opens the quest editor modal: closed again at once, as a person pressing Cancel would.
    const auto deliverQuest = [](const Fields& fields) {
        // The zero timer fires once the event loop runs inside the modal editor that "6b" opens,
        // and closes that editor. When a message is dropped and no editor opens, processEvents
        // below fires the timer anyway, so it cannot close a later editor.
        QTimer::singleShot(0, [] { CloseQuestEditor(); });
        deliver("6b", fields);
        QCoreApplication::processEvents();
    };
    struct Case {
        const char* what;
        Fields fields;
        std::uint8_t stepCount;
        std::vector<std::tuple<std::string, int, int, int, int>> steps; // text, fail, goal, npc, value
        bool stored;
    };
    const Case cases[] = {
        {"a kill step takes 5 fields, another 3",
         {"4", "Wolves", "Hunt them", "", "2", "1", "0", "Kill wolves", "0", " 1 ", "12", "5", "Report", "1", "0"},
         2,
         {{"Kill wolves", 0, 1, 12, 5}, {"Report", 1, 0, 0, 0}},
         true},
        {"StepCount 0 empties the steps", {"4", "Wolves", "", "50", "0", "0", "0"}, 0, {}, true},
        {"StepCount 3 again: new steps, a goal-0 step keeps nothing it had not",
         {"4", "Wolves", "", "50", "3", "0", "0", "A", "0", "0", "B", "0", "1", "2", "3", "C", "1", "0"},
         3,
         {{"A", 0, 0, 0, 0}, {"B", 0, 1, 2, 3}, {"C", 1, 0, 0, 0}},
         true},
        {"an empty strict step field drops the message",
         {"4", "Other", "", "50", "1", "0", "0", "A", "", "0"},
         3,
         {{"A", 0, 0, 0, 0}, {"B", 0, 1, 2, 3}, {"C", 1, 0, 0, 0}},
         false},
        {"a count above the cap drops the message",
         {"4", "Other", "", "50", "21", "0", "0"},
         3,
         {{"A", 0, 0, 0, 0}, {"B", 0, 1, 2, 3}, {"C", 1, 0, 0, 0}},
         false},
    };
    for (const Case& c : cases) {
        deliverQuest(c.fields);
        const QuestRecord& q = Quests[4];
        // A dropped message leaves the name "Wolves" from the stored cases before it.
        EXPECT_EQ(q.Name.trimmed(), c.stored ? c.fields[1] : "Wolves") << c.what;
        EXPECT_EQ(q.StepCount, c.stepCount) << c.what;
        std::vector<std::tuple<std::string, int, int, int, int>> steps;
        // Steps are numbered from 1 up to StepCount; entries after that are not compared.
        for (int s = 1; s <= q.StepCount; ++s) {
            const QuestProgressStep& st = q.Steps[s];
            steps.emplace_back(st.Text.trimmed(), st.FailOnDeath, st.GoalKind, st.NpcNum, st.GoalValue);
        }
        EXPECT_EQ(steps, c.steps) << c.what;
    }
    // The reward from the stored cases survives the two dropped messages.
    EXPECT_EQ(Quests[4].ExpReward, 50);

    // A later goal-0 step keeps the kill target the step had.
    deliverQuest({"4", "Wolves", "", "50", "2", "0", "0", "A", "0", "0", "B", "0", "0"});
    EXPECT_EQ(Quests[4].Steps[2].NpcNum, 2);
    EXPECT_EQ(Quests[4].Steps[2].GoalValue, 3);
}

TEST_F(PanelMessagesTest, ConversationsShowCurrentCopiesAndAskForMissingOnes)
{
    auto& g = game();
    AssignPlayerName(MyIndex, "Mira");
    // "3n" sets the NPC being talked to, which the requests name, as 42 does in "updatenpcconv 42
    // 1".
    deliver("3n", {"42", "0"});
    EXPECT_EQ(TalkNpcNum, 42);
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> requests;
        std::string statement; // shown; "" with the box hidden
        std::vector<std::string> replies;
    };
    const std::vector<std::string> none{"", "", "", "", ""};
    // These are the answer labels' texts before any conversation is drawn. The first case expects
    // them unchanged, because nothing is drawn while the copy is asked for.
    const std::vector<std::string> design{
        "1. First response you have the option of choosing...", "2. Second response you have the option of choosing...",
        "3. Third response you have the option of choosing...", "4. Fourth response you have the option of choosing...",
        "5. Fifth response you have the option of choosing..."};
    // "$player" is replaced every time it appears, but "$Player" is not. Answers are numbered by
    // their position, and hidden or empty ones show "".
    const Case cases[] = {
        {"a message never seen is asked for", {{"3o", {"2", "5", "1", "3", "4"}}}, {"updatenpcconv 42 1"}, "", design},
        {"its text shows it, $player twice",
         {text("2", "1", "4", "Hello $player, yes $player. Not $Player.", {"Sure", "?Quest line", "Bye", ""})},
         {},
         "Hello Mira, yes Mira. Not $Player.",
         {"1. Sure", "", "3. Bye", "", ""}},
        {"the current copy shows without a request",
         {{"6i", {}}, {"3n", {"42", "0"}}, {"3o", {"2", "5", "1", "3", "4"}}},
         {},
         "Hello Mira, yes Mira. Not $Player.",
         {"1. Sure", "", "3. Bye", "", ""}},
        {"an older revision is asked for",
         {{"3o", {"2", "5", "1", "3", "5"}}},
         {"updatenpcconv 42 1"},
         "Hello Mira, yes Mira. Not $Player.",
         {"1. Sure", "", "3. Bye", "", ""}},
        {"a never-seen message at revision 0 shows empty", {{"3o", {"2", "5", "4", "3", "0"}}}, {}, " ", none},
        {"a message above the list is asked for",
         {{"3o", {"2", "3", "7", "3", "0"}}},
         {"updatenpcconv 42 7"},
         " ",
         none},
    };
    for (const Case& c : cases) {
        run(c.steps);
        // Each case expects only its own requests, so sent() gives what was sent since the
        // previous call.
        EXPECT_EQ(sent(), c.requests) << c.what;
        if (c.statement.empty()) {
            EXPECT_TRUE(g.picNpcConvo->isHidden()) << c.what;
        } else {
            EXPECT_FALSE(g.picNpcConvo->isHidden()) << c.what;
            EXPECT_TRUE(ConvOpen) << c.what;
            // A lone space in the table stands for a box shown with an empty statement; "" means
            // the box is hidden.
            EXPECT_EQ(textOf(g.lblNpcMsg), c.statement == " " ? "" : c.statement) << c.what;
        }
        EXPECT_EQ(replies(), c.replies) << c.what;
    }
    EXPECT_EQ(ConvNpcSlot, 3) << "the speaker's map slot, for the portrait";

    // "5v" for 3 after 5 ends the list at 3: message 5's copy is gone and asked for again.
    run({text("2", "5", "8", "Five"), text("2", "3", "2", "Three")});
    EXPECT_EQ(textOf(g.lblNpcMsg), "Three");
    // last() gives the highest message held; the "5v" for message 3 brought it down from 5.
    EXPECT_EQ(ConvCache[2].Msgs.last(), 3);
    run({{"3o", {"2", "5", "5", "3", "8"}}});
    EXPECT_EQ(sent(), std::vector<std::string>{"updatenpcconv 42 5"});
    // "5y" goes on to the chosen answer's target, asking when the cache does not hold it.
    ConvReplyTarget = 1;
    deliver("5y");
    EXPECT_EQ(textOf(g.lblNpcMsg), "Hello Mira, yes Mira. Not $Player.");
    // Target 9 was never stored, so "5y" asks for it.
    ConvReplyTarget = 9;
    deliver("5y");
    EXPECT_EQ(sent(), std::vector<std::string>{"updatenpcconv 42 9"});
    // "6i" ends the talk: the box hides, ConvOpen clears and the NPC number goes back to 0.
    deliver("6i");
    EXPECT_TRUE(g.picNpcConvo->isHidden());
    EXPECT_FALSE(ConvOpen);
    EXPECT_EQ(TalkNpcNum, 0);
}

// A conversation above 65535 or below 0, and a message index or second number above 255, are
// dropped before anything is stored or asked for.
TEST_F(PanelMessagesTest, ConversationNumbersAboveTheCapsAreDroppedWithoutMemory)
{
    const std::vector<Step> beyond = {
        {"3o", {"65536", "5", "1", "3", "0"}}, {"3o", {"2", "256", "1", "3", "0"}}, {"3o", {"2", "5", "256", "3", "0"}},
        {"3o", {"-1", "5", "1", "3", "0"}},    text("65536", "1", "1", "Far"),      text("2", "256", "1", "Far"),
        text("2147483647", "1", "1", "Far"),
    };
    run(beyond);
    // last() stays 0: the rejected numbers leave no entry, not even an empty one.
    EXPECT_EQ(ConvCache.last(), 0);
    EXPECT_EQ(ConvCache.storedCount(), 0u);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(game().picNpcConvo->isHidden());

    // The largest numbers allowed take one entry and one copy, not a table of them.
    run({text("65535", "255", "1", "Last")});
    EXPECT_EQ(ConvCache.last(), 65535);
    EXPECT_EQ(ConvCache.storedCount(), 1u);
    EXPECT_EQ(ConvCache[65535].Msgs.storedCount(), 1u);
    EXPECT_TRUE(game().picNpcConvo->isHidden()) << "messages above 25 are stored only";
    // The copy at revision 1 is held, so this "3o" shows it without a request.
    run({{"3o", {"65535", "255", "255", "3", "1"}}});
    EXPECT_EQ(textOf(game().lblNpcMsg), "Last");
}

TEST_F(PanelMessagesTest, TheConversationCacheKeepsToItsBudgetAndAsksAgainForEvictedCopies)
{
    AssignPlayerName(MyIndex, "Mira");
    deliver("3n", {"42", "0"});
    // ConvCopyBytes is what each copy counts for, so this budget holds exactly three copies.
    SetConvCacheBudget(3 * ConvCopyBytes);
    // Messages above 25 are stored only, so nothing shows while the cache fills.
    run({text("1", "30", "1", "One"), text("2", "30", "1", "Two"), text("3", "30", "1", "Three")});
    EXPECT_EQ(ConvCacheBytes(), 3 * ConvCopyBytes);
    // Storing a fourth copy evicts the one stored longest ago; storing over a copy makes it the
    // newest again.
    run({text("4", "30", "1", "Four")});  // conversation 1's copy, the oldest, makes room
    run({text("2", "30", "2", "Two 2")}); // a replaced copy becomes the newest ...
    run({text("5", "30", "1", "Five")});  // ... so 3 goes next, not 2
    EXPECT_EQ(ConvCacheBytes(), 3 * ConvCopyBytes);
    const struct {
        const char* conversation;
        const char* revision;
        std::vector<std::string> requests;
        const char* shown;
    } cases[] = {
        {"1", "1", {"updatenpcconv 42 30"}, nullptr}, // evicted: asked for as a copy never stored
        {"3", "1", {"updatenpcconv 42 30"}, nullptr},
        {"1", "0", {}, ""}, // ... and at revision 0 it shows empty, as a message never stored does
        {"2", "2", {}, "Two 2"},
        {"4", "1", {}, "Four"},
        {"5", "1", {}, "Five"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.conversation) + " at " + c.revision);
        // The box is hidden before each "3o", so a shown box in the check comes from this case.
        game().picNpcConvo->hide();
        run({{"3o", {c.conversation, "30", "30", "3", c.revision}}});
        EXPECT_EQ(sent(), c.requests);
        if (c.shown) {
            EXPECT_EQ(textOf(game().lblNpcMsg), c.shown);
        }
    }
    // The budget is put back so the tests that follow run with the usual one.
    SetConvCacheBudget(ConvCacheBudget);
}

// Three floods: one copy in each of 65536 conversations, 255 copies in each of 200, and 255 in
// one. The counted bytes must stay within ConvCacheBudget and equal the copies held times
// ConvCopyBytes.
TEST_F(PanelMessagesTest, AFloodOfConversationCopiesStaysWithinSixtyFourMegabytes)
{
    const struct {
        int conversations, messagesEach;
    } floods[] = {{65536, 1}, {200, 255}, {1, 255}};
    for (const auto& flood : floods) {
        SCOPED_TRACE(flood.conversations);
        // Each flood starts from an empty cache, so an earlier flood's copies are not counted.
        ResetConvCache();
        for (int c = 0; c < flood.conversations; ++c)
            for (int m = 1; m <= flood.messagesEach; ++m)
                StoreConvMessage(c, m).Num = 1; // each later message of a conversation ends its list there
        EXPECT_LE(ConvCacheBytes(), ConvCacheBudget);
        std::size_t copies = 0;
        // Conversations run from 0 to last() inclusive, because the flood stores into conversation
        // 0 as well.
        for (int c = 0; c <= ConvCache.last(); ++c)
            copies += ConvCache[c].Msgs.storedCount();
        EXPECT_EQ(copies * ConvCopyBytes, ConvCacheBytes()) << "the count follows what is held";
    }
    // The cache is emptied again so later tests do not start with the flood's copies.
    ResetConvCache();
}

} // namespace
} // namespace velmora::test
