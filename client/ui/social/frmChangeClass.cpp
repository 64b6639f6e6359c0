#include "client/ui/social/frmChangeClass.h"

#include "client/net/modActionRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/social/SocialControls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

frmChangeClass::frmChangeClass()
{
    using namespace social;
    setObjectName(QStringLiteral("frmChangeClass"));
    setCaption(QStringLiteral("Change Class (Velmora)"));
    setFixedSize(320, 148);
    dressWindow(this);
    lblTitle = label(this, "lblTitle", QStringLiteral("Change Class"), {0, 6, 320, 18}, Qt::AlignHCenter);
    lblTitle->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    label(this, "lblClass", QStringLiteral("Class:"), {12, 36, 48, 22});
    cmbClass = new platform::ComboBox(this);
    cmbClass->setObjectName(QStringLiteral("cmbClass"));
    cmbClass->setGeometry(64, 36, 244, 22);
    lblNote = label(this, "lblNote", QStringLiteral("Note: Changing your class will also reset your stats and appearance!"),
                    {12, 66, 296, 32});
    lblNote->setWordWrap(true);
    cmdOk = command(this, "cmdOk", QStringLiteral("Ok"), {148, 110, 72, 24});
    cmdCancel = command(this, "cmdCancel", QStringLiteral("Cancel"), {236, 110, 72, 24});
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmChangeClass::cmdOk_Click()
{
    const int chosen = cmbClass->ListIndex();
    if (chosen == GetPlayerClass(MyIndex)) {
        platform::MsgBox(QStringLiteral("That is already your class!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    SendChangeClass(chosen, InvNum);
    platform::unloadForm(this);
}

void frmChangeClass::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
