#pragma once
// The server's answers on the road from the start window to the game: the version check and update
// offers ("0", "1", "4h", "4y", "4i"), and the log-in and character replies ("6l", "2", "3", "4", "5",
// "7f", "7n"), plus the data-sync step "5q". The dispatcher's table of identifiers names them.
//
// Every handler reads all its fields through the checked reader before it changes anything, so a
// malformed message is dropped whole.
#include "client/codec/IncomingFields.h"
#include "client/records/LoginRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The updater's arguments for an update offer: the base URL, the archive names, the client's process id,
// each one argument (a blank inside a field stays inside its argument). Nothing when a name is not a plain
// file name (empty, a path, "." or "..", control characters).
std::optional<std::vector<std::string>> UpdaterArguments(std::string_view baseUrl,
                                                         const std::vector<std::string>& archives, int processId);

void HandleLoginAlert(const IncomingFields& f);           // "0"
void HandleClientUpdateOffer(const IncomingFields& f);    // "1"
void HandleMultiFileUpdateOffer(const IncomingFields& f); // "4h"
void HandleUpdaterCheckResult(const IncomingFields& f);   // "4y"
void HandleVersionAccepted(const IncomingFields& f);      // "4i"
void HandleMessageOfTheDay(const IncomingFields& f);      // "6l"
void HandleCharacterList(const IncomingFields& f);        // "2"
void HandleLoginAccepted(const IncomingFields& f);        // "3"
void HandleClassList(const IncomingFields& f);            // "4"
void HandleInGameClassList(const IncomingFields& f);      // "5"
void HandleActionTokenReset(const IncomingFields& f);     // "7f"
void HandleStatResetOffer(const IncomingFields& f);       // "7n"
void HandleNextDataSyncStage(const IncomingFields& f);    // "5q"

} // namespace velmora
