// The index list, the item deletion dialog and the debug window, and the shared layout check on every editor
// window in each of its states.
#include "client/admin/frmDebug.h"
#include "client/editors/content/frmNPCScripting.h"
#include "client/editors/content/frmNpcEditor.h"
#include "client/editors/content/frmQuestEditor.h"
#include "client/editors/content/frmQuestProgress.h"
#include "client/net/modClientTCP.h"
#include "tests/client/editors/EditorFixture.h"
#include "platform/ui/Twips.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLabel>

namespace velmora::test {
namespace {

class EditorWindowsTest : public EditorTest {
public:
    static frmIndex& index() { return platform::forms::get<frmIndex>(); }
    // With VELMORA_LOOK_DIR set, a picture of the window as shown, for a person to look at.
    static void look(QWidget* window, const QString& name)
    {
        const QString dir = qEnvironmentVariable("VELMORA_LOOK_DIR");
        if (dir.isEmpty())
            return;
        window->show();
        QCoreApplication::processEvents();
        window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    static void confirmErase(ScriptedDialogs& dialogs, platform::MsgResult answer)
    {
        dialogs.expectMessage(
            QStringLiteral("This will clear the currently selected entry and can not be undone, are you sure?"),
            QStringLiteral("Velmora"), answer);
    }
};

TEST_F(EditorWindowsTest, ItemCategoriesListTheirItemsAndOkRequestsTheChosenOne)
{
    define(3, "Sword", 1);
    define(8, "Dagger", 1);
    define(9, "Potion", 5);
    define(10, "Staff", 26);
    define(11, "Net", 28);
    define(12, "Rock", 0);
    deliver("0b");
    EXPECT_EQ(index().lstIndex->ListCount(), ItemCategoryCount);
    EXPECT_EQ(index().lstIndex->List(16), QStringLiteral("Other"));
    EXPECT_EQ(index().lstIndex->ListIndex(), 0);
    EXPECT_FALSE(index().cmdDelete->isEnabled());
    struct Category {
        int line;
        std::vector<QString> lines;
    };
    const std::vector<Category> table{
        {1, {"3: Sword", "8: Dagger"}},
        {6, {"9: Potion"}},
        {15, {"11: Net"}},
        {2, {"10: Staff"}},
        {7, {}},
    };
    for (const Category& row : table) {
        deliver("0b");
        index().lstIndex->setListIndex(row.line);
        index().cmdOk_Click();
        std::vector<QString> lines;
        for (int i = 0; i < index().lstIndex->ListCount(); ++i)
            lines.push_back(index().lstIndex->List(i));
        EXPECT_EQ(lines, row.lines) << row.line;
        EXPECT_EQ(IndexListKind, IndexKind::Items);
        EXPECT_TRUE(ItemEditMode);
        EXPECT_FALSE(ItemCategoryMode);
    }
    // An empty category: nothing selected, Ok does nothing.
    index().cmdOk_Click();
    EXPECT_TRUE(index().isVisible());
    // "Other" lists the items no other category takes; "All Items" every item, position n holding item n.
    deliver("0b");
    index().lstIndex->setListIndex(16);
    index().cmdOk_Click();
    EXPECT_EQ(index().lstIndex->List(0), QStringLiteral("1: "));
    EXPECT_EQ(index().lstIndex->ListCount(), ItemCount - 6 + 1); // item 12 has type 0 and counts as other
    deliver("0b");
    index().cmdOk_Click();
    EXPECT_EQ(index().lstIndex->ListCount(), ItemCount);
    EXPECT_TRUE(index().cmdDelete->isEnabled());
    index().lstIndex->setListIndex(7);
    index().cmdOk_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"EDITITEM 8"});
    EXPECT_FALSE(platform::forms::isLoaded<frmIndex>() && index().isVisible());

