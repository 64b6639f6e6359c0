/*
 * Handles the server's staff messages. Each handler takes the message's fields, numbered from 1,
 * and stores them in the client's records or passes them to the admin windows. For the ban list,
 * the start message opens the list, each entry ("2x" full, "2y" short) fills one BanEntries slot
 * and adds a row to a shown window, and the end message marks the list complete. Other handlers
 * keep the admin settings, the guild capture hold-all countdown, the offset between the server and
 * client clocks, and the map names.
 */
#include "client/incoming/AdminMessages.h"

#include "client/admin/StaffWindows.h"
#include "client/admin/frmAdminList.h"
#include "client/admin/frmAdminPanel.h"
#include "client/admin/frmAdminPlayerInfo.h"
#include "client/admin/frmBanlist.h"
#include "client/admin/frmMapReport.h"
#include "client/admin/modAdminSettings.h"
#include "client/core/modGameLogic.h"
#include "client/records/BanRecords.h"
#include "client/records/ContentRecords.h"
#include "client/records/LoginRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/guild/frmGCAList.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/DateTime.h"
#include "platform/ui/DoEvents.h"

#include <QLoggingCategory>
#include <limits>

Q_DECLARE_LOGGING_CATEGORY(lcIncoming)

namespace velmora {

namespace {

// One ban as "2x" or "2y" carries it; the machine identity only in "2x".
struct IncomingBan {
    // n is the slot in BanEntries. withMachine tells whether HD, MAC and Key were sent.
    std::int32_t n = 0;
    std::string identity; // "<account>/<character>", or empty
    BanEntry entry;
    bool withMachine = false;
};

void storeBan(const IncomingBan& ban)
{
    // Grows the table to hold slot n, up to BanEntryCap; if that fails, the ban is dropped.
    if (!BanEntries.growTo(ban.n, BanEntryCap))
        return;
    BanEntry& e = BanEntries[ban.n];
    // Account is the text before the first "/", or the whole identity if there is none, in which
    // case Character is cleared. For example, "ann/bo/x" gives Account "ann" and Character "bo".
    const std::size_t slash = ban.identity.find('/');
    e.Account = ban.identity.substr(0, slash);
    if (slash == std::string::npos) {
        e.Character.clear();
    } else {
        // A third part after a further "/" is not kept.
        const std::size_t next = ban.identity.find('/', slash + 1);
        e.Character = ban.identity.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
    }
    e.IP = ban.entry.IP;
    // The short form leaves the slot's HD, MAC and Key as they were.
    if (ban.withMachine) {
        e.HD = ban.entry.HD;
        e.MAC = ban.entry.MAC;
        e.Key = ban.entry.Key;
    }
    e.Banner = ban.entry.Banner;
    e.Date = ban.entry.Date;
    e.Reason = ban.entry.Reason;
    e.Expires = ban.entry.Expires;
    // A row is added only when a list window is shown and the identity is not empty.
    if (frmBanlist* window = ShownBanList(); window && !ban.identity.empty())
        window->addBanRow(ban.n);
}

void setHoldAllTimer(bool on)
{
    if (platform::forms::isLoaded<frmGCAList>())
        platform::forms::get<frmGCAList>().tmrHoldAll->setEnabled(on);
}

} // namespace

void HandleOpenAdminPlayerInfo(const IncomingFields& /*f*/)
{
    ShowAdminPlayerInfo();
}

void HandleBanListStart(const IncomingFields& /*f*/)
{
    OpenBanList();
}

void HandleBanEntry(const IncomingFields& f)
{
    // A message with fewer than ten fields is ignored.
    if (!f.has(10))
        return;
    IncomingBan ban;
    ban.n = f.index(1, 0, BanEntryCap);
    ban.identity = f.text(2);
    ban.entry.IP = f.text(3);
    ban.entry.HD = f.text(4);
    ban.entry.MAC = f.text(5);
    ban.entry.Key = f.text(6);
    ban.entry.Banner = f.text(7);
    ban.entry.Date = f.text(8);
    ban.entry.Reason = f.text(9);
    ban.entry.Expires = f.text(10);
    ban.withMachine = true;
    storeBan(ban);
}

void HandleBanEntryShort(const IncomingFields& f)
{
    if (!f.has(7))
        return;
    IncomingBan ban;
    ban.n = f.index(1, 0, BanEntryCap);
    ban.identity = f.text(2);
    ban.entry.IP = f.text(3);
    ban.entry.Banner = f.text(4);
    ban.entry.Date = f.text(5);
    ban.entry.Reason = f.text(6);
    ban.entry.Expires = f.text(7);
    storeBan(ban);
}

void HandleBanListEnd(const IncomingFields& /*f*/)
{
    // A closed window is loaded hidden, so it opens later with its buttons usable.
    platform::forms::get<frmBanlist>().banListComplete();
}

void HandleAdminSettings(const IncomingFields& f)
{
    // Every field must be a number of its width: a missing or empty one drops the message.
    const std::uint8_t guild = f.strictByte(1);
    const std::uint8_t pms = f.strictByte(2);
    const std::uint8_t map = f.strictByte(3);
    const std::uint8_t party = f.strictByte(4);
    // Every field is read into locals first, and the player and AdminSettings are written only
    // afterwards, so a dropped message stores nothing.
    AdminSettingsRecord s;
    s.TimeoutMap = f.strictInt16(5);
    s.JailMap = f.strictInt16(6);
    s.JailX = f.strictByte(7);
    s.JailY = f.strictByte(8);
    s.TutorialMap = f.strictInt16(9);
    s.TutorialX = f.strictByte(10);
    s.TutorialY = f.strictByte(11);
    s.LootCollectItem = f.strictInt16(12);
    PlayerRecord& me = Players[MyIndex];
    me.SeeGuildMsg = guild;
    me.SeePMs = pms;
    me.SeeMapMsg = map;
    me.SeePartyMsg = party;
    AdminSettings = s;
    // Refills the settings dialog from the new values.
    LoadAdminSettingsIntoDialog();
}

void HandleAdminListLine(const IncomingFields& f)
{
    AddAdminListLine(f.text(1));
}

void HandleIpTagReason(const IncomingFields& f)
{
    const std::string& reason = f.text(1);
    if (frmAdminPanel* panel = ShownAdminPanel())
        panel->txtIPReason->setText(platform::toUnicode(reason));
}

void HandleNpcListReady(const IncomingFields& /*f*/)
{
    if (platform::forms::isLoaded<frmAdminPanel>())
        platform::forms::get<frmAdminPanel>().cmdNPCList->setEnabled(true);
    // The flag is set before ShowNpcList runs.
    NpcListLoaded = true;
    ShowNpcList();
}

void HandleHoldAllCountdown(const IncomingFields& f)
{
    const std::uint8_t active = f.byte(1);
    // Any value other than 1 stops the countdown and its timer but keeps the start time, seconds
    // and guild.
    if (active != 1) {
        CaptureHoldAll.Active = active;
        setHoldAllTimer(false);
        return;
    }
    // The new state is built on a copy; a guild number below 1 leaves the countdown inactive, and
    // the timer follows that state.
    CaptureHoldAllState next = CaptureHoldAll;
    next.Active = active;
    next.Start = f.text(2);
    next.Seconds = f.int32(3);
    next.Guild = f.int16(4);
    if (next.Guild < 1)
        next.Active = 0;
    CaptureHoldAll = next;
    setHoldAllTimer(next.Active == 1);
}

// The client time is formatted and parsed again so both times pass through the same text form. The
// offset is client minus server, so a client 10 seconds ahead gives +10. An unreadable time, or an
// offset outside the int32 range, gives no value.
std::optional<std::int32_t> ClockOffsetFrom(std::string_view serverTime, std::time_t clientNow)
{
    const std::optional<std::time_t> server = platform::parseDateTime(serverTime);
    const std::optional<std::time_t> client = platform::parseDateTime(platform::formatDateTime(clientNow));
    if (!server || !client)
        return std::nullopt;
    const long long seconds = static_cast<long long>(*client) - static_cast<long long>(*server);
    if (seconds < std::numeric_limits<std::int32_t>::min() || seconds > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(seconds);
}

void HandleServerClock(const IncomingFields& f)
{
    const std::string& stamp = f.text(1);
    // An empty stamp sets the offset to 0 without logging.
    if (stamp.empty()) {
        ServerTimeOffset = 0;
        return;
    }
    const std::optional<std::int32_t> offset = ClockOffsetFrom(stamp, platform::wallClockNow());
    if (!offset)
        qCInfo(lcIncoming).noquote() << "server clock not readable, offset taken as 0:" << platform::toUnicode(stamp);
    ServerTimeOffset = offset.value_or(0);
}

void HandleMapListEntry(const IncomingFields& f)
{
    // Entries are stored one at a time as they arrive, and a shown map report is updated with each
    // one.
    const std::int32_t n = f.index(1, 1, MapCount);
    const std::string name = f.trimmed(2);
    MapNames[n] = name;
    if (frmMapReport* report = ShownMapReport())
        report->ShowMapName(n, name);
    // Lets pending UI events run between entries of the list.
    platform::DoEvents();
}

} // namespace velmora
