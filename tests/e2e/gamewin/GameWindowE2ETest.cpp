// The game window's side in the real program: Mira enters the game through her character list, the item
// definitions come from a record cache written beforehand, the server sends her inventory ("7") and what she
// wears ("9"), and the person works the toolbar, drags panels by their titles, selects, swaps, uses and drops
// items on the grid (the soulbound question, the drop-amount dialog), asks about an item and moves a ring.
#include "client/render/GameArt.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/e2e/ItemCache.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>
#include <sstream>

namespace velmora::test {
namespace {

constexpr int kSwordRevision = 7;

struct Geometry {
    int x = 0, y = 0, w = 0, h = 0, screenX = 0, screenY = 0;
    bool operator==(const Geometry&) const = default;
};

class GameWindowE2ETest : public ::testing::Test {
protected:
    // Item numbers of the cache and the inventory slots that hold them.
    enum Item { Gold = 1, Potion, Sword, IronRing, Charm, Key, Bomb, Helm };
    enum Slot { GoldSlot = 1, PotionSlot, SwordSlot, RingSlot, CharmSlot, KeySlot, HelmSlot, SecondRingSlot };

    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        writeItemCache();
    }

    // The definitions an earlier session left in the cache.
    static void writeItemCache()
    {
        test::writeItemCache({
            {Gold, "Gold", 1, 12, 0, 1},
            {Potion, "Red Potion", 2, 5, 0, 1},
            {Sword, "Long Sword", 3, 1, 60, kSwordRevision},
            {IronRing, "Iron Ring", 4, 19, 0, 1},
            {Charm, "Bone Charm", 5, 17, 0, 1},
            {Key, "Copper Key", 6, 11, 0, 1},
            {Bomb, "Fire Bomb", 7, 18, 0, 1},
            {Helm, "Silver Helm", 8, 3, 40, 1},
        });
    }

    // Into the game (the list style of the inventory when asked), then the inventory and what is worn.
    void enter(int invStyle = 0, int access = 0)
    {
        if (invStyle != 0)
            folder_.write("data/options.ini", "[Mira]\r\nInvStyle=" + std::to_string(invStyle) + "\r\n");
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_, {"Mira", true}), "");
        entered_.start();
        // Mira's own data: access level as asked, on map 7 at (4, 6).
        server_.send("g", playerData(1, "Mira", 7, 4, 6, 0, access));
        sendInventory();
        // Worn: weapon the sword, helmet the helm, rings 1 and 2 the two rings.
        server_.send("9", {"0", std::to_string(SwordSlot), std::to_string(HelmSlot), "0", "0", "0", "0",
                           std::to_string(RingSlot), std::to_string(SecondRingSlot), "0", "0"});
        waitUntilRead("the bags are in");
        ASSERT_TRUE(pumpUntil([&] { return server_.expectNothing(50); }));
    }

    // The client reads messages in order: once a map chat line sent after others shows, those are read too.
    void waitUntilRead(const std::string& marker)
    {
        server_.send("v", {marker, "15", "3"});
        ASSERT_TRUE(pumpUntil([&] { return command("lines txtChat#3").find(marker) != std::string::npos; }));
    }

    void sendInventory(int goldAmount = 120)
    {
        std::vector<std::string> fields;
        auto slot = [&](int item, int value, int dur, int soulbound, const std::string& suffix) {
            for (const std::string& f :
                 {std::to_string(item), std::to_string(value), std::to_string(dur), std::to_string(soulbound), suffix})
                fields.push_back(f);
        };
        slot(Gold, goldAmount, 0, 0, "");
        slot(Potion, 5, 0, 0, "");
        slot(Sword, 1, 45, 0, "Blade");
        slot(IronRing, 1, 0, 0, "");
        slot(Charm, 1, 0, 1, "");
        slot(Key, 1, 0, 0, "");
        slot(Helm, 1, 19, 0, "");
        slot(IronRing, 1, 0, 0, "");
        for (int s = 9; s <= 100; ++s)
            slot(0, 0, 0, 0, "");
        server_.send("7", fields);
    }

    // Waits until `ms` have passed since entering, so the 800 ms item-use wait that the log-in started is over.
    void waitSinceEntry(int ms)
    {
        pumpUntil([&] { return entered_.elapsed() > ms; }, ms + 1000);
    }

    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    bool visible(const std::string& control) { return command("visible " + control) == "visible 1"; }
    bool enabled(const std::string& control) { return command("enabled " + control) == "enabled 1"; }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }
    void mouse(const std::string& control, const std::string& action, int button, int x, int y)
    {
        EXPECT_EQ(command("mouse " + control + " " + action + " " + std::to_string(button) + " 0 " + std::to_string(x) +
                          " " + std::to_string(y)),
                  "mouse")
            << control;
    }
    void pointer(int x, int y)
    {
        EXPECT_EQ(command("pointer " + std::to_string(x) + " " + std::to_string(y)), "pointer");
    }
    Geometry geometry(const std::string& control)
    {
        std::istringstream in(command("geometry " + control));
        std::string word;
        Geometry g;
        in >> word >> g.x >> g.y >> g.w >> g.h >> g.screenX >> g.screenY;
        return g;
    }
    QImage grab(const std::string& control)
    {
        const std::string file = (folder_.path() / "grab.png").string();
        EXPECT_EQ(command("grab " + control + " " + file), "grabbed");
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    }
    static QImage art(const std::string& window, const std::string& control)
    {
        const auto picture = LoadWindowSurface(window, control);
        // Through ARGB32, which gives surface pixels (top byte 0) the opaque top byte a grab has.
        return picture ? picture->image().convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32)
                       : QImage();
    }
    void answerBox(const std::string& expectedText, const std::string& answer)
    {
        EXPECT_TRUE(client_.waitForBox(expectedText)) << expectedText;
        EXPECT_EQ(command("answer " + answer), "answered");
    }
    // The centre of grid cell `slot` (1..) on picInvShow.
    static std::pair<int, int> cell(int slot) { return {(slot - 1) % 6 * 32 + 16, (slot - 1) / 6 * 32 + 16}; }
    void selectSlot(int slot, int button = 1)
    {
        const auto [x, y] = cell(slot);
        mouse("picInvShow", "up", button, x, y);
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
    QElapsedTimer entered_;
};

