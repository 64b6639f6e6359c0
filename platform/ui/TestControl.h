#pragma once
// Remote control for end-to-end tests, off unless VELMORA_TEST_CONTROL=1. Every program of the project
// (the client, the updater, the installer) starts it; a program adds its own commands on top.
//
// The test writes one command a line to the program's standard input and reads one answer a line, starting
// with "control ", from its standard output. A control is named "<window>.<control>" or by its name alone:
// then the visible windows are searched before the hidden ones, in the order of the windows' names (the
// first match counts). A window is named by its object name. "<name>#<n>" is element n of a control array
// (its "index" property). "<window>@<instance>" is one of several open windows of one type (forms::getInstance),
// "<window>@<instance>.<control>" a control in it (the control's name after the last dot).
//
//   click <name>          a left click on the control; answers "control clicked" or "control missing"
//   later <command>       runs the command from the event loop after answering "control later" (for a click
//                         whose handler opens a message box or a modal window and so does not return at once)
//   type <box> <text>     types the characters into a text box as keys; answers "control typed"
//   settext <box> <text>  sets a text box's text (may be empty; in a multi-line box "\n" is a line break), or an
//                         editable combo box's; answers "control typed"
//   select <list> <n>     sets a list or combo box to line n; answers "control selected"
//   text <name>           answers "control text <caption or text>" (line breaks written as "\n")
//   visible <name>        answers "control visible 1" or "control visible 0" (the control's own flag)
//   enabled <name>        answers "control enabled 1" or "control enabled 0"
//   close <window>        the window's close box; answers "control closed"
//   key <name> <key> [mask]
//                         gives the control the focus and presses and releases the key, with Shift (1), Ctrl (2),
//                         Alt (4) held: Return, Backspace, Escape, Delete, Tab, Space, Up, Down, Left, Right, Home,
//                         End, PageUp, PageDown, Insert, F1..F12, a letter or a digit; the window's menu shortcuts
//                         come first, as with a keyboard; answers "control pressed" ("control unknown key")
//   value <name>          "control value <n>": a scroll bar's or slider's position, a check box's or option
//                         button's 0/1, a progress bar's Value, a tab control's Tab, a list's or combo's ListIndex
//   setvalue <name> <n>   sets that value as code would; answers "control value set" ("control no value")
//   count <list>          "control count <n>" of a list or combo box
//   line <list> <i>       "control line <text>"; itemdata <list> <i> "control itemdata <n>"; selected <list> <i>
//                         "control selected 1|0" (a check box list: the check)
//   setselected <list> <i> <1|0>
//                         selects, or checks, line i as code would; answers "control selected"
//   tabcaption <tabs> <i> "control tabcaption <caption>"; clicktab <tabs> <i> clicks the tab's place on the strip
//                         and answers "control tab <Tab after the click>"
//   menu <item>           "control menu enabled=<1|0> checked=<1|0> visible=<1|0> <caption>" (enabled: it can be
//                         chosen now); menuclick <item> opens its menu and clicks it as a person would, answering
//                         "control menu clicked", or "control menu refused" for an item that cannot be chosen
//   cell <grid> <r> <c>   "control cell <text>" of a grid cell (row 0 the header); clickcell <grid> <r> <c>
//                         [button] clicks that cell or header where it is drawn; answers "control clicked"
//   gridsel <grid>        "control gridsel <Row> <Col> <RowSel> <ColSel>"; gridsize <grid> "control gridsize <r> <c>"
//   tooltip <name>        "control tooltip <text>"; pointershape <name> "control pointershape <MousePointer>"
//   waitwindow <window> [ms]
//                         lets events flow until the window is on screen (10 s by default); answers
//                         "control window shown" or "control window missing"
//   lines <name>          a list's or combo box's lines, separated by a tab ("\t" inside a line), or
//                         a rich text box's paragraphs: "control lines " and the paragraphs separated by a tab,
//                         each written as its runs "{#rrggbb}text" (a tab inside a text written as "\t"); an
//                         empty paragraph is "{#rrggbb}" in its own colour
//   mouse <name> <action> <button> <shift> <x> <y>
//                         a mouse action on the control at (x, y) of the control, in pixels: down, up, click,
//                         dblclick (press, release, double press, release) or move (button: the buttons held,
//                         1 left, 2 right, 4 middle, 0 none; shift: 1 Shift, 2 Ctrl, 4 Alt); answers
//                         "control mouse"
//   pointer <x> <y>       places the pointer at that screen position; "pointer <name> <x> <y>" at (x, y) of the
//                         control; answers "control pointer"
//   geometry <name>       answers "control geometry <x> <y> <w> <h> <sx> <sy>": the place in the parent (a
//                         window's outer place on the screen), the size, and the screen position of (0, 0)
//   grab <name> <file>    saves the control as it is drawn (with what it holds) as a PNG file; answers
//                         "control grabbed" or "control not grabbed"
//   answer <reply>        answers the message box that is open: Ok, Cancel, Yes or No, or for an input box
//                         the text to enter; answers "control answered"
//
// While the control is on, message and input boxes are not shown: each one writes a line "box <text>"
// (line breaks written as "\n") and waits, events flowing, for the "answer" command.
//
// It reads only this process's standard input, so nothing outside the test that started the program can
// reach it.
#include <QWidget>
#include <functional>
#include <string>

namespace velmora::platform {

// A program's own commands: runs `command` and answers it (answerTestCommand), returning true, or returns
// false for a command it does not know. Tried before the common commands.
using TestCommandHandler = std::function<bool(const std::string& command, const std::string& argument)>;

// Starts the remote control when VELMORA_TEST_CONTROL=1 (call once, after the application object exists);
// true when it started.
bool startTestControl(TestCommandHandler programCommands = {});

// Writes the answer "control <text>" to a command (left out for a command run by "later").
void answerTestCommand(const std::string& text);

// For a program's own commands: the keyboard modifiers of a shift mask (1 Shift, 2 Ctrl, 4 Alt), and a mouse
// action "<action> <button> <shift> <x> <y>" on a control as "mouse" runs it (false for an unknown action).
Qt::KeyboardModifiers testModifiers(int mask);
bool runTestMouseAction(QWidget* control, const std::string& action);

} // namespace velmora::platform
