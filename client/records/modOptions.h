#pragma once
// The per-character game options: one section per character name in data/options.ini, held in memory
// while the character plays. LoadOptions runs when a character is chosen, SaveOptions when the options
// window is confirmed or the message bar is opened or closed.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// Option values, named after their keys.
extern std::uint8_t Names;
extern std::uint8_t ChatWindow; // non-zero: chat boxes of fixed width
extern bool MsgBarOpen;         // the game window's message bar is open
extern std::uint8_t ShowFPS;
extern std::uint8_t hideGuildBars;
extern std::uint8_t MsgDisplay;
extern std::uint8_t InvStyle;
extern std::uint8_t PlaySFX;
extern std::uint8_t PlayMusicOption; // key "PlayMusic"
extern std::uint8_t MusicVolume;
extern std::uint8_t HideDamage;
extern std::uint8_t ShowBroadcast;
extern std::uint8_t DBodies;
extern std::uint8_t NoFootprints;
extern std::uint8_t HideMapOwnerTags;
extern std::uint8_t ScrlMaps;     // in force: changes only when options are loaded
extern std::uint8_t ScrlMapsNext; // the options window's choice, saved as "ScrlMaps"
extern std::uint8_t GraphicsType; // the options window's graphics choice; not stored, 0 after loading
extern std::uint8_t FPSDelay; // minimum milliseconds of one frame, 0 = no limit
extern std::uint8_t EquipDur;
extern std::uint8_t SwearFilter;
extern std::array<std::uint8_t, 9> ChatFilter;
extern std::uint8_t PetHotkeys;
extern std::int32_t MEPos;

// The options file.
std::filesystem::path OptionsFile();

// The settings section for a character: the name with "]", CR and LF replaced by "_", so that no name can
// break the file's section lines. Every settings file with one section per character uses it.
std::string CharacterSection(std::string_view characterName);

// Reads every option of `character`'s section; a missing file or section gives the defaults.
void LoadOptions(std::string_view character);
// Writes the options of the own character (GetPlayerName(MyIndex)).
void SaveOptions();
// Writes one key of the own character's section (the pet hotkey box, the map editor's sheet position).
void SaveOwnOption(std::string_view key, std::int32_t value);

// Set by the music player so that loading options applies the volume; nothing happens while unset.
extern std::function<void(int volume)> SetMusicVolumeHook;
// Set by the game window so that loading options opens or closes its message bar; MsgBarOpen follows.
extern std::function<void(bool open)> MessageBarHook;

} // namespace velmora
