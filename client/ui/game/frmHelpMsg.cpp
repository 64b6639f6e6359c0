#include "client/ui/game/frmHelpMsg.h"

#include "platform/sys/Cp1252.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QPlainTextEdit>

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

    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    // The box shows lines, so CR LF (and a lone CR) become its own line breaks.
    QString text = platform::toUnicode(info);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    txtInfo->setPlainText(text);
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
