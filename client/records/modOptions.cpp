/*
 * Holds every option as a global, reset with the module's state, and moves them between those
 * globals and the character's section of data/options.ini. LoadOptions reads each key either as an
 * integer with a default or as lenient text, narrows the value to a byte and applies side effects
 * through the two hooks. SaveOptions and SaveOwnOption write decimal text under the section named
 * by GetPlayerName(MyIndex), so the own character must be known when they run.
 */
#include "client/records/modOptions.h"

#include "client/records/PlayerRecords.h"
#include "client/records/modINI.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <string>

namespace velmora {

std::uint8_t Names = 0;
std::uint8_t ShowFPS = 0;
std::uint8_t hideGuildBars = 0;
std::uint8_t MsgDisplay = 0;
std::uint8_t InvStyle = 0;
std::uint8_t PlaySFX = 0;
std::uint8_t PlayMusicOption = 0;
std::uint8_t MusicVolume = 0;
std::uint8_t ChatWindow = 0;
bool MsgBarOpen = false;
std::uint8_t HideDamage = 0;
std::uint8_t ShowBroadcast = 0;
std::uint8_t DBodies = 0;
std::uint8_t NoFootprints = 0;
std::uint8_t HideMapOwnerTags = 0;
std::uint8_t ScrlMaps = 0;
std::uint8_t ScrlMapsNext = 0;
std::uint8_t GraphicsType = 0;
std::uint8_t FPSDelay = 0;
std::uint8_t EquipDur = 0;
std::uint8_t SwearFilter = 0;
std::array<std::uint8_t, 9> ChatFilter{};
std::uint8_t PetHotkeys = 0;
std::int32_t MEPos = 0;

std::function<void(int volume)> SetMusicVolumeHook;
std::function<void(bool open)> MessageBarHook;
VELMORA_STATE_RESET(modOptions, Names, ShowFPS, hideGuildBars, MsgDisplay, InvStyle, PlaySFX, PlayMusicOption,
    MusicVolume, ChatWindow, MsgBarOpen, HideDamage, ShowBroadcast, DBodies, NoFootprints, HideMapOwnerTags,
    ScrlMaps, ScrlMapsNext, GraphicsType, FPSDelay, EquipDur, SwearFilter, ChatFilter, PetHotkeys, MEPos,
    SetMusicVolumeHook, MessageBarHook);

namespace {

// A stored value outside a byte keeps only its low eight bits, as a byte field holding it would; the
// client itself never writes such values.
std::uint8_t asByte(std::int32_t value)
{
    // For example, a stored 300 becomes 44 and -1 becomes 255.
    return static_cast<std::uint8_t>(value & 0xFF);
}

// Keys read as a number with a default ("Int" keys).
std::uint8_t readInt(const std::string& section, const char* key, int defaultValue)
{
    // The default goes in as text because GetIniInt takes it that way and parses it as a 16-bit
    // number.
    return asByte(GetIniInt(OptionsFile(), section, key, std::to_string(defaultValue)));
}

// Keys read as text and converted leniently ("Num" keys): empty or not a number gives 0.
std::int32_t readNumber(const std::string& section, const char* key)
{
    const std::string text(platform::trimBlanks(GetIniString(OptionsFile(), section, key)));
    // Fractions are rounded half to even before narrowing: "2.5" gives 2 and "3.5" gives 4.
    return platform::toInt32(platform::roundHalfEven(platform::numericValue(text))).value_or(0);
}

void writeOption(const std::string& section, std::string_view key, std::int32_t value)
{
    PutIniString(OptionsFile(), section, key, std::to_string(value));
}

} // namespace

std::filesystem::path OptionsFile()
{
    return platform::programPath("data/options.ini");
}

std::string CharacterSection(std::string_view characterName)
{
    std::string section(characterName);
    // For example, "Ann]\r" becomes "Ann__". Every other character, including "[", is kept.
    for (char& c : section)
        if (c == ']' || c == '\r' || c == '\n')
            c = '_';
    return section;
}

void LoadOptions(std::string_view character)
{
    const std::string s = CharacterSection(character);
    Names = readInt(s, "Names", 0);
    ShowFPS = asByte(readNumber(s, "ShowFPS"));
    hideGuildBars = asByte(readNumber(s, "hideGuildBars"));
    MsgDisplay = asByte(readNumber(s, "MsgDisplay"));
    // 0 the grid, 1 the list; any other byte would make the toolbar and the drop window disagree.
    InvStyle = asByte(readNumber(s, "InvStyle"));
    if (InvStyle > 1)
        InvStyle = 0;
    ChatWindow = asByte(readNumber(s, "ChatWindow"));
    PlaySFX = readInt(s, "PlaySFX", 0);
    PlayMusicOption = readInt(s, "PlayMusic", 0);
    // Unlike most keys, a missing volume reads as 100. The hook receives it at once, so playback
    // matches the loaded value.
    MusicVolume = readInt(s, "MusicVolume", 100);
    if (SetMusicVolumeHook)
        SetMusicVolumeHook(MusicVolume);

    HideDamage = readInt(s, "HideDamage", 0);
    ShowBroadcast = readInt(s, "ShowBroadcast", 0);
    DBodies = asByte(readNumber(s, "DBodies"));
    NoFootprints = asByte(readNumber(s, "NoFootprints"));
    HideMapOwnerTags = asByte(readNumber(s, "HideMapOwnerTags"));
    ScrlMaps = asByte(readNumber(s, "ScrlMaps"));
    // ScrlMapsNext starts equal to the value in force, so saving without touching the option
    // writes back what was read.
    ScrlMapsNext = ScrlMaps;
    GraphicsType = 0;

    FPSDelay = readInt(s, "FPSDelay", 10);
    // The default of 10 and a stored 10 both become 4, so a frame limit of exactly 10 does not
    // survive a reload.
    if (FPSDelay == 10)
        FPSDelay = 4;

    EquipDur = asByte(readNumber(s, "EquipDur"));
    SwearFilter = readInt(s, "SwearFilter", 1);
    for (int n = 0; n < 9; ++n)
        ChatFilter[n] = readInt(s, ("ChatFilter" + std::to_string(n)).c_str(), 1);
    PetHotkeys = asByte(readNumber(s, "PetHotkeys"));
    MEPos = readNumber(s, "MEPos");

    // Read as a raw number with default 1. A missing key opens the bar, 0 closes it, and any other
    // value leaves the bar as it is. The hook runs only on a change, and before MsgBarOpen is
    // updated.
    const std::int32_t barOpen = GetIniInt(OptionsFile(), s, "MsgBarOpen", "1");
    if (barOpen == 1 && !MsgBarOpen) {
        if (MessageBarHook)
            MessageBarHook(true);
        MsgBarOpen = true;
    } else if (barOpen == 0 && MsgBarOpen) {
        if (MessageBarHook)
            MessageBarHook(false);
        MsgBarOpen = false;
    }
}

void SaveOptions()
{
    // GraphicsType, PetHotkeys and MEPos are not written here; the last two are stored through
    // SaveOwnOption.
    const std::string s = CharacterSection(GetPlayerName(MyIndex));
    writeOption(s, "Names", Names);
    writeOption(s, "ShowFPS", ShowFPS);
    writeOption(s, "hideGuildBars", hideGuildBars);
    writeOption(s, "MsgDisplay", MsgDisplay);
    writeOption(s, "InvStyle", InvStyle);
    writeOption(s, "ChatWindow", ChatWindow);
    writeOption(s, "PlaySFX", PlaySFX);
    writeOption(s, "PlayMusic", PlayMusicOption);
    writeOption(s, "MusicVolume", MusicVolume);
    writeOption(s, "ShowBroadcast", ShowBroadcast);
    writeOption(s, "FPSDelay", FPSDelay);
    writeOption(s, "HideDamage", HideDamage);
    writeOption(s, "SwearFilter", SwearFilter);
    writeOption(s, "DBodies", DBodies);
    writeOption(s, "NoFootprints", NoFootprints);
    writeOption(s, "HideMapOwnerTags", HideMapOwnerTags);
    writeOption(s, "EquipDur", EquipDur);
    // The pending choice is saved, not the one in force, so a change takes effect at the next
    // LoadOptions.
    writeOption(s, "ScrlMaps", ScrlMapsNext);
    for (int n = 0; n < 9; ++n)
        writeOption(s, "ChatFilter" + std::to_string(n), ChatFilter[n]);
    writeOption(s, "MsgBarOpen", MsgBarOpen ? 1 : 0);
}

void SaveOwnOption(std::string_view key, std::int32_t value)
{
    // Writes the file only; the matching in-memory option is left as it is.
    writeOption(CharacterSection(GetPlayerName(MyIndex)), key, value);
}

} // namespace velmora
