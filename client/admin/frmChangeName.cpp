/*
 * Builds the rename dialog and sends a rename request for a player after checking the staff level
 * and the two typed names. Below level 4, both ShowChangeName and the Ok button close the dialog
 * instead. Both names are trimmed and checked, then sent as Cp1252 text, and the dialog stays open
 * after a request.
 */
#include "client/admin/frmChangeName.h"

#include "client/admin/StaffWindows.h"
#include "client/admin/TypedText.h"
#include "client/net/modStaffRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

namespace build = platform::build;

namespace {

// Lowest staff level offered the rename, checked both when opening and when sending.
constexpr int kRenameLevel = 4;

// OK-only message box with the game's title, used for every refusal.
void refuse(const char* text, platform::MsgIcon icon)
{
    platform::MsgBox(QString::fromLatin1(text), platform::MsgButtons::OkOnly, icon, QStringLiteral("Velmora"));
}

} // namespace

frmChangeName::frmChangeName()
{
    build::window(this, "frmChangeName", "Velmora (Change Player Name)", 6000, 4200, platform::designFont("Arial", 11));
    build::label(this, "Label1", "Change player:", {120, 165, 1500, 285});
    txtOldName = build::textBox(this, "txtOldName", {1680, 120, 4200, 345});
    build::label(this, "Label2", "to:", {120, 615, 1500, 285});
    txtNewName = build::textBox(this, "txtNewName", {1680, 570, 4200, 345});
    QLabel* from = build::label(this, "Label3", "Message from Torvald:", {120, 1110, 5760, 285});
    // Bold is set on a copy of the label's own font, so its family and size stay.
    QFont bold = from->font();
    bold.setBold(true);
    from->setFont(bold);
    QLabel* advice =
        build::label(this, "Label4",
                     "    Please be advised that this feature is only for extreme cases where a players name is very "
                     "unsuitable. Do not abuse this feature to change your own name or change player names by "
                     "request as this is constantly logged for every time you change a name and if you do you "
                     "will lose this ability.",
                     {120, 1440, 5760, 1920});
    advice->setWordWrap(true);
    advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdOk = build::button(this, "cmdOk", "Ok", {2760, 3600, 1500, 405});
    cmdCancel = build::button(this, "cmdCancel", "Close", {4380, 3600, 1500, 405});
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmChangeName::cmdOk_Click()
{
    // Checked again at send time; a lower level closes the dialog without a message.
    if (GetPlayerAccess(MyIndex) < kRenameLevel) {
        platform::unloadForm(this);
        return;
    }
    const QString newName = admin::trimmedBlanks(txtNewName->Text());
    const QString oldName = admin::trimmedBlanks(txtOldName->Text());
    // The characters are checked first, so a bad new name is refused even without a current name.
    if (!admin::isPlainAsciiName(newName)) {
        refuse("You cannot use high ascii chars in a name, please reenter.", platform::MsgIcon::None);
        // Only the new name box is emptied, for retyping; the current name stays.
        txtNewName->setText(QString());
        return;
    }
    if (oldName.isEmpty()) {
        refuse("You have not entered an existing player name!", platform::MsgIcon::Critical);
        return;
    }
    if (newName.isEmpty()) {
        refuse("You have not entered a new name for that player!", platform::MsgIcon::Critical);
        return;
    }
    // Both names are converted from Unicode to Cp1252 before they go out.
    SendChangePlayerName(platform::fromUnicode(oldName), platform::fromUnicode(newName));
}

void frmChangeName::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowChangeName()
{
    frmChangeName& dialog = platform::forms::get<frmChangeName>();
    // The form is obtained and then unloaded, so a lower level never sees it shown.
    if (GetPlayerAccess(MyIndex) < kRenameLevel) {
        platform::unloadForm(&dialog);
        return;
    }
    dialog.showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
