/*
 * Builds the message-of-the-day dialog: a text box of up to 255 characters with Ok and Cancel.
 * Form_Load copies the stored guild text into the box, and Ok sends the box's text back in the
 * single-byte encoding, with no check, and unloads; an empty box is sent as it is.
 */
#include "client/ui/guild/frmGuildNewMOTD.h"

#include "client/net/modSocialRequests.h"
#include "client/records/SocialRecords.h"
#include "client/ui/guild/GuildLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

frmGuildNewMOTD::frmGuildNewMOTD()
{
    namespace build = platform::build;
    build::window(this, "frmGuildNewMOTD", QStringLiteral("New Guild MOTD (Velmora)"), 7335, 1770,
                  platform::designFont("Arial", 12));
    build::clickLabel(this, "Label1", QStringLiteral("New MOTD:"), {240, 120, 2000, 300}, guild_look::captionLook());
    txtGuildMOTD = build::textBox(this, "txtGuildMOTD", {240, 480, 6855, 375}, {.maxLength = 255});
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {1800, 1080, 2535, 495});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {4560, 1080, 2535, 495});
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmGuildNewMOTD::Form_Load()
{
    // Untrimmed, unlike the guild window's display in ShowGuildMotd, so stored trailing blanks
    // come back into the box.
    txtGuildMOTD->setText(platform::toUnicode(MyGuild.Motd));
}

void frmGuildNewMOTD::cmdOk_Click()
{
    SendGuildMotd(platform::fromUnicode(txtGuildMOTD->Text()));
    // The dialog closes at once after sending and does not wait for a reply.
    platform::unloadForm(this);
}

void frmGuildNewMOTD::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
