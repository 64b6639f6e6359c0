#pragma once
// The client's commands of the remote control for end-to-end tests (platform/ui/TestControl.h, off unless
// VELMORA_TEST_CONTROL=1), on top of the common ones (click, text, answer ...):
//
//   connect               OpenServerConnection(); answers "control connect 1" or "control connect 0"
//   send <id> <field>...  the identifier and each field in hex, framed as every request is and handed to
//                         TransmitMessage; answers "control sent", or "control refused" (nothing sent) when
//                         the framing refuses a field that holds the separator or the terminator
//   debug                 answers "control debug 1" when the chat log writes its debug lines, else "0"
//   state                 answers "control state <socket state>"
//   tab <n>               the game window's chat tab n: answers "control tab normal", "tab unread" or "tab selected"
//   gamekey <press|release> <key> [mask]
//                         a key on the game window's play field, through the window's key preview: <key> is
//                         Up, Down, Left, Right, Control, Alt, Shift, Return, Escape, End, Insert, Backquote,
//                         F1..F12, a digit or a letter; mask 1 Shift, 2 Ctrl, 4 Alt; answers "control key"
//   gamemouse <down|up|click|dblclick|move> <button> <mask> <x> <y>
//                         the mouse on the game window's play field at pixel (x, y): button 1 left, 2 right,
//                         4 middle (0 none, for a move); mask as for keys; answers "control mouse"
//   modal                 answers "control modal <window>" for the window shown modally, or "control modal none"
//   tutorialpage          answers "control tutorialpage <page>" of the tutorial window's control, -1 without one
//   percent               answers "control percent <value>" of the start window's updater progress bar
//   quit                  the start window's quit button: ends the program
//   savefield <file>      saves what the game window's play field shows as a PNG file; answers "control saved"
//                         or "control not saved"
//   logout <mode>         asks to leave the game as the escape menu would (0 quit, 1 back to the start window);
//                         answers "control logout" once the request has returned
namespace velmora {

void StartTestControl();

} // namespace velmora
