#pragma once
// The map editor's messages from the server: "0n" grants a staff member's request to edit the current map;
// "6d" lists the server's backups of it.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleEnterMapEditor(const IncomingFields& f); // "0n"
// The list of the current map's backups: lines of three texts, shown while the backup window is open.
void HandleMapBackupList(const IncomingFields& f); // "6d"

} // namespace velmora