TEST_F(GameWindowE2ETest, ToolbarButtonsOpenTheirPanelsOrSendTheirRequests)
{
    enter();
    // Panels the toolbar opens and closes itself.
    for (const auto& [button, panel] : {std::pair{"picInventory", "picInv"}, std::pair{"picEquip", "picEquipment"},
                                        std::pair{"cmdQuests", "picQuests"}}) {
        click(button);
        EXPECT_TRUE(visible(panel)) << button;
        click(button);
        EXPECT_FALSE(visible(panel)) << button;
    }
    // Requests whose answers open the panels, as exact bytes.
    const std::pair<const char*, std::string> requests[] = {
        {"picSpells", "spells\xFE\xED"},
        {"picTrade", "trade\xFE\xED"},
        {"picStats", "getstats\xFE\xED"},
        {"cmdWhosOnline", "requestonlinelist\xFE\xED"},
        {"cmdTopPlayers", "topplrs\xFE"
                          "0\xFE\xED"},
    };
    for (const auto& [button, bytes] : requests) {
        click(button);
        EXPECT_TRUE(server_.expectBytes(bytes)) << button;
    }
    EXPECT_TRUE(enabled("picTrade")) << "no shop on this map";
    click("cmdParty");
    EXPECT_FALSE(visible("picParty"));
    EXPECT_NE(command("lines txtChat#7").find("You are not in a party!"), std::string::npos);

    // On a map with a shop the trade button waits for the shop's answer.
    MapFixture map = fixtureMap();
    map.shop = 3;
    ASSERT_TRUE(sendUnknownMap(server_, map));
    waitUntilRead("the shop's map is in");
    click("picTrade");
    EXPECT_TRUE(server_.waitForMessage("trade").has_value());
    EXPECT_FALSE(enabled("picTrade"));
}

TEST_F(GameWindowE2ETest, HoverHighlightsOneButtonAndTheWindowRestoresThem)
{
    enter();
    const QImage inventorySel = art("frmGFX", "picInventorySel");
    const QImage inventoryNorm = art("frmGFX", "picInventoryNorm");
    const QImage equipmentSel = art("frmGFX", "picEquipmentSel");
    ASSERT_FALSE(inventorySel.isNull());
    mouse("picInventory", "move", 0, 10, 10);
    EXPECT_EQ(grab("picInventory"), inventorySel);
    // The equipment button highlights itself without restoring the others.
    mouse("picEquip", "move", 0, 10, 10);
    EXPECT_EQ(grab("picEquip"), equipmentSel);
    EXPECT_EQ(grab("picInventory"), inventorySel);
    // Another button restores the rest; the window's background restores all.
    mouse("picSpells", "move", 0, 10, 10);
    EXPECT_EQ(grab("picInventory"), inventoryNorm);
    EXPECT_EQ(grab("picEquip"), art("frmGFX", "picEquipmentNorm"));
    mouse("frmMainVelmora", "move", 0, 770, 500);
    EXPECT_EQ(grab("picSpells"), art("frmGFX", "picSpellsNorm"));
}

