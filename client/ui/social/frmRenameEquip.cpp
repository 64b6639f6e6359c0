#include "client/ui/social/frmRenameEquip.h"

#include "client/core/modChatFilters.h"
#include "client/net/modActionRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/social/SocialControls.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <algorithm>

namespace velmora {

frmRenameEquip::frmRenameEquip()
{
    using namespace social;
    setObjectName(QStringLiteral("frmRenameEquip"));
    setCaption(QStringLiteral("Customize Equipment (Velmora)"));
    setFixedSize(320, 176);
    dressWindow(this);
    lblTitle = label(this, "lblTitle", QStringLiteral("Customize Equipment"), {0, 6, 320, 18}, Qt::AlignHCenter);
    lblTitle->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    label(this, "lblItemCaption", QStringLiteral("Item:"), {12, 34, 44, 20});
    cmbInv = new platform::ComboBox(this);
    cmbInv->setObjectName(QStringLiteral("cmbInv"));
    cmbInv->setGeometry(60, 34, 200, 22);
    picLocItem = picture(this, "picLocItem", {268, 30, 40, 40});
    label(this, "lblNameCaption", QStringLiteral("Name:"), {12, 66, 44, 20});
    txtItemName = new platform::TextBox(this);
    txtItemName->setObjectName(QStringLiteral("txtItemName"));
    txtItemName->setGeometry(60, 66, 200, 22);
    txtItemName->setMaxLength(20);
    lblItemName = label(this, "lblItemName", QString(), {12, 98, 296, 18});
    cmdSave = command(this, "cmdSave", QStringLiteral("Save"), {148, 138, 72, 24});
    cmdCancel = command(this, "cmdCancel", QStringLiteral("Cancel"), {236, 138, 72, 24});
    tmrBltItems = new platform::Timer(this, 1, true);
    tmrBltItems->onTick = [this] { tmrBltItems_Timer(); };
    cmbInv->onClick = [this] { RefreshRenamePreview(); };
    txtItemName->onChange = [this] { RefreshRenamePreview(); };
    cmdSave->onClick = [this] { cmdSave_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmRenameEquip::Form_Load()
{
    // The trade list's lines without its ">nothing<": line n - 1 is slot n.
    std::vector<std::string> lines = TradeInventoryLines();
    for (std::size_t n = 1; n < lines.size(); ++n)
        cmbInv->AddItem(platform::toUnicode(lines[n]));
    cmbInv->setListIndex(0);
}

void frmRenameEquip::SetKitInvNum(std::int32_t slot)
{
    kitInvNum_ = static_cast<std::int16_t>(slot);
}

void frmRenameEquip::RefreshRenamePreview()
{
    const std::int32_t item = GetPlayerInvItem(MyIndex, chosenSlot());
    if (!Items.contains(item)) {
        lblItemName->setText(QString());
        return;
    }
    lblItemName->setText(txtItemName->Text() + QStringLiteral(" (") +
                         platform::toUnicode(Items[item].Name.trimmed()) + QLatin1Char(')'));
}

void frmRenameEquip::tmrBltItems_Timer()
{
    social::drawItem(*picLocItem, 4, 4, GetPlayerInvItem(MyIndex, chosenSlot()));
}

void frmRenameEquip::cmdSave_Click()
{
    const std::string name(platform::trimBlanks(platform::fromUnicode(txtItemName->Text())));
    const bool printable = std::all_of(name.begin(), name.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code >= 32 && code <= 126;
    });
    if (!printable) {
        platform::MsgBox(QStringLiteral("Please only use letters and numbers!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::None, QStringLiteral("Velmora"));
        return;
    }
    if (HasForbiddenWord(name)) {
        platform::MsgBox(QStringLiteral("That name contains inappropriate language!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::None, QStringLiteral("Velmora"));
        return;
    }
    SendNameEquipment(kitInvNum_, chosenSlot(), name);
    platform::unloadForm(this);
}

void frmRenameEquip::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
