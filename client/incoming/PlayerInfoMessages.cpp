/*
 * Builds one new player information window for each "3q" message, using the staff layout for own
 * access 2 and above and the plain layout below. Every field is read first, and the counts of
 * other characters and party members shift the positions of all fields after them. Only then is a
 * free window slot taken and the window filled and shown modeless over the main game window. A
 * count running past the fields sent, or no free slot, drops the message.
 */
#include "client/incoming/PlayerInfoMessages.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/frmPlayerInfo.h"
#include "platform/sys/Cp1252.h"

#include <QLabel>
#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

namespace {

// A guild field equal to this means the player has no guild.
constexpr char kNoGuild[] = "00000";

// A count of names that follow from field `first`: no more than the message holds (negative counts as 0).
std::size_t readNameCount(const IncomingFields& f, std::size_t at, std::size_t first, std::int32_t& count)
{
    count = f.int32(at);
    const std::size_t n = std::size_t(std::max(count, 0));
    if (first + n >= f.size())
        DropMessage(f, "count beyond the fields sent");
    return n;
}

std::array<std::string, 5> readDuels(const IncomingFields& f, std::size_t from)
{
    std::array<std::string, 5> duels;
    for (std::size_t d = 0; d < duels.size(); ++d)
        duels[d] = f.text(from + d);
    return duels;
}

std::vector<std::string> readTexts(const IncomingFields& f, std::size_t from, std::size_t n)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(f.text(from + i));
    return out;
}

// Takes a slot of a window kind and makes the window in it.
template <typename Window>
Window* openWindow(const IncomingFields& f, Table<QPointer<Window>, 0>& forms, Table<std::uint8_t, 0>& inUse)
{
    const int slot = TakePlayerInfoSlot(inUse);
    if (slot < 0)
        DropMessage(f, "every player information window slot is in use");
    forms.growTo(inUse.last(), PlayerInfoWindowCap - 1);
    auto* w = new Window();
    w->setProperty("instance", QString::number(slot));
    forms[slot] = w;
    w->Form_Load();
    w->setIndex(slot);
    return w;
}

void showGuild(PlayerInfoWindow& w, const std::string& guild)
{
    if (guild == kNoGuild)
        w.NotInGuild();
    else
        w.InGuild(guild);
}

void plainWindow(const IncomingFields& f, std::int32_t access)
{
    f.int32(1);
    const std::string& name = f.text(2);
    const std::string& guild = f.text(3);
    const std::int16_t sprite = f.int16(4);
    std::size_t duelsAt = 5;
    std::string address;
    // From access 1 the layout gains a count at field 5, n + 1 names from field 6 and an address
    // at 7 + n, and the duels move to 8 + n. For a count of 2, the address is field 9 and the
    // duels are 10..14.
    if (access >= 1) {
        std::int32_t k = 0;
        const std::size_t n = readNameCount(f, 5, 6, k);
        std::string names;
        if (k > 0) {
            names = "Also online as: ";
            const auto others = readTexts(f, 6, n + 1);
            for (std::size_t i = 0; i < others.size(); ++i)
                names += (i ? ", " : "") + others[i];
        }
        address = "IP: " + f.text(7 + n) + " " + names;
        duelsAt = 8 + n;
    }
    const auto duels = readDuels(f, duelsAt);

    auto* w = openWindow(f, PlayerInfoNormForms, PlayerInfoNormInUse);
    w->lblName->setText(platform::toUnicode(name));
    showGuild(*w, guild);
    w->setSprite(sprite);
    w->txtIPAddress->setVisible(access >= 1);
    w->txtIPAddress->setText(platform::toUnicode(address));
    w->setDuels(duels);
    w->showModeless(&platform::forms::get<frmMainVelmora>());
}