// A title held with the pointer moves its panel: the centre under the pointer, the top K pixels above it, both
// less the window's outer corner; the release ends it.
class PanelDragE2ETest : public GameWindowE2ETest, public ::testing::WithParamInterface<int> {};

TEST_P(PanelDragE2ETest, ATitleDraggedWithThePointerMovesItsPanel)
{
    const int style = GetParam();
    enter(style);
    const std::string panel = style == 0 ? "picInv" : "picInvText";
    const std::string title = style == 0 ? "lblInvTitle" : "lblInvTextTitle";
    const int k = style == 0 ? 35 : 27;
    click("picInventory");
    ASSERT_TRUE(visible(panel));
    const Geometry window = geometry("frmMainVelmora");
    const Geometry before = geometry(panel);

    pointer(window.x + 300, window.y + 200);
    mouse(title, "down", 1, 20, 5);
    const int expectedLeft = static_cast<int>(std::nearbyint(300 - before.w / 2.0));
    const Geometry dragged{expectedLeft, 200 - k, before.w, before.h, 0, 0};
    auto place = [&](const std::string& control) {
        Geometry g = geometry(control);
        g.screenX = g.screenY = 0;
        return g;
    };
    EXPECT_TRUE(pumpUntil([&] { return place(panel) == dragged; })) << place(panel).x << "," << place(panel).y;
    pointer(window.x + 250, window.y + 180);
    EXPECT_TRUE(pumpUntil([&] { return place(panel).x == expectedLeft - 50 && place(panel).y == 180 - k; }));
    mouse(title, "up", 1, 20, 5);
    pumpUntil([] { return false; }, 100);
    const Geometry released = place(panel);
    pointer(window.x + 100, window.y + 100);
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(place(panel), released) << "the release ends the drag";
}

INSTANTIATE_TEST_SUITE_P(InventoryStyles, PanelDragE2ETest, ::testing::Values(0, 1));

TEST_F(GameWindowE2ETest, TheGridSelectsSwapsAndUses)
{
    enter();
    click("picInventory");
    // Boundary clicks: x 32 is column 0, x 64 column 2; y 32 row 0.
    mouse("picInvShow", "up", 1, 32, 32);
    EXPECT_EQ(text("lblItemName"), "Gold 120");
    mouse("picInvShow", "up", 1, 64, 10);
    EXPECT_EQ(text("lblItemName"), "Long Sword (Blade)");
    EXPECT_EQ(text("lblItemDur"), "dur 45/60");

    // Swap: the label turns to "Cancel Swap", the next slot completes it.
    click("lblSwapItem#0");
    EXPECT_EQ(text("lblSwapItem#0"), "Cancel Swap");
    selectSlot(KeySlot);
    EXPECT_TRUE(server_.expectMessage("swapinv", {"3", "6"}));
    EXPECT_EQ(text("lblSwapItem#0"), "Swap");

    // Use by double click, not again within 800 ms.
    waitSinceEntry(900);
    selectSlot(PotionSlot);
    const auto [px, py] = cell(PotionSlot);
    mouse("picInvShow", "dblclick", 1, px, py);
    const auto use = server_.waitForMessage("USEITEM");
    ASSERT_TRUE(use);
    EXPECT_EQ(use->fields.at(0), "2");
    mouse("picInvShow", "dblclick", 1, px, py);
    EXPECT_TRUE(server_.expectNothing(300)) << "within 800 ms of the last use";
}

