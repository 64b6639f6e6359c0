#pragma once
// The client's commands of the remote control for end-to-end tests (platform/ui/TestControl.h, off unless
// VELMORA_TEST_CONTROL=1), on top of the common ones (click, text, answer ...):
//
//   connect               OpenServerConnection(); answers "control connect 1" or "control connect 0"
//   send <hex bytes>      TransmitMessage(bytes); answers "control sent"
//   state                 answers "control state <socket state>"
//   tab <n>               the game window's chat tab n: answers "control tab normal", "tab unread" or "tab selected"
//   quit                  the start window's quit button: ends the program
//   savefield <file>      saves what the game window's play field shows as a PNG file; answers "control saved"
//                         or "control not saved"
//   logout <mode>         asks to leave the game as the escape menu would (0 quit, 1 back to the start window);
//                         answers "control logout" once the request has returned
namespace velmora {

void StartTestControl();

} // namespace velmora
