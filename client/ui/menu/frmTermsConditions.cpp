/*
 * Holds the game's terms as a table of lines and shows them in a fixed-size tool window whose only
 * control is a read-only plain text box that fills it. TermsAndConditionsText joins the lines,
 * putting a break after each one. Form_Load converts that text to Unicode, puts it in the box and
 * scrolls to the top. ShowTermsAndConditions centres the window over the start window when that
 * window is loaded, then opens it modally.
 */
#include "client/ui/menu/frmTermsConditions.h"

#include "client/ui/menu/frmMainMenu.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace velmora {

namespace {

// The window's size in twips; the text box is placed at 0,0 with the same size, so it covers the
// whole client area.
constexpr int kWidthTw = 6375;
constexpr int kHeightTw = 5775;

// Line by line, empty lines between the clauses.
constexpr const char* kTermsLines[] = {
    "Terms and Conditions for Velmora",
    "last modified December 14th, 2013",
    "",
    "You agree:",
    "",
    "1. to use the game client and website only for your own individual purposes.",
    "",
    "2. to access the game only with an authorized, unmodified version of the Velmora client.",
    "",
    "3. that Velmora Games, the creator and owner of Velmora, may suspend, cancel or terminate the game or your "
    "account at any time, with or without notice.",
    "",
    "4. that all game elements, objects, accounts and contents belong to Velmora Games and may change at any time, "
    "in the game, on the website, the forums and the webstore.",
    "",
    "5. that purchases in the webstore are donations to Velmora Games and to Velmora, rewarded with the item you "
    "chose.",
    "",
    "6. all webstore transactions and game donations are appreciated and non-refundable.",
    "",
    "7. you will not sell or trade any game content including items, accounts, and characters for anything "
    "out-of-game including money.",
    "",
    "8. these terms and conditions are subject to change at any time.",
};

} // namespace

std::string TermsAndConditionsText()
{
    std::string text;
    // Every entry, including the empty ones that make the blank lines between clauses, gets a
    // break after it, so the text ends with one. For example, entries "A", "", "B" give
    // "A\n\nB\n".
    for (const char* line : kTermsLines) {
        text += line;
        text += "\n";
    }
    return text;
}

frmTermsConditions::frmTermsConditions()
{
    setObjectName(QStringLiteral("frmTermsConditions"));
    setCaption(QStringLiteral("Terms and Conditions"));
    // A small title bar with only the close box; the size is fixed.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::tw(kWidthTw), platform::tw(kHeightTw));

    txtTermsConditions = new QPlainTextEdit(this);
    platform::build::place(txtTermsConditions, "txtTermsConditions", {0, 0, kWidthTw, kHeightTw});
    txtTermsConditions->setReadOnly(true);
    // The vertical bar is always shown, and the horizontal one never is, so long clauses depend on
    // the box's line wrapping instead of scrolling sideways.
    txtTermsConditions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTermsConditions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTermsConditions->setFont(platform::designFont("Arial", 13));
}

void frmTermsConditions::Form_Load()
{
    txtTermsConditions->setPlainText(platform::toUnicode(TermsAndConditionsText()));
    // Setting the scroll position after filling the box puts the first line in view when the
    // window opens.
    txtTermsConditions->verticalScrollBar()->setValue(0);
}

void ShowTermsAndConditions()
{
    auto& terms = platform::forms::get<frmTermsConditions>();
    // Over the middle of the start window, which waits until the terms are closed.
    // Whole on the screen, also when the start window lies near an edge.
    if (platform::forms::isLoaded<frmMainMenu>())
        terms.centreOver(platform::forms::get<frmMainMenu>());
    terms.showModal();
}

} // namespace velmora
