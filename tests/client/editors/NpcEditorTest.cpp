// The NPC editor from "0k" to "SAVENPC" and back, its checks at their bounds, the calculation, the previews of
// small and large sprites, and the map list ("3p") it asks for with its warp requests.
#include "client/editors/content/frmNpcEditor.h"
#include "client/editors/content/frmQuestProgress.h"
#include "client/net/modStaffRequests.h"
#include "client/records/LoginRecords.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/editors/EditorFixture.h"
#include "tests/support/ContentEditMessages.h"
#include "tests/support/ScriptedDialogs.h"

#include <QTimer>

namespace velmora::test {
namespace {

// Tests the NPC editor form end to end: each test opens an NPC by putting a record in Npcs, asking
// the client to save it, turning the recorded SAVENPC fields into the "0k" edit message and
// delivering that to the form. The tests then drive the form's controls and check what Ok sends or
// refuses, what the previews draw and how the map list answers "3p". The fixture seeds the sprite
// count, three items and a quest name so drop labels and the quest prompt have data. Two tests
// compare recorded requests against golden files.
class NpcEditorTest : public EditorTest {
public:
    void SetUp() override
    {
        EditorTest::SetUp();
        SpriteCount = 120;
        // Item 5 is used below as a drop with an amount, item 8 as a drop whose amount bar hides,
        // and item 6 as a potion drop.
        define(5, "Gold", 12);
        define(6, "Potion", 5);
        define(8, "Sword", 1);
        Quests[3].Name = "Rats";
    }

    // Every test reaches the one editor form through the platform's form registry rather than
    // holding its own instance.
    static frmNpcEditor& npcEditor() { return platform::forms::get<frmNpcEditor>(); }

    // A hostile NPC that passes every check.
    static NpcRecord hostile()
    {
        NpcRecord r;
        r.Name = "Rat";
        r.AttackSay = "Squeak";
        r.Sprite = 4;
        r.SpawnTime = 30;
        r.Range = 3;
        r.Str = 10;
        r.Def = 5;
        r.StartHP = "50";
        r.ExpGiven = "100";
        r.PoisonChance = 0;
        r.ClassAttack.recreate(ClassCount, 255);
        return r;
    }

    // Npcs(n) as the server sends it for editing, built from the save it answers.
    std::vector<std::string> definitionOf(std::int32_t n)
    {
        // Saving first sends the record through the client's real encoding, so the "0k" fields
        // match what a save produced; with no SAVENPC reply the fields are empty.
        SendSaveNpc(n);
        const auto save = server_.waitForMessage("SAVENPC");
        return save ? npcForEditingFromSave(save->fields) : std::vector<std::string>{};
    }

    // The record sits in Npcs[n] only long enough to be saved, then is cleared, so whatever the
    // form and later saves show came from the delivered "0k" fields and not from leftover state.
    void open(std::int32_t n, const NpcRecord& r)
    {
        Npcs[n] = r;
        const auto fields = definitionOf(n);
        Npcs[n] = NpcRecord{};
        deliver("0k", fields);
    }
};

TEST_F(NpcEditorTest, APersonsEditsGoOutInOrderAndComeBackUnchanged)
{
    NpcRecord r = hostile();
    r.Spell[1].Chance = 0; // shows as 1 and is saved as 1
    open(7, r);
    frmNpcEditor& e = npcEditor();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.Caption(), QStringLiteral("NPC Editor (NPC #7)"));
    EXPECT_EQ(e.txtSpellChance[0]->Text(), QStringLiteral("1"));

