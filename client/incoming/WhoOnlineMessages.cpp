/*
 * Handles who-is-online, top-player, name-match and ignore-list messages. readNames checks the
 * announced count and collects the names that the list messages share. The online list is replaced
 * whole by "2i", while "2j" and "2k" remove or add single entries only while the window is shown.
 * Both single-entry changes also refill the guild rank lists when the guild members panel is
 * visible.
 */
#include "client/incoming/WhoOnlineMessages.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/guild/frmGuild.h"
#include "client/ui/guild/modGuild.h"
#include "client/ui/social/ListLines.h"
#include "client/ui/social/frmNameSearchMatch.h"
#include "client/ui/social/frmWhoOnline.h"
#include "platform/sys/Cp1252.h"

#include <QStringList>
#include <vector>

namespace velmora {

namespace {

// Field 1 is a count n (0..OnlineListCap, and no more than the message holds); fields 2..n+1 the names.
std::vector<std::string> readNames(const IncomingFields& f)
{
    const std::int32_t n = f.int32(1, 0, OnlineListCap);
    // All names must be present: fields 0 and 1 come first, so a count of 3 needs at least 5
    // fields.
    if (std::size_t(n) + 2 > f.size())
        DropMessage(f, "fewer names than announced");
    std::vector<std::string> names;
    names.reserve(std::size_t(n));
    for (std::size_t i = 0; i < std::size_t(n); ++i)
        names.push_back(f.text(2 + i));
    return names;
}

void redrawGuildRanks()
{
    // The refill is skipped unless frmGuild is loaded and its members picture is visible.
    if (platform::forms::isLoaded<frmGuild>() && platform::forms::get<frmGuild>().picMembers->isVisible())
        FillGuildRankLists();
}

} // namespace

void HandleWhoOnline(const IncomingFields& f)
{
    const std::vector<std::string> names = readNames(f);
    auto& w = platform::forms::get<frmWhoOnline>();
    // The list is replaced whole before the staff tools and the menu are set up; the window then
    // opens modeless over the main window.
    list_lines::setLines(*w.lstWhoOnline, names);
    ShowWhoOnlineStaffTools();
    w.SetupWhoOnlineMenu();
    w.showModeless(&platform::forms::get<frmMainVelmora>());
}

void HandlePlayerLeft(const IncomingFields& f)
{
    // Field 1 is read but its value is not used; only the name in field 2 finds the entry.
    f.int32(1);
    const QString name = platform::toUnicode(f.text(2));
    if (WhoOnlineShown()) {
        const platform::ListBox& list = *platform::forms::get<frmWhoOnline>().lstWhoOnline;
        for (int i = 0; i < list.ListCount(); ++i) {
            // The first exact match is removed and the search stops, so only one of several equal
            // entries goes.
            if (list.List(i) == name) {
                RemoveWhoOnlineEntry(i);
                break;
            }
        }
    }
    redrawGuildRanks();
}

void HandlePlayerCame(const IncomingFields& f)
{
    const std::int32_t player = f.int32(1);
    const std::string& name = f.text(2);
    // The name is stored only for a valid player number, but the online list below is updated
    // either way.
    if (IsPlayerNumber(player))
        AssignPlayerName(player, name);
    if (WhoOnlineShown()) {
        platform::ListBox& list = *platform::forms::get<frmWhoOnline>().lstWhoOnline;
        // Entries are compared trimmed of blanks only; tabs and line breaks stay part of them.
        bool listed = false;
        for (int i = 0; i < list.ListCount() && !listed; ++i)
            listed = platform::trimBlanks(platform::fromUnicode(list.List(i))) == name;
        if (!listed)
            list.AddItem(platform::toUnicode(name));
    }
    redrawGuildRanks();
}

void HandleTopPlayers(const IncomingFields& f)
{
    std::vector<std::string> places;
    // Exactly 25 places are read from fields 1..25, in order.
    for (std::size_t k = 1; k <= 25; ++k)
        places.push_back(f.text(k));
    ShowTopPlayers(places);
}

void HandleNameMatches(const IncomingFields& f)
{
    std::vector<std::string> names = readNames(f);
    // The chooser has six places: a longer match list offers its first six.
    if (names.size() > std::size_t(frmNameSearchMatch::kChoices))
        names.resize(std::size_t(frmNameSearchMatch::kChoices));
    auto& chooser = platform::forms::get<frmNameSearchMatch>();
    chooser.setNames(names);
    chooser.showModal();
}

void HandleIgnoreList(const IncomingFields& f)
{
    const std::vector<std::string> names = readNames(f);
    auto& w = platform::forms::get<frmWhoOnline>();
    list_lines::setLines(*w.lstIgnore, names);
    // LoadIgnoreList runs only while the ignore panel is hidden; a visible panel just gets its new
    // lines.
    if (w.picIgnoreList->isHidden())
        w.LoadIgnoreList();
}

} // namespace velmora
