/*
 * Handles the server's duel, capture-the-flag, sign and web link messages. Duel numbers are read
 * strictly and checked against the player range before the shared duel state changes. A sign's
 * text is stored on the current map's tile, and its picture and text are shown. A web address is
 * offered to the user in a yes/no box, and only one offer can be open at a time.
 */
#include "client/incoming/DuelFlagSignMessages.h"

#include "client/core/modItemUse.h"
#include "client/incoming/IncomingChecks.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/records/modFileUtils.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Shell.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/MsgBox.h"

#include <QLoggingCategory>
#include <cmath>
#include <limits>
#include <string>

Q_LOGGING_CATEGORY(lcWebLink, "velmora.net.incoming.weblink")

namespace velmora {

namespace {

// A strict number rounded down, as a 32-bit number; one beyond 32 bits drops the message.
std::int32_t strictFloorInt32(const IncomingFields& f, std::size_t i)
{
    // Flooring first turns 3.7 into 3 and -0.5 into -1. The range test runs on the double before
    // the cast, so a value such as 3e9 is refused rather than converted.
    const double v = std::floor(f.strictNumber(i));
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        DropMessage(f, "field " + std::to_string(i) + " is beyond 32 bits");
    return static_cast<std::int32_t>(v);
}

// Returns the number unchanged when IsPlayerNumber accepts it; otherwise the message is dropped
// with the range 1..HighIndex named.
std::int32_t duelOpponent(const IncomingFields& f, std::int32_t n)
{
    if (!IsPlayerNumber(n))
        DropMessage(f, "player " + std::to_string(n) + " is outside 1.." + std::to_string(HighIndex));
    return n;
}

// True only while the web link question box is open.
bool webLinkQuestionOpen = false;
VELMORA_STATE_RESET(duelFlagSignMessages, webLinkQuestionOpen);

} // namespace

void HandleDuelChallenge(const IncomingFields& f)
{
    const std::int32_t challenger = duelOpponent(f, strictFloorInt32(f, 1));
    ShowDuelChallenge(challenger);
}

void HandleOwnDuel(const IncomingFields& f)
{
    const std::int32_t opponent = strictFloorInt32(f, 1);
    const std::int32_t state = strictFloorInt32(f, 2);
    // The 0..255 test comes before the cast to uint8_t, so a state of 256 is refused rather than
    // wrapped to 0.
    if (state < 0 || state > 255)
        DropMessage(f, "duel state " + std::to_string(state) + " is outside 0..255");
    // Only a running duel (state 1) needs a valid opponent; for any other state the opponent
    // number is stored as sent.
    if (state == 1)
        duelOpponent(f, opponent);
    DuelOpponent = opponent;
    DuelActive = static_cast<std::uint8_t>(state);
    if (state == 1)
        ShowRunningDuel(opponent);
    else
        EndDuelView();
}

void HandleDuelMarks(const IncomingFields& f)
{
    const std::int32_t first = f.int32(1);
    const std::int32_t second = f.int32(2);
    const std::uint8_t inDuel = f.byte(3);
    // Both numbers are checked before either player is marked, so a bad second number leaves the
    // first unmarked too. A number of 0 or less is skipped in both loops.
    for (const std::int32_t n : {first, second})
        if (n > 0)
            duelOpponent(f, n);
    for (const std::int32_t n : {first, second})
        if (n > 0)
            Players[n].InDuel = inDuel;
}

void HandleFlagTakenMessage(const IncomingFields& f)
{
    HandleFlagTaken(f.list());
}

void HandleSignText(const IncomingFields& f)
{
    const std::string& text = f.text(1);
    const std::uint8_t x = ReadTileX(f, 2);
    const std::uint8_t y = ReadTileY(f, 3);
    CurrentMapExtra.SignText(x, y) = text;
    SetSignPicture(CurrentMap.Tile(x, y).Data1);
    ShowSignText(text);
}

void HandleWebLink(const IncomingFields& f)
{
    const std::string& address = f.text(1);
    if (address.empty())
        return;
    const std::string url = "http://" + address;
    if (!platform::isAcceptableWebAddress(url)) {
        qCInfo(lcWebLink) << "web link refused, not a plain web address:" << platform::toUnicode(url);
        return;
    }
    // One question at a time: a server cannot stack offers while one is unanswered.
    if (webLinkQuestionOpen)
        return;
    webLinkQuestionOpen = true;
    const platform::MsgResult answer =
        platform::MsgBox(QStringLiteral("Open this web page in your browser?\n\n") + platform::toUnicode(url),
                         platform::MsgButtons::YesNo, platform::MsgIcon::Information, QStringLiteral("Velmora"));
    // Cleared once the box returns, whatever the answer, so the next offer can be asked.
    webLinkQuestionOpen = false;
    if (answer == platform::MsgResult::Yes)
        OpenWebPage(url);
}

} // namespace velmora
