/*
 * Asks for the length of a timed ban. ShowBanTime shows the dialog and then gives it the player's
 * name, which appears in the bold label, and the reason, which is only stored. "Ban" sends the
 * name read back from the label, the reason and the four chosen numbers as text, then unloads the
 * dialog, as "Cancel" also does.
 */
#include "client/admin/frmBanTime.h"

#include "client/admin/StaffWindows.h"
#include "client/net/modStaffRequests.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

namespace build = platform::build;

namespace {

// A drop-down listing 0 to highest. This gives years 0 to 10, months 0 to 11, days 0 to 30 and
// hours 0 to 23.
platform::ComboBox* numbers(platform::Frame* frame, const char* name, int highest)
{
    platform::ComboBox* list = build::dropDown(frame, name, {120, 300, 1200, 345});
    for (int n = 0; n <= highest; ++n)
        list->AddItem(QString::number(n));
    return list;
}

// The chosen entry's text, converted to bytes; it is sent as is, not as a number.
std::string chosen(const platform::ComboBox* list)
{
    return platform::fromUnicode(list->Text());
}

} // namespace

frmBanTime::frmBanTime()
{
    build::window(this, "frmBanTime", "Velmora (Ban Expiry)", 6000, 2400, platform::designFont("Arial", 11));
    build::label(this, "lblBan", "Ban:", {120, 150, 600, 285});
    lblPlayerName = build::label(this, "lblPlayerName", "", {780, 150, 5100, 285});
    QFont bold = lblPlayerName->font();
    bold.setBold(true);
    lblPlayerName->setFont(bold);
    const auto box = [this](const char* name, const char* caption, int left) {
        return build::frame(this, name, caption, {left, 540, 1440, 840});
    };
    cmbYears = numbers(box("fraYears", "Years", 120), "cmbYears", 10);
    cmbMonths = numbers(box("fraMonths", "Months", 1590), "cmbMonths", 11);
    cmbDays = numbers(box("fraDays", "Days", 3060), "cmbDays", 30);
    cmbHours = numbers(box("fraHours", "Hours", 4530), "cmbHours", 23);
    cmdOk = build::button(this, "cmdOk", "Ban", {2760, 1620, 1500, 405});
    cmdCancel = build::button(this, "cmdCancel", "Cancel", {4380, 1620, 1500, 405});
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmBanTime::Form_Load()
{
    // Each load starts from a zero time and an empty name.
    for (platform::ComboBox* list : {cmbYears, cmbMonths, cmbDays, cmbHours})
        list->setListIndex(0);
    lblPlayerName->clear();
}

void frmBanTime::SetPlayerName(std::string_view vName)
{
    // The stored name is not what "Ban" sends; the label's text is.
    playerName_ = std::string(vName);
    lblPlayerName->setText(platform::toUnicode(vName));
}

void frmBanTime::SetReason(std::string_view vReason)
{
    reason_ = std::string(vReason);
}

void frmBanTime::cmdOk_Click()
{
    // Hours first and years last: the reverse of the frames on screen.
    SendTimedBan(platform::fromUnicode(lblPlayerName->text()), reason_, chosen(cmbHours), chosen(cmbDays),
                 chosen(cmbMonths), chosen(cmbYears));
    platform::unloadForm(this);
}

void frmBanTime::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowBanTime(std::string_view name, std::string_view reason)
{
    frmBanTime& dialog = platform::forms::get<frmBanTime>();
    dialog.showModeless(&platform::forms::get<frmMainVelmora>());
    dialog.SetPlayerName(name);
    dialog.SetReason(reason);
}

} // namespace velmora
