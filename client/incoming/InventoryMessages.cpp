#include "client/incoming/InventoryMessages.h"

#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "client/ui/guild/frmGuild.h"
#include "client/ui/guild/modGuild.h"
#include "client/ui/social/frmItemBank.h"
#include "client/ui/social/frmPlayerTrade.h"
#include "client/ui/social/frmMailboxMsg.h"

#include <QLabel>
#include <array>
#include <string>

namespace velmora {

namespace {

struct SlotFields {
    std::int16_t item = 0;
    std::int32_t value = 0;
    std::int16_t dur = 0;
    std::uint8_t soulbound = 0;
    std::string suffix;
};

// The five fields of one slot, starting at field `first`.
SlotFields readSlot(const IncomingFields& f, std::size_t first)
{
    return {f.int16(first), f.int32(first + 1), f.int16(first + 2), f.byte(first + 3), f.text(first + 4)};
}

void storeSlot(std::int32_t slot, const SlotFields& s)
{
    SetPlayerInvItem(MyIndex, slot, s.item);
    SetPlayerInvValue(MyIndex, slot, s.value);
    SetPlayerInvDur(MyIndex, slot, s.dur);
    if (IsPlayerNumber(MyIndex)) {
        Players[MyIndex].Inv[slot].Soulbound = s.soulbound;
        Players[MyIndex].Inv[slot].Suffix = s.suffix; // as sent: blanks are the reader's business
    }
}

// What shows the inventory follows the new contents. After the worn-slot numbers ("9") the guild window's list
// is refilled only while its bank panel is up, and the bank window's side is left as it is.
void refreshInventoryViews(bool afterWornSlots = false)
{
    if (InvStyle == 1)
        RefreshInventoryList();
    if (!platform::forms::get<frmMainVelmora>().picInv->isHidden())
        RefreshInventoryItemLabels();
    if (PlayerTradeWindowShown())
        FillTradeInventoryList();
    if (MailComposeShown())
        platform::forms::get<frmMailboxMsg>().UpdateInv();
    if (afterWornSlots ? platform::forms::isLoaded<frmGuild>() && !platform::forms::get<frmGuild>().picBank->isHidden()
                       : GuildWindowShown())
        FillGuildInventoryList();
    if (!afterWornSlots && ItemBankWindowShown())
        platform::forms::get<frmItemBank>().UpdateInvItemSelection();
}

} // namespace

void HandleWholeInventory(const IncomingFields& f)
{
    constexpr std::size_t kFields = 5 * InventorySlotCount;
    // The piece after the last separator is always there, so a whole message has one more.
    if (!f.has(kFields + 1))
        throw MessageFieldError("message \"7\": fewer than " + std::to_string(kFields) + " fields");
    std::array<SlotFields, InventorySlotCount> incoming;
    for (std::size_t k = 0; k < incoming.size(); ++k)
        incoming[k] = readSlot(f, 5 * k + 1);
    for (std::size_t k = 0; k < incoming.size(); ++k)
        storeSlot(static_cast<std::int32_t>(k + 1), incoming[k]);
    refreshInventoryViews();
}

void HandleInventorySlot(const IncomingFields& f)
{
    const std::int32_t slot = f.index(1, 1, InventorySlotCount);
    const SlotFields fields = readSlot(f, 2);
    storeSlot(slot, fields);
    refreshInventoryViews();
}

void HandleWornSlots(const IncomingFields& f)
{
    std::array<std::int32_t, 11> worn{};
    for (std::size_t i = 0; i < worn.size(); ++i)
        worn[i] = f.index(i + 1, 0, InventorySlotCount);
    SetPlayerArmorSlot(MyIndex, worn[0]);
    SetPlayerWeaponSlot(MyIndex, worn[1]);
    SetPlayerHelmSlot(MyIndex, worn[2]);
    SetPlayerShieldSlot(MyIndex, worn[3]);
    SetPlayerGlovesSlot(MyIndex, worn[4]);
    SetPlayerNeckSlot(MyIndex, worn[5]);
    SetPlayerBootsSlot(MyIndex, worn[6]);
    for (std::int32_t ring = 1; ring <= RingSlotCount; ++ring)
        SetPlayerRingSlot(MyIndex, ring, worn[6 + ring]);
    // An empty place's durability label is emptied; the equipment panel writes the others at its next tick.
    auto& game = platform::forms::get<frmMainVelmora>();
    const std::pair<std::int32_t, QLabel*> labels[] = {
        {worn[0], game.lblArmorDur},  {worn[1], game.lblWeaponDur}, {worn[2], game.lblHelmDur},
        {worn[3], game.lblShieldDur}, {worn[4], game.lblGlovesDur}, {worn[6], game.lblBootsDur},
    };
    for (const auto& [slot, label] : labels)
        if (slot == 0)
            label->setText(QString());
    refreshInventoryViews(true);
}

} // namespace velmora
