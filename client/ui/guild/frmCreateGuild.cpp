#include "client/ui/guild/frmCreateGuild.h"

#include "client/core/modChatFilters.h"
#include "client/net/modSocialRequests.h"
#include "client/records/SocialRecords.h"
#include "client/ui/guild/GuildControls.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <algorithm>

namespace velmora {

namespace {

bool printableAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 32 && c <= 126; });
}

// Typing: a character outside 32..126 is dropped, Backspace passes.
void printableOnly(platform::TextBox* box)
{
    box->onKeyPress = [](int& keyAscii) {
        if (keyAscii != 8 && (keyAscii < 32 || keyAscii > 126))
            keyAscii = 0;
    };
}

} // namespace

frmCreateGuild::frmCreateGuild()
{
    setObjectName(QStringLiteral("frmCreateGuild"));
    setCaption(QStringLiteral("Create Guild (Velmora)"));
    setFont(platform::designFont("Arial", 12));
    setClientSizeTw(4680, 2400);
    setFixedSize(size());
    platform::ClickLabel* title = guildLabel(this, "Label4", QStringLiteral("Create Guild"), 120, 120, 4440, 420);
    QFont f = title->font();
    f.setBold(true);
    f.setPixelSize(20);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    guildLabel(this, "Label1", QStringLiteral("Guild Name:"), 120, 720, 1440, 285);
    txtName = new platform::TextBox(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(30);
    platform::placeTw(txtName, 1560, 660, 3000, 345);
    guildLabel(this, "Label2", QStringLiteral("Acronym:"), 120, 1200, 1440, 285);
    txtHyph = new platform::TextBox(this);
    txtHyph->setObjectName(QStringLiteral("txtHyph"));
    txtHyph->setMaxLength(4);
    platform::placeTw(txtHyph, 1560, 1140, 1200, 345);
    cmdOk = guildLabelButton(this, "cmdOk", QStringLiteral("Ok"), 960, 1800, 1215, 360);
    cmdCancel = guildLabelButton(this, "cmdCancel", QStringLiteral("Cancel"), 2505, 1800, 1215, 360);
    printableOnly(txtName);
    printableOnly(txtHyph);
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

QString CreateGuildRefusal(const std::string& name, const std::string& acronym)
{
    if (!printableAscii(name))
        return QStringLiteral("Please only use letters and numbers in your guild name.");
    if (!printableAscii(acronym))
        return QStringLiteral("Please only use letters and numbers in your guild acronym.");
    if (HasForbiddenWord(name))
        return QStringLiteral("That name contains inappropriate language!");
    if (HasForbiddenWord(acronym))
        return QStringLiteral("That acronym contains inappropriate language!");
    return QString();
}

void frmCreateGuild::cmdOk_Click()
{
    ProposedGuildName = platform::fromUnicode(txtName->Text());
    ProposedGuildAcronym = platform::fromUnicode(txtHyph->Text());
    const QString refusal = CreateGuildRefusal(ProposedGuildName, ProposedGuildAcronym);
    if (!refusal.isEmpty()) {
        platform::MsgBox(refusal, platform::MsgButtons::OkOnly, platform::MsgIcon::None, QStringLiteral("Velmora"));
        return;
    }
    SendCreateGuild(GuildCreateToken);
    platform::unloadForm(this);
}

void frmCreateGuild::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
