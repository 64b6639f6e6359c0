#pragma once
// The map editor session (the tool window is frmMapEditor). "0n" starts one on the map the own player stands
// on: the map is kept as it is, the window is prepared and shown beside the game window.
namespace velmora {

void EnterMapEditor();
// Send: uploads the comments (when changed), the NPC quest requirements (access 3 and above) and the map, then
// leaves. With the connection down, or a field that cannot be framed, nothing is sent, the session stays and a
// box says so.
void SendEditedMap();
// Ends the session without sending: "MEclose", the map as it was at "0n" put back (tiles and extra data), the
// picker's row saved as "MEPos", the window unloaded, the day or night sheet, weather and music restored.
void LeaveMapEditor();
// A whole map arrived ("q"): the session ends without "MEclose", without putting the old map back and
// without saving the picker's row; the arriving map replaces the edited one.
void EndMapEditorForNewMap();

} // namespace velmora
