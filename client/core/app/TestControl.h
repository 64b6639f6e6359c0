#pragma once
// The client's commands of the remote control for end-to-end tests (platform/ui/TestControl.h, off unless
// VELMORA_TEST_CONTROL=1), on top of the common ones (click, text, answer ...):
//
//   connect               OpenServerConnection(); answers "control connect 1" or "control connect 0"
//   send <hex bytes>      TransmitMessage(bytes); answers "control sent"
//   state                 answers "control state <socket state>"
//   tab <n>               the game window's chat tab n: answers "control tab normal", "tab unread" or "tab selected"
//   modal                 answers "control modal <window>" for the window shown modally, or "control modal none"
//   tutorialpage          answers "control tutorialpage <page>" of the tutorial window's control, -1 without one
//   percent               answers "control percent <value>" of the start window's updater progress bar
//   quit                  the start window's quit button: ends the program
namespace velmora {

void StartTestControl();

} // namespace velmora
