#pragma once
// Remote control for end-to-end tests, off unless VELMORA_TEST_CONTROL=1. The test writes one command a
// line to the program's standard input and reads one answer a line, starting with "control ", from its
// standard output:
//
//   connect            OpenServerConnection(); answers "control connect 1" or "control connect 0"
//   send <hex bytes>   TransmitMessage(bytes);  answers "control sent"
//   state              answers "control state <socket state>"
//   click <name>       a left click on the start or game window's control of that name (the first one when
//                      several share it); answers "control clicked" or "control missing"
//   visible <name>     answers "control visible 1" or "control visible 0" (the control's own flag)
//   enabled <name>     answers "control enabled 1" or "control enabled 0"
//   quit               the start window's quit button: ends the program
//
// It reads only this process's standard input, so nothing outside the test that started the program can
// reach it.
namespace velmora {

void StartTestControl();

} // namespace velmora
