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
//   quit                  the start window's quit button: ends the program
namespace velmora {

void StartTestControl();

} // namespace velmora
