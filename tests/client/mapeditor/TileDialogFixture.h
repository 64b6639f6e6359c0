#pragma once
// The map editor fixture with a few named items and quests, the tile dialogs reset between tests, and the
// helpers the dialog tests share: choosing a palette option as a person does, acting inside a modal dialog, and
// painting or loading a tile.
#include "client/editors/map/frmKeyOpen.h"
#include "client/editors/map/frmMapChest.h"
#include "client/editors/map/frmMapContainer.h"
#include "client/editors/map/frmMapGuildCapture.h"
#include "client/editors/map/frmMapHealth.h"
#include "client/editors/map/frmMapItem.h"
#include "client/editors/map/frmMapKey.h"
#include "client/editors/map/frmMapKeyPass.h"
#include "client/editors/map/frmMapQuestTile.h"
#include "client/editors/map/frmMapResource.h"
#include "client/editors/map/frmMapText.h"
#include "client/editors/map/frmMapWarp.h"
#include "client/records/LoginRecords.h"
#include "client/ui/game/frmHelpMsg.h"
#include "platform/sys/Cp1252.h"
#include "tests/client/mapeditor/MapEditorFixture.h"
#include "tests/support/ModalCheck.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace velmora::test {

class TileDialogTest : public MapEditorTest {
public:
    void SetUp() override
    {
        MapEditorTest::SetUp();
        define(1, "Iron Key", 1);
        define(3, "Short Sword", 1);
        define(7, "Long SWORD", 1);
        define(9, "Gold", 12);
        define(11, "Red Potion", 5);
        define(2000, "Last Sword", 1);
        Quests[5].Name = "Lost Ring";
        MapCount = 40;
        resetParameters();
    }

    void TearDown() override
    {
        for (int i = 1; i <= 2000; ++i)
            Items[i] = ItemRecord{};
        Quests[5] = QuestRecord{};
        MapCount = 0;
        MapEditorTest::TearDown();
    }

    // The parameters the dialogs store, as a fresh program has them.
    static void resetParameters()
    {
        EditorItemNum = EditorItemValue = 0;
        EditorItemQuest = EditorItemReqQuest = 0;
        EditorItemQuestLevel = EditorItemReqQuestLevel = 0;
        EditorKeyItem = EditorKeyTakeKey = 0;
        EditorDoorCloseOnStep = 0;
        EditorTileText.clear();
        EditorChestItem = EditorChestKeyItem = EditorChestValue = 0;
        EditorChestTakeKey = 0;
        EditorChestSpawnSecs = EditorChestQuest = 0;
        EditorChestQuestLevel = 0;
        EditorItemHolderSlots = EditorItemHolderTakeKey = EditorItemHolderLink = 0;
        EditorItemHolderKeyItem = 0;
        EditorItemHolderText.clear();
        EditorResourceTool = 0;
        EditorResourceDelay = 0;
        EditorResourceMessage.clear();
        for (int k = 1; k <= 5; ++k)
            EditorResourceGiveItem[k] = EditorResourceGiveValue[k] = EditorResourceGiveChance[k] = 0;
        EditorQuestNum = EditorQuestSound = 0;
        EditorQuestLevel = EditorQuestUse = 0;
        EditorQuestMessage.clear();
    }

    // A person's click on the option (on the option already chosen it does nothing).
    static void choose(frmMapEditor& e, EditorAttribute a)
    {
        e.tabsSel->setTab(EditorTabAttributes);
        e.attributeOption(a)->click();
    }
    // The same with the mouse: a press and release on the option.
    static void clickWithMouse(frmMapEditor& e, EditorAttribute a)
    {
        e.tabsSel->setTab(EditorTabAttributes);
        QTest::mouseClick(e.attributeOption(a), Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Runs `inside` while the modal window that `open` shows is up; fails when no window was modal.
    static void whileModalShown(const std::function<void()>& open, const std::function<void()>& inside)
    {
        QObject scope; // the pending call dies with it when nothing ran modal
        bool ran = false;
        QTimer::singleShot(0, &scope, [&] {
            ran = true;
            inside();
        });
        open();
        EXPECT_TRUE(ran) << "no modal window ran";
    }

    // Paints view tile (x, y) with the checked option.
    void paint(int x, int y)
    {
        const QPointF at = tileCentre(x, y);
        click(1, float(at.x()), float(at.y()));
    }
    // "Load" on view tile (x, y); a tile it loads ends the tool.
    void load(frmMapEditor& e, int x, int y)
    {
        e.tabsSel->setTab(EditorTabAttributes);
        e.cmdLoadAtt_Click();
        const QPointF at = tileCentre(x, y);
        click(1, float(at.x()), float(at.y()));
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace velmora::test
