#pragma once
// Remote control for end-to-end tests, off unless VELMORA_TEST_CONTROL=1. The test writes one command a
// line to the program's standard input and reads one answer a line, starting with "control ", from its
// standard output. A control is named "<window>.<control>" or by its name alone: then the visible windows
// are searched before the hidden ones, in the order of the windows' names (the first match counts).
// "<name>#<n>" is element n of a control array (its "index" property).
//
//   connect               OpenServerConnection(); answers "control connect 1" or "control connect 0"
//   send <id> <field>...  the identifier and each field in hex, framed as every request is and handed to
//                         TransmitMessage; answers "control sent", or "control refused" (nothing sent) when
//                         the framing refuses a field that holds the separator or the terminator
//   debug                 answers "control debug 1" when the chat log writes its debug lines, else "0"
//   state                 answers "control state <socket state>"
//   click <name>          a left click on the control; answers "control clicked" or "control missing"
//   later <command>       runs the command from the event loop after answering "control later" (for a click
//                         whose handler opens a message box and so does not return at once)
//   type <box> <text>     types the characters into a text box as keys; answers "control typed"
//   settext <box> <text>  sets a text box's text (may be empty); answers "control typed"
//   select <list> <n>     sets a list or combo box to line n; answers "control selected"
//   text <name>           answers "control text <caption or text>"
//   visible <name>        answers "control visible 1" or "control visible 0" (the control's own flag)
//   enabled <name>        answers "control enabled 1" or "control enabled 0"
//   answer <reply>        answers the message box that is open: Ok, Cancel, Yes or No, or for an input box
//                         the text to enter; answers "control answered"
//   quit                  the start window's quit button: ends the program
//
// While this control is on, message and input boxes are not shown: each one writes a line
// "box <text>" (line breaks written as "\n") and waits, events flowing, for the "answer" command.
//
// It reads only this process's standard input, so nothing outside the test that started the program can
// reach it.
namespace velmora {

void StartTestControl();

} // namespace velmora
