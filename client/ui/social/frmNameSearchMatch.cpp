/*
 * Offers up to six matched player names as option buttons and, on Ok, sends the chosen one;
 * setNames fills the options, and both buttons unload the window.
 */
#include "client/ui/social/frmNameSearchMatch.h"

#include "client/net/modSocialRequests.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"

#include <QLabel>

namespace velmora {

namespace build = platform::build;
using panel_look::captionLook, looks::dressMailWindow;

frmNameSearchMatch::frmNameSearchMatch()
{
    setObjectName(QStringLiteral("frmNameSearchMatch"));
    setCaption(QStringLiteral("Player Action Name Matches"));
    setClientSizeTw(4500, 3780);
    dressMailWindow(this);
    lblPrompt = build::label(
        this, "lblPrompt", QStringLiteral("Please select out of the following matched names for the requested action:"),
        {120, 90, 4260, 600}, captionLook());
    lblPrompt->setWordWrap(true);
    // Options are stacked 360 twips apart from 780, so the sixth sits at 2580, above the buttons
    // at 3030.
    for (int k = 0; k < kChoices; ++k) {
        optNames[std::size_t(k)] = build::option(this, {"optNames", k}, QStringLiteral("PLAYER %1").arg(k + 1),
                                                 {360, 780 + k * 360, 3780, 330});
    }
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {960, 3030, 1200, 375});
    cmdOk->setDefault(true);
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {2340, 3030, 1200, 375});
    cmdCancel->setCancel(true);
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmNameSearchMatch::setNames(const std::vector<std::string>& names)
{
    for (std::size_t k = 0; k < optNames.size(); ++k) {
        const bool named = k < names.size();
        optNames[k]->setText(named ? platform::toUnicode(names[k]) : QStringLiteral("n/a"));
        optNames[k]->setEnabled(named);
    }
    // The first option is selected even when no name came in; it is then disabled, and Ok sends
    // nothing.
    optNames[0]->setValue(true);
}

void frmNameSearchMatch::cmdOk_Click()
{
    for (std::size_t k = 0; k < optNames.size(); ++k) {
        // Only a checked option that is also enabled is sent, with its 1-based position and the
        // name it shows; the window unloads whether or not anything was sent.
        if (optNames[k]->Value() && optNames[k]->isEnabled()) {
            SendChooseMatchingName(int(k + 1), platform::fromUnicode(optNames[k]->text()));
            break;
        }
    }
    platform::unloadForm(this);
}

void frmNameSearchMatch::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