    me().Access = 4;
    deliver("0b");
    index().cmdOk_Click();
    EXPECT_FALSE(index().cmdDelete->isEnabled());
}

// The list acts only on the kind it shows: a flag another kind left on never adds its request.
TEST_F(EditorWindowsTest, OkAndEraseActOnlyOnTheKindShown)
{
    ScriptedDialogs dialogs;
    deliver("0g");
    EXPECT_EQ(index().lstIndex->List(6), QStringLiteral("7: Guard"));
    index().lstIndex->setListIndex(6);
    index().cmdOk_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"EDITNPC 7"});
    EXPECT_TRUE(NpcEditMode); // until the NPC editor closes

    deliver("7x");
    index().lstIndex->setListIndex(1);
    confirmErase(dialogs, platform::MsgResult::Ok);
    index().cmdDelete_Click(); // viruses have no delete request
    index().cmdOk_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"EDITVIRUS 2"});

    deliver("0g");
    index().lstIndex->setListIndex(6);
    confirmErase(dialogs, platform::MsgResult::Cancel);
    index().cmdDelete_Click();
    confirmErase(dialogs, platform::MsgResult::Ok);
    index().cmdDelete_Click();
    EXPECT_EQ(index().lstIndex->List(6), QString());
    EXPECT_TRUE(index().isVisible());
    index().cmdOk_Click(); // the blanked line still edits its entry
    EXPECT_EQ(sent(), (std::vector<std::string>{"DELNPC 7", "EDITNPC 7"}));

    // Without a selected line Ok and Erase do nothing; Cancel switches every mode off.
    deliver("0g");
    index().lstIndex->setListIndex(-1);
    index().cmdOk_Click();
    index().cmdDelete_Click();
    EXPECT_TRUE(sent().empty());
    index().cmdCancel_Click();
    EXPECT_FALSE(NpcEditMode || VirusEditMode || ItemEditMode || ItemCategoryMode);
    EXPECT_EQ(IndexListKind, IndexKind::None);
    EXPECT_EQ(dialogs.pending(), 0u);
}

// Every kind's Ok opens its own editor for the chosen entry and Erase clears it with the kind's own request;
// kinds without an erase request send nothing on Erase.
TEST_F(EditorWindowsTest, EachKindAsksForItsOwnRecordOnOkAndErase)
{
    struct Case {
        IndexKind kind;
        const char* ok;
        const char* erase; // "" when Erase sends nothing
    };
    const Case cases[] = {
        {IndexKind::Npcs, "EDITNPC 2", "DELNPC 2"},
        {IndexKind::Viruses, "EDITVIRUS 2", ""},
        {IndexKind::Shops, "EDITSHOP 2", "DELSHOP 2"},
        {IndexKind::Spells, "EDITSPELL 2", "DELSPELL 2"},
        {IndexKind::Quests, "EDITQUEST 2", "DELQUEST 2"},
        {IndexKind::WeatherGroups, "EDITWEATHER 2", "DELWEATHER 2"},
        {IndexKind::CaptureAreas, "EDITGCA 2", "DELGCA 2"},
        {IndexKind::MusicAreas, "EDITMUSIC 2", ""},
        {IndexKind::PetTypes, "EDITPET 2", "DELPET 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ok);
        ScriptedDialogs dialogs;
        ShowIndexList(c.kind, 3, [](int n) { return "Entry " + std::to_string(n); });
        index().lstIndex->setListIndex(1);
        confirmErase(dialogs, platform::MsgResult::Ok);
        index().cmdDelete_Click();
        const std::vector<std::string> erased = sent();
        EXPECT_EQ(erased, *c.erase ? std::vector<std::string>{c.erase} : std::vector<std::string>{});
        index().cmdOk_Click();
        EXPECT_EQ(sent(), std::vector<std::string>{c.ok});
        EXPECT_EQ(dialogs.pending(), 0u);
        ClearIndexModes();
    }
}

TEST_F(EditorWindowsTest, ItemEraseOpensTheDeletionDialogWhichSendsDelItem)
{
    ScriptedDialogs dialogs;
    define(12, "Sword", 1);
    deliver("0b");
    index().lstIndex->setListIndex(1);
    index().cmdOk_Click();
    confirmErase(dialogs, platform::MsgResult::Ok);
    index().cmdDelete_Click();
    EXPECT_FALSE(ItemEditMode);
    auto& dialog = platform::forms::get<frmDeleteItem>();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.txtItemName->Text(), QStringLiteral("Sword"));
    dialog.chkPlayerSpells->setValue(0);
    dialog.chkMapSpawns->setValue(0);
    dialog.cmdOk_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"DELITEM 12 1 1 0 1 1 0"});

    struct Refused {
        std::int32_t item;
    };
    for (const Refused& row : {Refused{0}, Refused{2001}}) {
        auto& again = platform::forms::get<frmDeleteItem>();
        again.SetItem(row.item);
        EXPECT_EQ(again.txtItemName->Text(), QStringLiteral("*Error, try again.*"));
        EXPECT_FALSE(again.cmdOk->isEnabled());
        again.cmdCancel_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Every opening starts with all six boxes checked.
    auto& fresh = platform::forms::get<frmDeleteItem>();
    fresh.SetItem(12);
    fresh.cmdOk_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"DELITEM 12 1 1 1 1 1 1"});
}

