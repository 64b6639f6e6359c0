#include "client/ui/social/frmNameSearchMatch.h"

#include "client/net/modSocialRequests.h"
#include "client/ui/social/MailControls.h"
#include "platform/sys/Cp1252.h"

#include <QLabel>

namespace velmora {

using namespace mail;

frmNameSearchMatch::frmNameSearchMatch()
{
    setObjectName(QStringLiteral("frmNameSearchMatch"));
    setCaption(QStringLiteral("Player Action Name Matches"));
    setClientSizeTw(4500, 3780);
    dressMailWindow(this);
    lblPrompt = mailLabel(this, "lblPrompt", "Please select out of the following matched names for the requested action:",
                          120, 90, 4260, 600);
    lblPrompt->setWordWrap(true);
    for (int k = 0; k < kChoices; ++k) {
        auto* o = new platform::OptionButton(QStringLiteral("PLAYER %1").arg(k + 1), this);
        o->setObjectName(QStringLiteral("optNames"));
        o->setProperty("index", k);
        o->setGeometry(twRect(360, 780 + k * 360, 3780, 330));
        optNames[std::size_t(k)] = o;
    }
    cmdOk = mailButton(this, "cmdOk", "Ok", 960, 3030, 1200);
    cmdOk->setDefault(true);
    cmdCancel = mailButton(this, "cmdCancel", "Cancel", 2340, 3030, 1200);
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
    optNames[0]->setValue(true);
}

void frmNameSearchMatch::cmdOk_Click()
{
    for (std::size_t k = 0; k < optNames.size(); ++k) {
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