// Layout: shown name 2, target 3, guild 4, sprite 5, then a count at 6 with names from 7, an
// address at a, a party count and its names after that, a times flag at b, then 17 stats, 5 duels
// and the pet. A count of 0, one party member and times set give a = 8, b = 11, stats 14..30,
// duels 31..35 and the pet flag at 36.
void staffWindow(const IncomingFields& f, std::int32_t access)
{
    f.int32(1);
    const std::string& shownName = f.text(2);
    const std::string& target = f.text(3);
    const std::string& guild = f.text(4);
    const std::int16_t sprite = f.int16(5);
    std::int32_t k = 0;
    const std::size_t kn = readNameCount(f, 6, 7, k);
    const auto others = readTexts(f, 7, kn + 1);
    const std::size_t a = 8 + kn;
    const std::string& address = f.text(a);
    std::int32_t p = 0;
    const std::size_t pn = readNameCount(f, a + 1, a + 2, p);
    const auto party = readTexts(f, a + 2, pn);
    const std::size_t b = a + 2 + pn;
    const bool times = f.number(b) == 1;
    // Without times, the action time reads Never., the current time is blank, and the stats start
    // right after the flag.
    const std::string actionTime = times ? f.text(b + 1) : "Never.";
    const std::string currentTime = times ? f.text(b + 2) : "";
    const std::size_t c = times ? b + 3 : b + 1;
    const auto stats = readTexts(f, c, 17);
    const auto duels = readDuels(f, c + 17);
    const bool pet = f.strictNumber(c + 22) == 1;
    std::string petName, petMap, petVisible;
    if (pet) {
        petName = f.text(c + 23);
        const std::int16_t type = f.strictInt16(c + 24);
        // The pet type's name is added only for a type in 1..PetTypeCount.
        if (type >= 1 && type <= PetTypeCount)
            petName += " (" + PetTypes[type].Name.trimmed() + ")";
        petMap = f.text(c + 25) + " (" + f.text(c + 26) + ")";
        // A field of 1 shows no; any other value shows yes.
        petVisible = f.strictInt16(c + 27) == 1 ? "no" : "yes";
    }

    auto* w = openWindow(f, PlayerInfoForms, PlayerInfoInUse);
    const auto show = [](QLabel* l, const std::string& text) { l->setText(platform::toUnicode(text)); };
    w->showPlayer(shownName, target);
    showGuild(*w, guild);
    w->setSprite(sprite);
    // The other-characters list is cleared and refilled only for a count of 1 or more.
    if (k >= 1) {
        w->lstOtherChars->Clear();
        for (const std::string& other : others)
            w->lstOtherChars->AddItem(platform::toUnicode(other));
    }
    show(w->lblIP, address);
    w->lstParty->Clear();
    for (const std::string& member : party)
        w->lstParty->AddItem(platform::toUnicode(member));
    show(w->lblActionTime, actionTime);
    show(w->lblCurrentTime, currentTime);
    show(w->lblMapNum, stats[0]);
    show(w->lblMapName, stats[1]);
    show(w->lblLevel, stats[2]);
    show(w->lblExp, stats[3] + "/" + stats[4]);
    show(w->lblHP, stats[5] + "/" + stats[6]);
    show(w->lblMP, stats[7] + "/" + stats[8]);
    show(w->lblSTR, stats[9]);
    show(w->lblDEF, stats[10]);
    show(w->lblMagi, stats[11]);
    show(w->lblSpeed, stats[12]);
    show(w->lblCrit, stats[13]);
    show(w->lblBlock, stats[14]);
    show(w->lblPKs, stats[15]);
    show(w->lblMoral, stats[16]);
    w->setDuels(duels);
    w->cmdViewPet->setVisible(pet);
    if (pet) {
        show(w->lblPetName, petName);
        show(w->lblPetMap, petMap);
        show(w->lblPetVisible, petVisible);
    }
    w->fillActions(access);
    w->showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace

void HandlePlayerInformation(const IncomingFields& f)
{
    const std::int32_t access = GetPlayerAccess(MyIndex);
    // The layout follows the own access, not anything in the message.
    if (access >= 2)
        staffWindow(f, access);
    else
        plainWindow(f, access);
}

} // namespace velmora