TEST_F(EditorWindowsTest, DebugWindowReadsCountersEveryHalfSecondAndListsPlayerSlots)
{
    auto& debug = platform::forms::get<frmDebug>();
    ASSERT_TRUE(debug.txtDebug.exists(22));
    const QRect first = platform::geometryTw(debug.txtDebug.find(0));
    const QRect second = platform::geometryTw(debug.txtDebug.find(1));
    // 5 twips to the right of the box before, as whole pixels place it.
    EXPECT_EQ(second.x(), platform::toTwips(platform::tw(first.x() + first.width() + 5)));
    EXPECT_EQ(debug.txtDebug.find(22)->ToolTipText(), QStringLiteral("22"));
    clock_.advance(499);
    debug.tmrDebug_Timer();
    EXPECT_EQ(debug.txtDebug.find(0)->Text(), QString());
    clock_.advance(1001); // a late tick catches up
    debug.tmrDebug_Timer();
    EXPECT_EQ(debug.txtDebug.find(22)->Text(), QStringLiteral("0\r\n0\r\n0"));
    clock_.advance(3'600'000); // a long stall: each box keeps its last 1,000 lines
    debug.tmrDebug_Timer();
    EXPECT_EQ(debug.txtDebug.find(5)->blockCount(), DebugBoxLineCap);

    ASSERT_TRUE(CreatePlayerTable(3, PlayerTableCap));
    MyIndex = 2;
    AssignPlayerName(2, "Mira");
    debug.cmdRefresh_Click();
    EXPECT_EQ(debug.txtDebug2->Text(), QStringLiteral("False\r\nTrue\r\nFalse\r\n"));
}

TEST_F(EditorWindowsTest, EveryEditorWindowPassesTheLayoutCheck)
{
    deliver("0g");
    EXPECT_EQ(layoutFaults(&index()), "");
    look(&index(), QStringLiteral("frmIndex"));
    Items[1].Name = "Sample";
    platform::forms::get<frmDeleteItem>().SetItem(1);
    EXPECT_EQ(layoutFaults(&platform::forms::get<frmDeleteItem>()), "");
    look(&platform::forms::get<frmDeleteItem>(), QStringLiteral("frmDeleteItem"));
    EXPECT_EQ(layoutFaults(&platform::forms::get<frmDebug>()), "");
    look(&platform::forms::get<frmDebug>(), QStringLiteral("frmDebug"));

    Items[5].Name = "Sample";
    deliver("0d", itemForEditing(5, Items[5]));
    frmItemEditor& e = itemEditor();
    LayoutRules rules;
    // "Guild Area Capture" locks these two checked: grey is how a locked box looks.
    rules.faintByDesign = {QStringLiteral("chkCarryOne"), QStringLiteral("chkSoulEnabled")};
    for (int type = 0; type < ItemTypeCount; ++type) {
        e.cmbType->setListIndex(type);
        for (int tab = 0; tab < 4; ++tab) {
            e.tabSpecs->setTab(tab);
            EXPECT_EQ(layoutFaults(&e, rules), "") << "type " << type << " tab " << tab;
            if (tab > 0 && type == 0)
                look(&e, QStringLiteral("frmItemEditor_tab%1").arg(tab));
        }
        e.tabSpecs->setTab(0);
        look(&e, QStringLiteral("frmItemEditor_type%1").arg(type));
        if (type == 19 || type == 21) {
            e.scrlBuffSprite->setValue(3);
            e.tabBuffs->setTab(1);
            EXPECT_EQ(layoutFaults(&e, rules), "") << "buffs page 2";
            look(&e, QStringLiteral("frmItemEditor_buffs2_%1").arg(type));
            e.tabBuffs->setTab(0);
        }
    }
    e.cmdScanShopNpc_Click();
    Npcs[7].Name = std::string(20, 'W');
    deliver("3a", {"0", "7"});
    EXPECT_EQ(layoutFaults(&e, rules), "") << "widened";
    look(&e, QStringLiteral("frmItemEditor_wide"));
}

