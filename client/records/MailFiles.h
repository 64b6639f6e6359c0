#pragma once
// The mail windows' local files, under the program folder:
//   data/mailnames.txt                 the address book, shared by every character: one name a line (CR LF),
//                                      in the order first used
//   data/<character>/mailblocked.txt   the character's copy of its blocked senders, the server's order
//   data/<character>/data.ini          [MAIL] BlockedRev, the revision of that copy (missing counts as 0)
// <character> is the own character's name made safe with safeFileName, so no name leads outside data/.
// Every rewrite goes to a temporary file renamed over the list; a failed write leaves list and revision as
// they were, so the next request simply asks for the list again.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The lines of a list file (CR LF or LF ends; a last line without an end counts).
std::vector<std::string> SplitListLines(std::string_view bytes);

// Address book.
std::filesystem::path AddressBookFile();
// Its names, creating the file empty when it is missing.
std::vector<std::string> ReadAddressBook();
// Appends the name unless a line equals it exactly; an empty name is never stored. False when a write failed.
bool AddAddressBookName(std::string_view name);
// Drops every line equal to the name apart from letter case and surrounding blanks. False when a write failed.
bool RemoveAddressBookName(std::string_view name);

// Blocked senders of one character.
std::filesystem::path MailFolder(std::string_view character);
std::filesystem::path BlockedListFile(std::string_view character);
std::filesystem::path MailSettingsFile(std::string_view character);
// Creates the character's folder when it is missing.
void CheckMailFolder(std::string_view character);
// BlockedRev as a 32-bit number, 0 when missing or empty.
std::int32_t ReadBlockedRev(std::string_view character);
// The cached names, creating the file empty when it is missing.
std::vector<std::string> ReadBlockedList(std::string_view character);
// A full list from the server: the names replace the file, then the revision is stored. False (nothing
// changed) when the list could not be written.
bool StoreBlockedList(std::string_view character, std::int32_t revision, const std::vector<std::string>& names);
// Drops the name (letter case and surrounding blanks aside) from an existing file and raises the revision by
// one after the rewrite. False when there was no file or a write failed (the revision then stays).
bool UnblockName(std::string_view character, std::string_view name);

} // namespace velmora
