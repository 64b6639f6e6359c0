#include "client/ui/game/frmHelpMsg.h"

#include "platform/sys/Cp1252.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

constexpr int kClientWidthTw = 6000;
constexpr int kClientHeightTw = 5400;

} // namespace

frmHelpMsg::frmHelpMsg()
{
    setObjectName(QStringLiteral("frmHelpMsg"));
    setCaption(QStringLiteral("Velmora (Information)"));
    setFont(platform::designFont("Arial", 11));
    setFixedSize(platform::tw(kClientWidthTw), platform::tw(kClientHeightTw));

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setTextFormat(Qt::PlainText);
    QFont titleFont = platform::designFont("Arial", 13);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    platform::placeTw(lblTitle, 120, 120, 5760, 360);

    txtInfo = new platform::MultiLineTextBox(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setLocked(true);
    txtInfo->setScrollBars(platform::ScrollVertical);
    platform::placeTw(txtInfo, 120, 540, 5760, 4200);

    cmdClose = new platform::CommandButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    platform::placeTw(cmdClose, 2400, 4860, 1200, 405);
    cmdClose->onClick = [this] { cmdClose_Click(); };
}

void frmHelpMsg::SetTitle(std::string_view title)
{
    lblTitle->setText(platform::toUnicode(title));
}

void frmHelpMsg::SetInfo(std::string_view info)
{
    txtInfo->setText(platform::toUnicode(info));
}

void frmHelpMsg::cmdClose_Click()
{
    platform::unloadForm(this);
}

void ShowHelpMessage(std::string_view title, std::string_view info, platform::Form* owner)
{
    auto& box = platform::forms::get<frmHelpMsg>();
    box.SetTitle(title);
    box.SetInfo(info);
    box.showModal(owner);
}

} // namespace velmora