// The captions left of the item editor's general fields end clear of their controls, in the font they are drawn in.
TEST_F(EditorWindowsTest, ItemEditorCaptionsKeepClearOfTheirControls)
{
    Items[5].Name = "Sample";
    deliver("0d", itemForEditing(5, Items[5]));
    frmItemEditor& e = itemEditor();
    const std::vector<std::pair<const char*, QWidget*>> rows{{"lblName", e.cmbName},
                                                             {"lblPicCaption", e.scrlPic},
                                                             {"lblTypeCaption", e.cmbType},
                                                             {"lblLevelCaption", e.scrlLevel},
                                                             {"lblGuildReqCaption", e.cmbGuildReq}};
    for (const auto& [name, control] : rows) {
        const auto* caption = e.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_TRUE(caption) << name;
        const int textRight = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
        EXPECT_GE(control->x() - textRight, 6) << name << " " << caption->text().toStdString();
    }
}

TEST_F(EditorWindowsTest, TheNpcConversationAndQuestWindowsPassTheLayoutCheck)
{
    Npcs[7].Name = std::string(20, 'W');
    Items[5].Name = std::string(30, 'W');
    OpenNpcEditor(7);
    frmNpcEditor& npc = platform::forms::get<frmNpcEditor>();
    LayoutRules npcRules;
    // The two behaviour panels share one place: only one of them shows at a time.
    npcRules.mayOverlap = {{QStringLiteral("picHostile"), QStringLiteral("picFriendly")}};
    // The amount row of a drop hides for items without an amount; the item name may be cut at its design width.
    npcRules.mayClip = {QStringLiteral("lblItemName")};
    for (int behaviour : {0, 2}) {
        npc.cmbBehavior->setListIndex(behaviour);
        for (int tab = 0; tab < 3; ++tab)
            for (int spawn = 0; spawn < 2; ++spawn) {
                npc.tabMain->setTab(tab);
                npc.tabSpawn->setTab(spawn);
                npc.scrlNum[0]->setValue(tab == 1 ? 5 : 0);
                EXPECT_EQ(layoutFaults(&npc, npcRules), "") << "behaviour " << behaviour << " tabs " << tab << spawn;
                look(&npc, QStringLiteral("frmNpcEditor_%1_%2_%3").arg(behaviour).arg(tab).arg(spawn));
            }
    }

    deliver("0l", {"3", "2", "Greeter", "1", "Hello", "0", "3", "0", "4", "5", "0", "Yes", "0", "0", "0", "", "0", "0",
                   "0", "", "0", "0", "0", "", "0", "0", "0", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                   "0"});
    frmNPCScripting& conv = platform::forms::get<frmNPCScripting>();
    LayoutRules convRules;
    // The follow frames share one place: the shown action chooses which.
    convRules.mayOverlap = {{QStringLiteral("frmStartFollowingSpecs"), QStringLiteral("frmStopFollowingSpecs")}};
    for (int tab = 0; tab < 5; ++tab) {
        conv.tabOptions->setTab(tab);
        EXPECT_EQ(layoutFaults(&conv, convRules), "") << "tab " << tab;
        look(&conv, QStringLiteral("frmNPCScripting_%1").arg(tab));
    }
    conv.lblNotSaved->show();
    EXPECT_EQ(layoutFaults(&conv, convRules), "") << "NOT SAVED";

    frmQuestEditor& quest = platform::forms::get<frmQuestEditor>();
    quest.show();
    LayoutRules questRules;
    // The quest's own fail flag is shown disabled; the goal frames are disabled until a step kills NPCs.
    questRules.faintByDesign = {QStringLiteral("chkDeathFail"), QStringLiteral("frmNpcNum"), QStringLiteral("lblNpcNum"),
                                QStringLiteral("lblNpcName"), QStringLiteral("frmGoalValue"),
                                QStringLiteral("lblGoalValue")};
    EXPECT_EQ(layoutFaults(&quest, questRules), "");
    look(&quest, QStringLiteral("frmQuestEditor"));
    frmQuestProgress& picker = platform::forms::get<frmQuestProgress>();
    picker.show();
    EXPECT_EQ(layoutFaults(&picker), "");
    look(&picker, QStringLiteral("frmQuestProgress"));
}

} // namespace
} // namespace velmora::test