    e.txtName->setText(QStringLiteral("Giant Rat"));
    // Switching to large sprites makes the bar's maximum LargeSpriteCap and leaves the chosen 90
    // at the cap; switching back restores SpriteCount as the maximum.
    e.scrlSprite->setValue(90);
    e.optSize[1]->click();
    EXPECT_EQ(e.scrlSprite->maximum(), LargeSpriteCap);
    EXPECT_EQ(e.scrlSprite->value(), LargeSpriteCap);
    e.optSize[0]->click();
    EXPECT_EQ(e.scrlSprite->maximum(), SpriteCount);
    e.optSize[1]->click();
    // List index 4 is a behavior that shows the hostile picture and hides the friendly one.
    e.cmbBehavior->setListIndex(4);
    EXPECT_TRUE(e.picHostile->isVisibleTo(&e));
    EXPECT_FALSE(e.picFriendly->isVisibleTo(&e));
    // Two drops: gold with an amount, and a sword whose amount bar hides.
    e.chkItem[0]->click();
    e.txtChance[0]->setText(QStringLiteral("4"));
    e.scrlNum[0]->setValue(5);
    EXPECT_EQ(e.scrlValue[0]->maximum(), 32767);
    e.scrlValue[0]->setValue(250);
    e.chkItem[2]->click();
    e.txtChance[2]->setText(QStringLiteral("0"));
    e.scrlNum[2]->setValue(8);
    EXPECT_FALSE(e.scrlValue[2]->isVisibleTo(&e));
    EXPECT_EQ(textOf(e.lblItemName[2]), "Sword");
    // The quest button opens the progress dialog, so the answer is queued on a zero timer and runs
    // once the dialog's event loop starts: quest 3, level 2, then Ok.
    QTimer::singleShot(0, [] {
        frmQuestProgress& p = platform::forms::get<frmQuestProgress>();
        p.scrlQuestProg->setValue(3);
        p.scrlQuestProgLevel->setValue(2);
        p.cmdOk->click();
    });
    e.cmdQuest[2]->click();
    EXPECT_EQ(e.cmdQuest[2]->text(), QStringLiteral("Quest: yes"));
    e.chkCastsSpells->click();
    EXPECT_TRUE(e.cmbSpell[0]->isEnabled());
    e.cmbSpell[1]->setListIndex(4);
    e.txtSpellChance[1]->setText(QStringLiteral("20"));
    e.txtSpellDist[1]->setText(QStringLiteral("2"));
    e.chkClass->click();
    e.lstClasses->setSelected(2, true);
    // Auto-grab is turned on once, while dead body is toggled twice and ends unchecked.
    e.mnuAutoGrab->Click();
    e.mnuDeadBody->Click();
    e.mnuDeadBody->Click();
    EXPECT_TRUE(e.mnuAutoGrab->Checked());
    EXPECT_FALSE(e.mnuDeadBody->Checked());

    // The save is recorded under a label for the golden file and also read back from the server to
    // check the record it left.
    std::string golden = requestGoldenEntry(server_, "save NPC 7 after a person's edits", [&e] { e.cmdOk->click(); });
    const auto saved = server_.waitForMessage("SAVENPC");
    ASSERT_TRUE(saved);
    EXPECT_FALSE(NpcEditMode);
    // The quest chosen on the third drop button lands in Drop[3], so Drop is numbered from 1 while
    // the controls are numbered from 0.
    EXPECT_EQ(Npcs[7].Drop[3].Quest, 3);
    EXPECT_EQ(Npcs[7].Drop[3].QuestLevel, 2);