TEST_F(GameWindowE2ETest, DropsAPlainItemAndAsksAboutASoulboundOne)
{
    enter();
    click("picInventory");
    selectSlot(KeySlot);
    click("lblDropItem");
    EXPECT_TRUE(server_.expectBytes("MAPDROPITEM\xFE"
                                    "6\xFE"
                                    "0\xFE"
                                    "0\xFE\xED"));
    EXPECT_FALSE(visible("lblItemName")) << "the selection is cleared at once";
    EXPECT_FALSE(enabled("lblDropItem")) << "until the server's answer";
    server_.send("1u");
    EXPECT_TRUE(pumpUntil([&] { return enabled("lblDropItem"); }));

    selectSlot(CharmSlot);
    EXPECT_EQ(command("later click lblDropItem"), "later");
    answerBox("That item is soulbound and will be permanently destroyed if you drop it.\\nAre you sure?", "No");
    EXPECT_TRUE(server_.expectNothing(200));
    EXPECT_TRUE(enabled("lblDropItem"));
    EXPECT_EQ(command("later click lblDropItem"), "later");
    answerBox("That item is soulbound and will be permanently destroyed if you drop it.\\nAre you sure?", "Yes");
    EXPECT_TRUE(server_.expectBytes("MAPDROPITEM\xFE"
                                    "5\xFE"
                                    "0\xFE"
                                    "0\xFE\xED"));
}

TEST_F(GameWindowE2ETest, TheDropDialogDropsACountOrATypedAmount)
{
    enter();
    click("picInventory");
    auto openDialog = [&] {
        selectSlot(GoldSlot);
        EXPECT_EQ(command("later click lblDropItem"), "later");
        EXPECT_TRUE(pumpUntil([&] { return visible("frmDrop"); }));
        EXPECT_EQ(command("modal"), "modal frmDrop");
    };

    // The counter: +1000 stops at the 120 held.
    openDialog();
    EXPECT_EQ(text("frmDrop.lblName"), "Gold");
    EXPECT_EQ(text("frmDrop.lblAmmount"), "1/120");
    click("frmDrop.cmdPlus1000");
    EXPECT_EQ(text("frmDrop.lblAmmount"), "120/120");
    click("frmDrop.cmdMinus10");
    click("frmDrop.cmdOk");
    EXPECT_TRUE(server_.expectBytes("MAPDROPITEM\xFE"
                                    "1\xFE"
                                    "110\xFE"
                                    "0\xFE\xED"));
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmDrop"); }));
    server_.send("1u");

    // A typed amount: "12abc" drops 12; 0.5 is refused and the dialog stays.
    openDialog();
    click("frmDrop.optDropCust");
    EXPECT_TRUE(enabled("frmDrop.txtGoldDrop"));
    EXPECT_FALSE(enabled("frmDrop.cmdPlus1"));
    EXPECT_EQ(command("settext frmDrop.txtGoldDrop 0.5"), "typed");
    EXPECT_EQ(command("later click frmDrop.cmdOk"), "later");
    answerBox("Invalid gold ammount!", "Ok");
    EXPECT_TRUE(visible("frmDrop"));
    EXPECT_EQ(command("settext frmDrop.txtGoldDrop 12abc"), "typed");
    click("frmDrop.cmdOk");
    EXPECT_TRUE(server_.expectBytes("MAPDROPITEM\xFE"
                                    "1\xFE"
                                    "12\xFE"
                                    "0\xFE\xED"));
    server_.send("1u");

    // Cancel sends nothing and enables the drop label again.
    openDialog();
    EXPECT_FALSE(enabled("lblDropItem"));
    click("frmDrop.cmdCancel");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmDrop"); }));
    EXPECT_TRUE(enabled("lblDropItem"));
    EXPECT_TRUE(server_.expectNothing(200));
}

TEST_F(GameWindowE2ETest, AnInventoryUpdateDuringTheDialogDropsNoOtherSlot)
{
    enter(1);
    click("picInventory");
    ASSERT_TRUE(visible("picInvText"));
    // The list holds the inventory once the client has read it: selecting before that would be undone.
    ASSERT_TRUE(pumpUntil([&] { return command("line lstInv 1").find("Potion") != std::string::npos; }));
    EXPECT_EQ(command("select lstInv 1"), "selected"); // the potions, 5 held
    EXPECT_EQ(command("later click lblDropItem2"), "later");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmDrop"); }));
    // The server's update refreshes the list, which selects its first line (the gold); the dialog keeps slot 2.
    server_.send("8", {"9", "0", "0", "0", "0", ""});
    ASSERT_TRUE(pumpUntil([&] { return command("value lstInv") == "value 0"; }));
    click("frmDrop.cmdPlus1");
    EXPECT_EQ(text("frmDrop.lblAmmount"), "2/5");
    click("frmDrop.cmdOk");
    EXPECT_TRUE(server_.expectBytes("MAPDROPITEM\xFE"
                                    "2\xFE"
                                    "2\xFE"
                                    "0\xFE\xED"));
    server_.send("1u");

    // The potions leave slot 2 while the dialog is open: nothing is dropped and the labels come back.
    EXPECT_EQ(command("select lstInv 1"), "selected");
    EXPECT_EQ(command("later click lblDropItem2"), "later");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmDrop"); }));
    server_.send("8", {"2", std::to_string(Key), "1", "0", "0", ""});
    ASSERT_TRUE(pumpUntil([&] { return command("value lstInv") == "value 0"; }));
    click("frmDrop.cmdOk");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmDrop"); }));
    EXPECT_TRUE(server_.expectNothing(200));
    EXPECT_TRUE(enabled("lblDropItem2"));
}

