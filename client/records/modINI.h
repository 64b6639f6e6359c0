#pragma once
// The client's settings-file primitives (read a text, write a text, read a number) and the saved
// login: the account name and, when the player wants it, the password, in [LOGIN] of data/data.ini.
//
// An older data.ini in the program folder itself takes precedence for every reader of [LOGIN] while
// it exists; writers always write data/data.ini, and the first SaveLoginInfo deletes the older file.
// The saved-login file is readable and writable by its owner only.
//
// Password forms: "&" + H' (H = BlockEncryptHex(password, CipherKey()), H' = H with its first 8
// digits moved to its end), the older "*" form (LegacyPassword.h) and a bare H. A value that cannot be
// taken apart or deciphered reads as no saved password.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// The value, at most 4999 characters; "" when the file, the section or the key is missing.
std::string GetIniString(const std::filesystem::path& file, std::string_view section, std::string_view key);
// Writes the value, creating the file and the section where missing. A failed write leaves the file
// as it was and is not reported.
void PutIniString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value);
// The value's leading whole number, or the default (a decimal text, taken as a 16-bit number; 0 when
// it is not one) when there is none.
std::int32_t GetIniInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue);

// data/data.ini: where the saved login is written.
std::filesystem::path SavedLoginFile();
// Where [LOGIN] is read from: the older data.ini while it exists, otherwise SavedLoginFile().
std::filesystem::path SavedLoginReadFile();

// Saves the name and the password ("" saves none). A password whose saved form would be longer than
// GetIniString reads is not saved.
void SaveLoginInfo(std::string_view name, std::string_view password);
std::string LoadSavedName();
// The saved password in plain text, padded with blanks to a multiple of six characters (the start
// window trims it); "" when none is saved or the stored value is unusable.
std::string LoadSavedPassword();

} // namespace velmora