    // The server answers the next edit request with what it received: Ok unchanged sends the same bytes.
    deliver("0k", npcForEditingFromSave(saved->fields));
    golden += requestGoldenEntry(server_, "save NPC 7 again unchanged", [] { npcEditor().cmdOk->click(); });
    const auto again = server_.waitForMessage("SAVENPC");
    ASSERT_TRUE(again);
    // Equal fields mean the edit message and the save carry each value without loss.
    EXPECT_EQ(again->fields, saved->fields);
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/editors/golden/npc_editor_saves.txt"), golden));
}

// The record holds values outside the controls' ranges: a sprite past SpriteCount, an unknown
// behavior, negative strength, and an amount too large for a potion.
TEST_F(NpcEditorTest, ValuesTheControlsCannotShowGoBackUnchanged)
{
    NpcRecord r = hostile();
    r.Sprite = 500; // above SpriteCount
    r.Behavior = 9;
    r.Str = -3;
    r.VisTime = 7;
    r.NoAggroItem = 2500;
    r.Drop[1] = {10, 6, 100, 0, 0}; // an amount above 32 for a potion
    open(9, r);
    // The snapshot is the record as the "0k" message filled it, and pressing Ok without edits must
    // write it back identically.
    const NpcRecord before = Npcs[9];
    npcEditor().cmdOk->click();
    EXPECT_EQ(Npcs[9], before);
}

// One row of the bounds table: a label for the trace, the edit applied to the open form, and the
// refusal expected.
struct Check {
    const char* name;
    std::function<void(frmNpcEditor&)> set;
    const char* refusal; // "" passes
};

TEST_F(NpcEditorTest, OkChecksEachNumberAtItsBounds)
{
    // Most numbers come in pairs, one accepted at the bound and the next refused just past it.
    const std::vector<Check> table{
        {"start HP at its bound", [](frmNpcEditor& e) { e.lblStartHP->setText(QStringLiteral("1073678409")); }, ""},
        {"start HP past its bound", [](frmNpcEditor& e) { e.lblStartHP->setText(QStringLiteral("1073678410")); },
         "Invalid Start HP!"},
        {"start HP of many digits",
         [](frmNpcEditor& e) { e.lblStartHP->setText(QStringLiteral("000000000000000000000012")); }, ""},
        {"start HP 0", [](frmNpcEditor& e) { e.lblStartHP->setText(QStringLiteral("000")); }, "Invalid Start HP!"},
        {"experience at its bound", [](frmNpcEditor& e) { e.lblExpGiven->setText(QStringLiteral("2147366918")); }, ""},
        {"experience past its bound",
         [](frmNpcEditor& e) { e.lblExpGiven->setText(QStringLiteral("2147366919")); }, "Invalid Exp Given!"},
        {"a friendly NPC needs neither",
         [](frmNpcEditor& e) {
             // A friendly NPC passes with start HP 0 and experience empty, since neither is
             // checked for it.
             e.cmbBehavior->setListIndex(2);
             e.lblStartHP->setText(QStringLiteral("0"));
             e.lblExpGiven->setText(QString());
         },
         ""},
        {"a shop keeper neither",
         [](frmNpcEditor& e) {
             e.cmbBehavior->setListIndex(3);
             e.lblStartHP->setText(QString());
         },
         ""},
        {"an empty start HP box", [](frmNpcEditor& e) { e.lblStartHP->setText(QString()); }, "Invalid Start HP!"},
        {"the poison box before all", [](frmNpcEditor& e) {
             // The poison box is checked before start HP, so its message wins even though start HP
             // is also empty.
             e.txtPoisonChance->setText(QStringLiteral("32768"));
             e.lblStartHP->setText(QString());
         },
         "Invalid Poison Chance!"},
        {"a poison box holding no number", [](frmNpcEditor& e) { e.txtPoisonChance->setText(QStringLiteral("x")); },
         "Invalid Poison Chance!"},
        {"a drop chance of 0 passes", [](frmNpcEditor& e) { e.txtChance[4]->setText(QStringLiteral("0")); }, ""},
        {"a drop chance past its bound, unchecked slot too",
         [](frmNpcEditor& e) { e.txtChance[2]->setText(QStringLiteral("2147366919")); },
         "Invalid Drop Chance for item 3!"},
        {"an empty drop chance", [](frmNpcEditor& e) { e.txtChance[0]->setText(QString()); },
         "Invalid Drop Chance for item 1!"},
        {"a spell chance of 0 while casting",
         [](frmNpcEditor& e) {
             // Setting the box to 1 turns spell casting on without a click; only then do the spell
             // boxes count.
             e.chkCastsSpells->setValue(1);
             e.txtSpellChance[0]->setText(QStringLiteral("0"));
         },
         "Invalid Spell Chance for slot 1!"},
        {"a spell chance past 16 bits", [](frmNpcEditor& e) {
             e.chkCastsSpells->setValue(1);
             e.txtSpellChance[3]->setText(QStringLiteral("32768"));
         },
         "Invalid Spell Chance for slot 4!"},
        {"a spell distance past a byte",
         [](frmNpcEditor& e) {
             e.chkCastsSpells->setValue(1);
             e.txtSpellDist[1]->setText(QStringLiteral("256"));
         },
         "Invalid Spell Distance for slot 2!"},
        {"spell boxes do not count while not casting",
         [](frmNpcEditor& e) { e.txtSpellDist[1]->setText(QStringLiteral("256")); }, ""},
        {"a spawn time past 32 bits", [](frmNpcEditor& e) { e.txtSpawnTime->setText(QStringLiteral("2147483648")); },
         "Invalid Spawn Time!"},
        {"a spawn time at 32 bits", [](frmNpcEditor& e) { e.txtSpawnTime->setText(QStringLiteral("-2147483648")); },
         ""},
    };
    // Each row reopens NPC 3 from the passing hostile record, so a case changes only what its
    // lambda sets; NpcEditorRefusal returns the message Ok would show, or empty text when the form
    // passes.
    for (const Check& c : table) {
        SCOPED_TRACE(c.name);
        open(3, hostile());
        c.set(npcEditor());
        EXPECT_EQ(NpcEditorRefusal(npcEditor()).toStdString(), c.refusal);
    }
    // Through Ok: the warning, the window stays and nothing is sent.
    open(3, hostile());
    npcEditor().lblExpGiven->setText(QStringLiteral("2147366919"));
    {
        // While in scope the scripted dialogs expect exactly this warning and answer it with Ok.
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Invalid Exp Given!"), QStringLiteral("Velmora"), platform::MsgResult::Ok);
        npcEditor().cmdOk->click();
    }
    EXPECT_TRUE(npcEditor().isVisible());
    // A refused Ok sends nothing and keeps the editor open.
    EXPECT_TRUE(sent().empty());
}

TEST_F(NpcEditorTest, CalculateMultipliesStrengthAndDefenceAsDigitTexts)
{
    open(3, hostile());
    frmNpcEditor& e = npcEditor();
    e.scrlSTR->setValue(10);
    e.scrlDEF->setValue(5);
    e.cmdAutoCalc->click();
    // Strength 10 and defence 5 give start HP "050" and experience "100", kept as digit text,
    // leading zero included.
    EXPECT_EQ(e.lblStartHP->Text(), QStringLiteral("050"));
    EXPECT_EQ(e.lblExpGiven->Text(), QStringLiteral("100"));
    e.scrlSTR->setValue(0);
    e.cmdAutoCalc->click();
    // Strength 0 gives "0", which the check refuses like any zero start HP.
    EXPECT_EQ(e.lblStartHP->Text(), QStringLiteral("0"));
    EXPECT_EQ(NpcEditorRefusal(e), QStringLiteral("Invalid Start HP!"));
    // The boxes take digits only from the keyboard.
    e.lblStartHP->setText(QString());
    // Typed keys pass through the box's filter: the letter and the minus are dropped, so "1a2-3"
    // leaves "123".
    QTest::keyClicks(e.lblStartHP, QStringLiteral("1a2-3"));
    EXPECT_EQ(e.lblStartHP->Text(), QStringLiteral("123"));
}

TEST_F(NpcEditorTest, PreviewsCopyTheFirstAndLastRowsAndNothingPastTheSheet)
{
    // The large sheet is loaded here from its graphics pack; if it fails to load, the empty
    // surface fails the height assertion below.
    frmGFX.picBigSprites = ReadGraphicsPackFile(folder_.file(GraphicsPackFile(PackBigSprites)).string())
                               .value_or(platform::draw::Surface());
    const QImage small = frmGFX.picSprites.image();
    const QImage big = frmGFX.picBigSprites.image();
    ASSERT_GE(small.height(), 64);
    ASSERT_GE(big.height(), 128);
    struct Row {
        bool large;
        int sprite;
        bool drawn;
    };
    // Small sprites are 32-pixel rows and large ones 64-pixel rows; a 64-pixel small sheet gives
    // lastSmall 1.
    const int lastSmall = small.height() / 32 - 1;
    const int lastBig = big.height() / 64 - 1;
    // With SpriteCount one past the last row, sprite lastSmall + 1 is the number SpriteCount
    // itself and lies past the sheet's end.
    SpriteCount = static_cast<std::int16_t>(lastSmall + 1);
    for (const Row& row : {Row{false, 0, true}, Row{false, lastSmall, true}, Row{false, lastSmall + 1, false},
                           Row{true, 0, true}, Row{true, lastBig, true}}) {
        SCOPED_TRACE(std::to_string(row.sprite) + (row.large ? " large" : " small"));
        NpcRecord r = hostile();
        r.Size = row.large ? 1 : 0;
        r.Sprite = static_cast<std::int16_t>(row.sprite);
        open(3, r);
        frmNpcEditor& e = npcEditor();
        // Both boxes are cleared so a frame drawn for an earlier row cannot pass for this one.
        e.picSprite->Cls();
        e.picDSprite->Cls();
        DrawNpcEditorSprite();
        const QImage& sheet = row.large ? big : small;
        const int cell = row.large ? 64 : 32;
        // A small sprite is drawn 16 pixels into its box, a large one at the corner.
        const int at = row.large ? 0 : 16;
        // The standing frame is column 3 of the row (96 = 3 × 32, 192 = 3 × 64), the death frame
        // column 12 (384 = 12 × 32, 768 = 12 × 64).
        const QImage standing = sheet.copy(row.large ? 192 : 96, cell * row.sprite, cell, cell);
        const QImage death = sheet.copy(row.large ? 768 : 384, cell * row.sprite, cell, cell);
        const QImage shown = e.picSprite->image().copy(at, at, cell, cell).convertToFormat(standing.format());
        const QImage shownDeath = e.picDSprite->image().copy(at, at, cell, cell).convertToFormat(death.format());
        if (row.drawn) {
            EXPECT_EQ(shown, standing);
            EXPECT_EQ(shownDeath, death);
        } else {
            // Nothing drawn means the whole box keeps the single colour of its corner pixel.
            QImage blank = e.picSprite->image();
            blank.fill(e.picSprite->image().pixel(0, 0));
            EXPECT_EQ(e.picSprite->image(), blank);
        }
    }
}

TEST_F(NpcEditorTest, TheMapListShowsNumberAndNameAndWarpsToEachChosenMap)
{
    MapCount = 50;
    // The warp map table is recreated for the 50 maps before any reply arrives.
    IndexWarpMaps.recreate(MapCount, MapCountCap);
    open(7, hostile());
    npcEditor().mnuListMaps->Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"mapnpcsearch 7"}));
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        bool shown;
    };
    // Each malformed reply (a count above MapCount 50, a negative count, fewer pairs than the
    // count, a map number past 16 bits) neither shows the list nor arms a warp.
    for (const Case& c : {Case{"count above MapCount", {"51"}, false}, Case{"negative count", {"-1"}, false},
                          Case{"a pair missing", {"2", "Town", "12"}, false},
                          Case{"a number past 16 bits", {"1", "Town", "70000"}, false}}) {
        SCOPED_TRACE(c.name);
        deliver("3p", c.fields);
        EXPECT_FALSE(platform::forms::isLoaded<frmIndex>() && platform::forms::get<frmIndex>().isVisible());
        EXPECT_FALSE(IndexWarpToMap);
    }
    // Pairs come as name then number; "012" is read as map 12.
    deliver("3p", {"2", "Town", "012", "Cave", "40"});
    frmIndex& list = platform::forms::get<frmIndex>();
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.parentWidget(), &npcEditor()) << "owned by the NPC editor";
    EXPECT_EQ(list.lstIndex->List(0), QStringLiteral("12: Town"));
    EXPECT_EQ(list.lstIndex->List(1), QStringLiteral("40: Cave"));
    EXPECT_EQ(list.lstIndex->ListIndex(), 0);
    // Warp targets are stored from index 1, so the second listed map is at index 2.
    EXPECT_EQ(IndexWarpMaps[2], 40);
    // Each Ok sends a warp request for the selected map and leaves the list open for another
    // choice.
    std::string golden = requestGoldenEntry(server_, "warp to the first map", [&list] { list.cmdOk->click(); });
    list.lstIndex->setListIndex(1);
    golden += requestGoldenEntry(server_, "warp to the second map", [&list] { list.cmdOk->click(); });
    EXPECT_TRUE(list.isVisible()) << "the list stays open";
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/editors/golden/warp_requests.txt"), golden));
    // Cancel clears both the warp flag and the kind of list shown.
    list.cmdCancel->click();
    EXPECT_FALSE(IndexWarpToMap);
    EXPECT_EQ(IndexListKind, IndexKind::None);
}

} // namespace
} // namespace velmora::test
