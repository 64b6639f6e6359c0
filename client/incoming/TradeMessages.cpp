/*
 * Applies the server's trade messages to the trade globals and the frmPlayerTrade window. A
 * request only records the partner and asks in chat. Either start message sets InPlayerTrade and
 * opens the window, and the end message unloads it and clears the state. Offers and ready marks go
 * to the own side or the partner's side, chosen by a field of the message.
 */
#include "client/incoming/TradeMessages.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/social/frmPlayerTrade.h"

namespace velmora {

void HandleTradeRequest(const IncomingFields& f)
{
    const std::int32_t requester = ReadPlayerNumber(f, 1);
    // The requester is stored after ClearTradeState has run, so the reset cannot overwrite it.
    ClearTradeState();
    PartnerTradeSlot = requester;
    AddChatLine(GetPlayerName(requester) + " has requested to trade with you, type /yes to accept or /no to decline.",
                14, 7);
}

void HandleTradeStarted(const IncomingFields& /*f*/)
{
    InPlayerTrade = true;
    OpenPlayerTradeWindow();
}

void HandleTradeWithPartner(const IncomingFields& f)
{
    const std::int32_t partner = ReadPlayerNumber(f, 1);
    // Unlike "1z", this start message also names the partner, which replaces any slot set by an
    // earlier request.
    PartnerTradeSlot = partner;
    InPlayerTrade = true;
    OpenPlayerTradeWindow();
}

void HandleTradeEnded(const IncomingFields& /*f*/)
{
    // The window is unloaded only if shown; the flag and the trade state are reset either way.
    if (PlayerTradeWindowShown())
        platform::forms::unload<frmPlayerTrade>();
    InPlayerTrade = false;
    ClearTradeState();
}

void HandleTradeOffer(const IncomingFields& f)
{
    // A field 1 of 0 marks the own offer, with item, value, dur and suffix in fields 2..5. Any
    // other value marks the partner's offer, whose fields are shifted one place because field 2
    // carries the partner's player number.
    const bool own = f.int32(1) == 0;
    if (own) {
        const std::int32_t item = f.int32(2);
        const std::int32_t value = f.int32(3);
        const std::int32_t dur = f.int32(4);
        const std::string& suffix = f.text(5);
        SetMyTradeItem(item);
        SetMyTradeValue(value);
        SetMyTradeDur(dur);
        SetMyTradeSuffix(suffix);
        ShowMyTradeOffer();
        return;
    }
    const std::int32_t partner = ReadPlayerNumber(f, 2);
    const std::int32_t item = f.int32(3);
    const std::int32_t value = f.int32(4);
    const std::int32_t dur = f.int32(5);
    const std::string& suffix = f.text(6);
    SetPartnerTradeSlot(partner);
    SetPartnerTradeItem(item);
    SetPartnerTradeValue(value);
    SetPartnerTradeDur(dur);
    SetPartnerTradeSuffix(suffix);
    ShowPartnerTradeOffer();
}

void HandleTradeReady(const IncomingFields& f)
{
    const std::int32_t player = ReadPlayerNumber(f, 1);
    const std::int32_t flag = f.int32(2);
    auto& w = platform::forms::get<frmPlayerTrade>();
    // The side is chosen by comparing the player with MyIndex, not by a flag in the message.
    const bool own = player == MyIndex;
    w.ShowReady(own, flag);
    if (own) {
        SetMyTradeReady(flag);
        // Only the own ready mark resets TradeSelection to -1; the partner's mark leaves it
        // unchanged.
        TradeSelection = -1;
    } else {
        SetPartnerTradeReady(flag);
    }
    // The "is ready" text is added only for a flag of exactly 1; other flag values still update
    // the window and the stored ready state.
    if (flag == 1)
        w.AddTradeText(GetPlayerName(player) + " is ready to trade.", 14);
}

void HandleTradeChatLine(const IncomingFields& f)
{
    const std::string& text = f.text(1);
    const std::int16_t colour = f.int16(2);
    platform::forms::get<frmPlayerTrade>().AddTradeText(text, colour);
}

} // namespace velmora
