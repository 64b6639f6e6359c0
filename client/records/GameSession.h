#pragma once
// Whether a game session runs, and the one reset of everything the client holds.
namespace velmora {

// Start-up and the session loop set it; several records consult it (a player's pet is cleared only in game,
// several incoming messages apply only in game).
extern bool InGame;

// Puts the whole client back as a fresh program start holds it: every window is destroyed, the connection
// closed and forgotten, every hook a layer or a test installed removed, and every global record, table,
// flag and picture sheet back to its start. Each module lists its state next to its definition
// (VELMORA_STATE_RESET, platform/sys/StateReset.h); a new global joins its file's list. The tests run it
// before each test. Kept: caches whose answers depend only on what they are asked (decoded pictures, parsed
// settings files, which re-read a changed file), the process clock, and the settings files on disk.
void ResetSessionState();

} // namespace velmora
