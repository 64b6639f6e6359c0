/*
 * Shows staff one player's inventory, asked for by name. "Ok" sends the lookup, and the server's
 * answer stores the slots under InspectedPlayer and calls ShowInspectedInventory, which rebuilds
 * whichever view the drop-down holds. The names view adds amounts or a worn mark. The ids view
 * adds a report of duplicated slots. The gained view adds each item's origin wording. Every view
 * rebuilds all slots from 1 to InventorySlotCount and replaces the list in one step.
 */
#include "client/admin/frmAdminPlayerInfo.h"

#include "client/admin/StaffWindows.h"
#include "client/admin/TypedText.h"
#include "client/net/modStaffRequests.h"
#include "client/records/BankRecords.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <array>

namespace velmora {

namespace build = platform::build;

namespace {

// Access level of the gained view: Form_Load lists that view only above this level, and
// Load_Inv_Gained refuses below it.
constexpr int kGainedLevel = 5;
// Item type whose slots show their amount, as items with an amount do.
constexpr std::int16_t kCurrencyType = 12;
// Positions in cmbType's list; showView treats any other position as the gained view.
enum View { NamesView = 0, IdsView = 1 };

// Wording for each origin byte 0 to 7, indexed directly by GetItemGained.
constexpr std::array<const char*, 8> kGained{"Pre-Existing",  "NPC Drop",
                                             "Map Spawn",     "Shop Trade",
                                             "Spell",         "Server Spawned (Special)",
                                             "Tile Resource", "Admin Spawned (giveitem)"};

// Item numbers run from 1 to ItemCount; anything else is shown as an empty slot.
bool validItem(std::int32_t item)
{
    return item >= 1 && item <= ItemCount;
}

bool isWornSlot(std::int32_t n, std::int32_t slot)
{
    return slot == GetPlayerArmorSlot(n) || slot == GetPlayerWeaponSlot(n) || slot == GetPlayerHelmSlot(n) ||
           slot == GetPlayerShieldSlot(n);
}

// The names view's row of a slot holding a valid item.
QString nameRow(std::int32_t n, std::int32_t slot)
{
    // The caller has checked the item, so the Items index is in range. For example, a worn sword
    // in slot 3 gives "3: Sword (worn)", and 250 of a currency item in slot 4 gives "4: Gold
    // (250)". The amount wins over the worn mark.
    const std::int32_t item = GetPlayerInvItem(n, slot);
    QString row = QString::number(slot) + QStringLiteral(": ") + platform::toUnicode(Items[item].Name.trimmed());
    if (ItemHasAmount(item) || Items[item].Type == kCurrencyType)
        row += QStringLiteral(" (") + QString::number(GetPlayerInvValue(n, slot)) + QStringLiteral(")");
    else if (isWornSlot(n, slot))
        row += QStringLiteral(" (worn)");
    return row;
}

QString emptyRow(std::int32_t slot)
{
    return QString::number(slot) + QStringLiteral(": <n/a>");
}

} // namespace

// Origins below 0 or from 8 up fall outside kGained and give an empty string.
QString GetItemGained(std::int32_t n, std::int32_t slot)
{
    const std::int32_t origin = GetPlayerInvOrigin(n, slot);
    return origin >= 0 && origin < std::int32_t(kGained.size()) ? QString::fromLatin1(kGained[std::size_t(origin)])
                                                                : QString();
}

// Compares every slot with every other slot. A pair is therefore found twice: slots 2 and 7 add "2
// & 7, " and later "7 & 2, ".
std::string DuplicatedSlotsReport(std::int32_t n)
{
    std::string report;
    for (std::int32_t i = 1; i <= InventorySlotCount; ++i) {
        const std::int32_t item = GetPlayerInvItem(n, i);
        if (!validItem(item))
            continue;
        // Ids are compared trimmed, so blanks around an id don't hide a duplicate.
        const std::string id = trimBlanks(GetPlayerInvUniqueId(n, i));
        for (std::int32_t j = 1; j <= InventorySlotCount; ++j) {
            if (j == i || GetPlayerInvItem(n, j) != item || trimBlanks(GetPlayerInvUniqueId(n, j)) != id)
                continue;
            report += std::to_string(i) + " & " + std::to_string(j);
            if (i != InventorySlotCount)
                report += ", ";
        }
    }
    return report;
}

frmAdminPlayerInfo::frmAdminPlayerInfo()
{
    build::window(this, "frmAdminPlayerInfo", "Velmora (Player Info)", 6600, 7440, platform::designFont("Arial", 11));
    txtName = build::textBox(this, "txtName", {120, 120, 3000, 345});
    cmdLookup = build::button(this, "cmdLookup", "Ok", {3240, 105, 900, 375});
    cmbType = build::dropDown(this, "cmbType", {4260, 120, 2220, 345});
    frmInv = build::frame(this, "frmInv", "Inventory", {120, 600, 6360, 4800});
    lstInv = build::listBox(frmInv, "lstInv", {120, 300, 6120, 4380});
    lblDupe = build::label(this, "lblDupe", "Duped items will appear here if found.", {120, 5520, 6360, 285});
    // Shown only while the ids view is chosen, by cmbType_Click.
    lblDupe->hide();
    txtDuped = build::textArea(this, "txtDuped", {120, 5850, 6360, 900});
    txtDuped->setLocked(true);
    cmdCLose = build::button(this, "cmdCLose", "Close", {5040, 6900, 1440, 405});
    cmdLookup->onClick = [this] { cmdLookup_Click(); };
    cmbType->onClick = [this] { cmbType_Click(); };
    cmdCLose->onClick = [this] { cmdCLose_Click(); };
}

// The list has two entries, or three at access above kGainedLevel, and starts at the names view.
void frmAdminPlayerInfo::Form_Load()
{
    cmbType->AddItem(QStringLiteral("Item Names"));
    cmbType->AddItem(QStringLiteral("ID keys"));
    if (GetPlayerAccess(MyIndex) > kGainedLevel)
        cmbType->AddItem(QStringLiteral("Gained"));
    cmbType->setListIndex(NamesView);
    // Stays hidden until an ids view finds a duplicated pair.
    txtDuped->hide();
}

void frmAdminPlayerInfo::cmdLookup_Click()
{
    // A blank name sends nothing. A name with characters outside plain ASCII is refused with a
    // message before it is converted to bytes and sent.
    const QString name = admin::trimmedBlanks(txtName->Text());
    if (name.isEmpty())
        return;
    if (!admin::isPlainAsciiName(name)) {
        platform::MsgBox(QStringLiteral("You cannot use high ascii chars, please re-enter."),
                         platform::MsgButtons::OkOnly, platform::MsgIcon::None, QStringLiteral("Velmora"));
        return;
    }
    SendAdminInventoryLookup(platform::fromUnicode(name));
}

void frmAdminPlayerInfo::showView(int position)
{
    if (position == NamesView)
        Load_Inv_Names();
    else if (position == IdsView)
        Load_Inv_IDs();
    else
        Load_Inv_Gained();
}

void frmAdminPlayerInfo::cmbType_Click()
{
    // Until an inventory has arrived (InspectedPlayer 0), changing the view changes nothing, not
    // even the duplicate label.
    if (InspectedPlayer == 0)
        return;
    const int position = cmbType->ListIndex();
    showView(position);
    lblDupe->setVisible(position == IdsView);
}

void frmAdminPlayerInfo::cmdCLose_Click()
{
    platform::unloadForm(this);
}

// Collects every row first and then swaps the list's contents at once.
void frmAdminPlayerInfo::fillRows(bool gained)
{
    const std::int32_t n = InspectedPlayer;
    QStringList rows;
    for (std::int32_t slot = 1; slot <= InventorySlotCount; ++slot) {
        if (!validItem(GetPlayerInvItem(n, slot)))
            rows << emptyRow(slot);
        else
            rows << (gained ? nameRow(n, slot) + QStringLiteral(" > ") + GetItemGained(n, slot) : nameRow(n, slot));
    }
    lstInv->Clear();
    lstInv->AddItems(rows);
}

void frmAdminPlayerInfo::Load_Inv_Names()
{
    fillRows(false);
}

void frmAdminPlayerInfo::Load_Inv_IDs()
{
    const std::int32_t n = InspectedPlayer;
    QStringList rows;
    for (std::int32_t slot = 1; slot <= InventorySlotCount; ++slot) {
        const std::int32_t item = GetPlayerInvItem(n, slot);
        if (!validItem(item))
            rows << emptyRow(slot);
        else
            rows << QString::number(slot) + QStringLiteral(": ") + platform::toUnicode(GetPlayerInvUniqueId(n, slot)) +
                        QString::number(item);
    }
    lstInv->Clear();
    lstInv->AddItems(rows);
    const std::string report = DuplicatedSlotsReport(n);
    if (report.empty()) {
        txtDuped->hide();
        return;
    }
    txtDuped->setText(QStringLiteral("Duped items: ") + platform::toUnicode(report));
    txtDuped->show();
}

void frmAdminPlayerInfo::Load_Inv_Gained()
{
    // Below the level, the list keeps whatever rows it had.
    if (GetPlayerAccess(MyIndex) < kGainedLevel)
        return;
    fillRows(true);
}

void ShowAdminPlayerInfo()
{
    platform::forms::get<frmAdminPlayerInfo>().showModeless(&platform::forms::get<frmMainVelmora>());
}

void ShowInspectedInventory(const std::string& name)
{
    // Only a loaded, visible window is updated; otherwise the stored inventory is not shown.
    if (!platform::forms::isLoaded<frmAdminPlayerInfo>())
        return;
    frmAdminPlayerInfo& window = platform::forms::get<frmAdminPlayerInfo>();
    if (!window.isVisible())
        return;
    window.txtName->setText(platform::toUnicode(name));
    window.frmInv->setCaption(platform::toUnicode(name) + QStringLiteral("'s Inventory"));
    window.showView(window.cmbType->ListIndex());
}

void ClearAdminPlayerInventoryList()
{
    if (platform::forms::isLoaded<frmAdminPlayerInfo>())
        platform::forms::get<frmAdminPlayerInfo>().lstInv->Clear();
}

} // namespace velmora
