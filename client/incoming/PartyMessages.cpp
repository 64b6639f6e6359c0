/*
 * Applies the party and dice-roll messages to the global party state (InParty, PartyMembers,
 * IsPartyLeader) and to the dice prompt and chat. The member list is read whole into a local
 * vector before any global changes, so a message dropped for a bad field keeps the previous party.
 * Handlers that change the party redraw the party panel only while it is shown, and leaving the
 * party also hides it.
 */
#include "client/incoming/PartyMessages.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/PartyRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/game/modDiceRolls.h"

#include <limits>
#include <vector>

namespace velmora {

namespace {

bool partyPanelShown()
{
    return !platform::forms::get<frmMainVelmora>().picParty->isHidden();
}

} // namespace

void HandlePartyList(const IncomingFields& f)
{
    // The member count must lie in 0..PartyMemberCap or the message drops. Each member takes four
    // fields from field 2, and the leader flag follows them: for n = 2, the members sit at 2..5
    // and 6..9 and the leader at 10.
    const std::int32_t n = f.int32(1, 0, PartyMemberCap);
    // The whole list is there before anything changes: 2 + 4n fields.
    if (!f.has(2 + 4 * std::size_t(n)))
        DropMessage(f, "fewer fields than the member count needs");
    // Sized n + 1 so that members sit at 1..n, as in PartyMembers; index 0 stays unused.
    std::vector<PartyMemberRecord> members(std::size_t(n) + 1);
    for (std::size_t i = 1; i <= std::size_t(n); ++i) {
        const std::size_t at = 2 + 4 * (i - 1);
        members[i].Present = f.byte(at);
        members[i].PlayerIndex = f.int32(at + 1);
        members[i].Name = f.text(at + 2);
        members[i].Location = f.text(at + 3);
    }
    const std::uint8_t leader = f.byte(2 + 4 * std::size_t(n));
    InParty = true;
    PartyMembers.recreate(n, PartyMemberCap);
    for (int i = 1; i <= n; ++i)
        PartyMembers[i] = std::move(members[std::size_t(i)]);
    IsPartyLeader = leader;
    if (partyPanelShown())
        RefreshPartyPanel();
}

void HandlePartyLocation(const IncomingFields& f)
{
    const std::int32_t number = f.int32(1);
    const std::string& location = f.text(2);
    for (int k = PartyMembers.first(); k <= PartyMembers.last(); ++k) {
        // Only the first member whose Present value equals field 1 gets the new location.
        if (PartyMembers[k].Present == number) {
            PartyMembers[k].Location = location;
            break;
        }
    }
    if (partyPanelShown())
        RefreshPartyPanel();
}

void HandlePartyLeft(const IncomingFields& /*f*/)
{
    InParty = false;
    for (int k = PartyMembers.first(); k <= PartyMembers.last(); ++k)
        PartyMembers[k].Present = 0;
    if (partyPanelShown()) {
        RefreshPartyPanel();
        platform::forms::get<frmMainVelmora>().picParty->hide();
    }
}

void HandleDiceRollOffer(const IncomingFields& f)
{
    const auto roll = static_cast<std::int16_t>(f.int32(1, std::numeric_limits<std::int16_t>::min(),
                                                        std::numeric_limits<std::int16_t>::max()));
    const std::int32_t item = f.index(2, 1, ItemCount);
    f.int32(3); // read and not used
    const std::string name = Items[item].Name.trimmed();
    if (!ShowDiceRollPrompt(roll, Items[item].Pic, name))
        DropMessage(f, "every dice-roll prompt is shown");
    AddChatLine("30 seconds to roll for " + name + "...", 11, 7);
}

void HandleDiceRollEnded(const IncomingFields& f)
{
    const std::int16_t roll = f.int16(1);
    EndDiceRollPrompt(roll);
}

} // namespace velmora
