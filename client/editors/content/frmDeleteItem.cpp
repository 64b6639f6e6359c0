#include "client/editors/content/frmDeleteItem.h"

#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

using platform::placeTw;

platform::CheckBox* option(QWidget* parent, const char* name, const char* caption, int topTw)
{
    auto* c = new platform::CheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setValue(1);
    placeTw(c, 360, topTw, 3900, 285);
    return c;
}

} // namespace

frmDeleteItem::frmDeleteItem()
{
    setObjectName(QStringLiteral("frmDeleteItem"));
    setCaption(QStringLiteral("Velmora (Delete Item)"));
    setFont(platform::designFont("Arial", 11));
    setFixedSize(platform::tw(4560), platform::tw(3840));

    Label1 = new QLabel(QStringLiteral("Delete:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTw(Label1, 120, 165, 720, 255);
    txtItemName = new platform::TextBox(this);
    txtItemName->setObjectName(QStringLiteral("txtItemName"));
    txtItemName->setReadOnly(true);
    placeTw(txtItemName, 900, 120, 3480, 330);
    Label2 = new QLabel(QStringLiteral("from..."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    placeTw(Label2, 120, 540, 900, 255);
    chkClearItem = option(this, "chkClearItem", "Clear Item Data", 840);
    // "&&" on the original platform shows one ampersand; Qt reads "&&" the same way.
    chkPlayerInv = option(this, "chkPlayerInv", "Player Inventories && Map Containers", 1140);
    chkPlayerSpells = option(this, "chkPlayerSpells", "Player Spells", 1440);
    chkNPCDrops = option(this, "chkNPCDrops", "NPC Drops", 1740);
    chkShopTrades = option(this, "chkShopTrades", "Shop Trades", 2040);
    chkMapSpawns = option(this, "chkMapSpawns", "Map Spawns", 2340);

    cmdOk = new platform::CommandButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    placeTw(cmdOk, 600, 2940, 1440, 405);
    cmdCancel = new platform::CommandButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    placeTw(cmdCancel, 2520, 2940, 1440, 405);
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmDeleteItem::SetItem(std::int32_t num)
{
    item_ = num;
    if (num < 1 || num > ItemCount) {
        txtItemName->setText(QStringLiteral("*Error, try again.*"));
        cmdOk->setEnabled(false);
        return;
    }
    txtItemName->setText(platform::toUnicode(Items[num].Name.trimmed()));
    cmdOk->setEnabled(true);
}

void frmDeleteItem::cmdOk_Click()
{
    if (item_ > 0) {
        SendDeleteItem(item_, {chkClearItem->Value() != 0, chkPlayerInv->Value() != 0, chkPlayerSpells->Value() != 0,
                               chkNPCDrops->Value() != 0, chkShopTrades->Value() != 0, chkMapSpawns->Value() != 0});
    }
    platform::unloadForm(this);
}

void frmDeleteItem::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowDeleteItemDialog(std::int32_t item)
{
    auto& dialog = platform::forms::get<frmDeleteItem>();
    dialog.SetItem(item);
    dialog.showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
