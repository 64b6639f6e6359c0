#include "client/ui/guild/frmGuildNewMOTD.h"

#include "client/net/modSocialRequests.h"
#include "client/records/SocialRecords.h"
#include "client/ui/guild/GuildControls.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

frmGuildNewMOTD::frmGuildNewMOTD()
{
    setObjectName(QStringLiteral("frmGuildNewMOTD"));
    setCaption(QStringLiteral("New Guild MOTD (Velmora)"));
    setFont(platform::designFont("Arial", 12));
    setClientSizeTw(7335, 1770);
    setFixedSize(size());
    guildLabel(this, "Label1", QStringLiteral("New MOTD:"), 240, 120, 2000, 300);
    txtGuildMOTD = new platform::TextBox(this);
    txtGuildMOTD->setObjectName(QStringLiteral("txtGuildMOTD"));
    txtGuildMOTD->setMaxLength(255);
    platform::placeTw(txtGuildMOTD, 240, 480, 6855, 375);
    cmdOk = guildButton(this, "cmdOk", QStringLiteral("Ok"), 1800, 1080, 2535, 495);
    cmdCancel = guildButton(this, "cmdCancel", QStringLiteral("Cancel"), 4560, 1080, 2535, 495);
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmGuildNewMOTD::Form_Load()
{
    txtGuildMOTD->setText(platform::toUnicode(MyGuild.Motd));
}

void frmGuildNewMOTD::cmdOk_Click()
{
    SendGuildMotd(platform::fromUnicode(txtGuildMOTD->Text()));
    platform::unloadForm(this);
}

void frmGuildNewMOTD::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
