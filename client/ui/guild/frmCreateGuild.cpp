/*
 * Lays out the guild creation dialog and checks its input before sending. Each keystroke is
 * filtered to printable ASCII, and the boxes limit the length to 30 and 4 characters. Ok stores
 * both texts in ProposedGuildName and ProposedGuildAcronym and asks CreateGuildRefusal for the
 * first problem. With no problem it calls SendCreateGuild with GuildCreateToken and unloads the
 * form; with a problem it shows a message and the dialog stays open. Cancel only unloads the form.
 */
#include "client/ui/guild/frmCreateGuild.h"

#include "client/core/modChatFilters.h"
#include "client/net/modSocialRequests.h"
#include "client/records/SocialRecords.h"
#include "client/ui/guild/GuildLooks.h"
#include "client/ui/social/PrintableText.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

namespace {

// Typing: a character outside 32..126 is dropped, Backspace passes.
void printableOnly(platform::TextBox* box)
{
    // Key code 8 is Backspace and always passes. Setting keyAscii to 0 swallows the key. Text that
    // arrives without a key press is checked again by CreateGuildRefusal when Ok is clicked.
    box->onKeyPress = [](int& keyAscii) {
        if (keyAscii != 8 && (keyAscii < 32 || keyAscii > 126))
            keyAscii = 0;
    };
}

} // namespace

frmCreateGuild::frmCreateGuild()
{
    namespace build = platform::build;
    build::window(this, "frmCreateGuild", QStringLiteral("Create Guild (Velmora)"), 4680, 2400,
                  platform::designFont("Arial", 12));
    build::clickLabel(this, "Label4", QStringLiteral("Create Guild"), {120, 120, 4440, 420},
                      guild_look::headingLook(this));
    build::clickLabel(this, "Label1", QStringLiteral("Guild Name:"), {120, 720, 1440, 285}, guild_look::captionLook());
    txtName = build::textBox(this, "txtName", {1560, 660, 3000, 345}, {.maxLength = 30});
    build::clickLabel(this, "Label2", QStringLiteral("Acronym:"), {120, 1200, 1440, 285}, guild_look::captionLook());
    txtHyph = build::textBox(this, "txtHyph", {1560, 1140, 1200, 345}, {.maxLength = 4});
    cmdOk =
        build::clickLabel(this, "cmdOk", QStringLiteral("Ok"), {960, 1800, 1215, 360}, guild_look::buttonLook(this));
    cmdCancel = build::clickLabel(this, "cmdCancel", QStringLiteral("Cancel"), {2505, 1800, 1215, 360},
                                  guild_look::buttonLook(this));
    printableOnly(txtName);
    printableOnly(txtHyph);
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

// The checks run in a fixed order and the first failure wins: name printable, acronym printable,
// forbidden words in the name, then forbidden words in the acronym. An empty QString means the
// input may be sent.
QString CreateGuildRefusal(const std::string& name, const std::string& acronym)
{
    if (!printable::PlainPrintable(name))
        return QStringLiteral("Please only use letters and numbers in your guild name.");
    if (!printable::PlainPrintable(acronym))
        return QStringLiteral("Please only use letters and numbers in your guild acronym.");
    if (HasForbiddenWord(name))
        return QStringLiteral("That name contains inappropriate language!");
    if (HasForbiddenWord(acronym))
        return QStringLiteral("That acronym contains inappropriate language!");
    return QString();
}

void frmCreateGuild::cmdOk_Click()
{
    // The proposals are stored before any check, so they hold the last attempt even when it is
    // refused.
    ProposedGuildName = platform::fromUnicode(txtName->Text());
    ProposedGuildAcronym = platform::fromUnicode(txtHyph->Text());
    const QString refusal = CreateGuildRefusal(ProposedGuildName, ProposedGuildAcronym);
    if (!refusal.isEmpty()) {
        // On refusal the form stays loaded, so the player can correct the text and press Ok again.
        platform::MsgBox(refusal, platform::MsgButtons::OkOnly, platform::MsgIcon::None, QStringLiteral("Velmora"));
        return;
    }
    // Only GuildCreateToken is passed in this call; ProposedGuildName and ProposedGuildAcronym
    // were set above before it.
    SendCreateGuild(GuildCreateToken);
    platform::unloadForm(this);
}

void frmCreateGuild::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
