/*
 * Fills the start window's rich-text credits box line by line. BuildCreditsText clears the box,
 * then appends the version heading, three headings each followed by the team name and a blank
 * line, the testers and the thanks, all through AppendCreditsLine. It finally moves the caret to
 * the start. AppendCreditsLine writes at the end with its own colour, bold and underline settings,
 * so the order of the calls is the order of the lines.
 */
#include "client/ui/menu/modCredits.h"

#include "client/records/ProgramVersion.h"
#include "client/ui/menu/frmMainMenu.h"
#include "platform/sys/Cp1252.h"

#include <string>

namespace velmora {

namespace {

// The project's own names for the credits.
constexpr const char* kAuthor = "The Velmora Team";
// A fixed table of fifteen names; the range-for loop in BuildCreditsText writes each one as a
// plain line, in this order.
constexpr const char* kTesters[15] = {
    "Ash Fairweather", "Bram Oakley",   "Cora Lindqvist", "Dax Moreno",  "Elin Hart",
    "Fen Okafor",      "Gale Whitmore", "Hollis Reed",    "Ivy Castell", "Jory Vance",
    "Kestrel Dunn",    "Lark Penrose",  "Milo Ashgrove",  "Nell Tamsin", "Orrin Blake",
};
constexpr const char* kThanks[4] = {"Everyone on the forums", "The map makers", "The translators", "You, for playing"};

} // namespace

void AppendCreditsLine(std::string_view text, int bold, int underline)
{
    platform::RichTextBox& box = *platform::forms::get<frmMainMenu>().txtCredits;
    // Tested before anything is inserted, so only the very first line goes in without a leading
    // "\r\n" and the box never starts with an empty line.
    const bool first = box.document()->isEmpty();
    box.selectEnd();
    box.setSelColor(Qt::black);
    box.setSelBold(bold == 1);
    box.setSelUnderline(underline == 1);
    box.insertText((first ? QString() : QStringLiteral("\r\n")) + platform::toUnicode(text));
    box.selectEnd();
}

void BuildCreditsText()
{
    platform::forms::get<frmMainMenu>().txtCredits->clearText();
    AppendCreditsLine("Velmora v" + ProgramVersionText(), 1, 1);
    AppendCreditsLine("Game Credits", 1, 1);
    // An empty text adds only the line break, which leaves a blank line between the groups.
    AppendCreditsLine("", 0, 0);
    for (const char* heading : {"Programming and Design:", "Login Menu GUI:", "Game GUI:"}) {
        AppendCreditsLine(heading, 1, 0);
        AppendCreditsLine(kAuthor, 0, 0);
        AppendCreditsLine("", 0, 0);
    }
    AppendCreditsLine("Betatesters", 1, 0);
    for (const char* tester : kTesters)
        AppendCreditsLine(tester, 0, 0);
    AppendCreditsLine("", 0, 0);
    AppendCreditsLine("Special Thanks", 1, 0);
    for (const char* name : kThanks)
        AppendCreditsLine(name, 0, 0);
    // Moving the caret to the start shows the top of the credits rather than the last name
    // appended.
    platform::forms::get<frmMainMenu>().txtCredits->selectStart();
}

} // namespace velmora