TEST_F(GameWindowE2ETest, ARightClickAsksAboutTheItemAndTheAnswerOpensItsWindow)
{
    enter(0, 3);
    click("picInventory");
    selectSlot(SwordSlot, 2);
    EXPECT_TRUE(server_.expectMessage("iteminfochk", {"0", "3", std::to_string(kSwordRevision)}));
    server_.send("6j", {std::to_string(Sword), "8", "A blade of old.", "1", "1"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmItemInfo"); }));
    EXPECT_EQ(text("frmItemInfo.lblItemName"), "Blade (Long Sword)");
    EXPECT_EQ(text("frmItemInfo.lblItemType"), "Weapon");
    EXPECT_EQ(text("frmItemInfo.lblDurText"), "Dur:");
    EXPECT_EQ(text("frmItemInfo.lblItemDur"), "45/60");
    EXPECT_EQ(text("frmItemInfo.lblItemSoulbound"), "No (On Equip)");
    EXPECT_EQ(text("frmItemInfo.txtItemDesc"), "A blade of old.");
    EXPECT_TRUE(visible("frmItemInfo.lblEdit")) << "access 3";

    // The new revision goes with the next request; "6k" shows the copy as it is.
    selectSlot(SwordSlot, 2);
    EXPECT_TRUE(server_.expectMessage("iteminfochk", {"0", "3", "8"}));
    server_.send("g", playerData(1, "Mira", 7, 4, 6, 0, 2));
    server_.send("6k", {std::to_string(Sword)});
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmItemInfo.lblEdit"); })) << "access 2";
    EXPECT_EQ(text("frmItemInfo.lblItemDur"), "45/60");

    // Dragged by its handle, closed by "Close".
    const Geometry before = geometry("frmItemInfo");
    pointer(before.screenX + 40, before.screenY + 6);
    mouse("frmItemInfo.imgDrag", "down", 1, 40, 6);
    pointer(before.screenX + 90, before.screenY + 36);
    EXPECT_TRUE(pumpUntil([&] {
        const Geometry g = geometry("frmItemInfo");
        return g.x == before.x + 50 && g.y == before.y + 30;
    }));
    mouse("frmItemInfo.imgDrag", "up", 1, 40, 6);
    click("frmItemInfo.lblClose");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmItemInfo"); }));
}

TEST_F(GameWindowE2ETest, ARingMovesToAnotherRingSlotOrIsPutBack)
{
    enter();
    click("picEquip");
    ASSERT_TRUE(visible("picEquipment"));
    const Geometry panel = geometry("picEquipment");
    // The pointer inside the panel (the drag timer allows 23 pixels for a caption above the inside).
    pointer(panel.screenX + 100, panel.screenY + 150);
    mouse("picRing#0", "down", 1, 10, 10);
    EXPECT_TRUE(visible("picRingDrag"));
    mouse("picRing#2", "down", 1, 10, 10);
    EXPECT_TRUE(server_.expectMessage("mvring", {"1", "3"}));
    EXPECT_FALSE(visible("picRingDrag"));

    // Picked up again and put back on its own slot: nothing is sent.
    mouse("picRing#1", "down", 1, 10, 10);
    mouse("picRing#1", "down", 1, 10, 10);
    EXPECT_FALSE(visible("picRingDrag"));

    // Picked up and carried off the panel: the move is given up.
    mouse("picRing#0", "down", 1, 10, 10);
    ASSERT_TRUE(visible("picRingDrag"));
    pointer(panel.screenX - 200, panel.screenY + 150);
    EXPECT_TRUE(pumpUntil([&] { return !visible("picRingDrag"); }));
    mouse("picRing#2", "down", 1, 10, 10); // an empty ring slot: nothing to pick up
    EXPECT_FALSE(visible("picRingDrag"));
    EXPECT_TRUE(server_.expectNothing(200));
}

} // namespace
} // namespace velmora::test
