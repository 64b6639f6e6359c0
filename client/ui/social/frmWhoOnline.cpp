#include "client/ui/social/frmWhoOnline.h"

#include "client/core/modGameLogic.h"
#include "client/net/modChatRequests.h"
#include "client/net/modSocialRequests.h"
#include "client/net/modStaffRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/render/GameArt.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/MailControls.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

namespace velmora {

using namespace mail;

namespace {

constexpr int kIcon = 24;
constexpr int kPageTop = 30;
constexpr int kPageWidth = 214;
constexpr int kPageHeight = 262;

platform::PictureBox* icon(QWidget* parent, const char* name, const char* tip, int x, int y)
{
    return pictureButton(parent, "frmWhoOnline", name, tip, QRect(x, y, kIcon, kIcon));
}

QWidget* page(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(0, kPageTop, kPageWidth, kPageHeight);
    return w;
}

platform::ListBox* list(QWidget* parent, const char* name)
{
    auto* l = new platform::ListBox(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(6, 0, kPageWidth - 12, kPageHeight - kIcon - 10);
    return l;
}

QImage picture(const platform::draw::Surface& s)
{
    return platform::opaqueImage(s.image());
}

} // namespace

bool WhoOnlineShown()
{
    return platform::forms::isLoaded<frmWhoOnline>() && platform::forms::get<frmWhoOnline>().isVisible();
}

frmWhoOnline::frmWhoOnline()
{
    setObjectName(QStringLiteral("frmWhoOnline"));
    setCaption(QStringLiteral("Velmora"));
    dressMailWindow(this);
    setHeight(platform::toTwips(kPageTop + kPageHeight + 4));
    picWhoButton = new platform::PictureBox(this);
    picWhoButton->setObjectName(QStringLiteral("picWhoButton"));
    picWhoButton->setGeometry(6, 4, 60, 22);
    picIgnoreButton = new platform::PictureBox(this);
    picIgnoreButton->setObjectName(QStringLiteral("picIgnoreButton"));
    picIgnoreButton->setGeometry(70, 4, 60, 22);
    for (auto* b : {picWhoButton, picIgnoreButton})
        b->setCursor(Qt::PointingHandCursor);

    picWhoOnline = page(this, "picWhoOnline");
    lstWhoOnline = list(picWhoOnline, "lstWhoOnline");
    const int row = kPageHeight - kIcon - 4;
    imgWOInfo = icon(picWhoOnline, "imgWOInfo", "Info", 6, row);
    imgWOPM = icon(picWhoOnline, "imgWOPM", nullptr, 34, row);
    imgWOIgnore = icon(picWhoOnline, "imgWOIgnore", nullptr, 62, row);
    imgWOkick = icon(picWhoOnline, "imgWOkick", "Kick", 90, row);
    imgWOClose = icon(picWhoOnline, "imgWOClose", "Close", kPageWidth - 6 - kIcon, row);

    picStaffTools = new QWidget(this);
    picStaffTools->setObjectName(QStringLiteral("picStaffTools"));
    picStaffTools->setGeometry(kPageWidth, kPageTop, kExpandWideX - kPageWidth, kPageHeight);
    int y = 0;
    const auto staff = [&](const char* name, const char* tip) {
        auto* p = icon(picStaffTools, name, tip, 5, y);
        y += kIcon + 4;
        return p;
    };
    imgWOvoice = staff("imgWOvoice", "Give/Take Voice");
    imgWOjail = staff("imgWOjail", "Send to Jail");
    imgWOtimeout = staff("imgWOtimeout", "Send to Timeout");
    imgWOban = staff("imgWOban", "Ban");
    imgWOWarpTo = staff("imgWOWarpTo", "WarpMeTo");
    imWOWarpToMe = staff("imWOWarpToMe", "WarpToMe");
    imgWOkill = staff("imgWOkill", "Instant Death");
    imgWOLightning = staff("imgWOLightning", "Ultimate Death");

    picIgnoreList = page(this, "picIgnoreList");
    lstIgnore = list(picIgnoreList, "lstIgnore");
    imgIgnoreDel = icon(picIgnoreList, "imgIgnoreDel", "Remove", 6, row);
    imgIgnoreClose = icon(picIgnoreList, "imgIgnoreClose", "Close", kPageWidth - 6 - kIcon, row);
    picIgnoreList->hide();

    imgWOExpandOut = platform::opaqueImage(LoadWindowPicture("frmWhoOnline", "imgWOExpandOut"));
    imgWOExpandIn = platform::opaqueImage(LoadWindowPicture("frmWhoOnline", "imgWOExpandIn"));
    imgWOExpandNorm = platform::opaqueImage(LoadWindowPicture("frmWhoOnline", "imgWOExpandNorm"));
    imgWOExpand = new platform::PictureBox(this);
    imgWOExpand->setObjectName(QStringLiteral("imgWOExpand"));
    imgWOExpand->setGeometry(kExpandNarrowX, kPageTop, kExpandWidth, kPageHeight);
    imgWOExpand->setPicture(imgWOExpandNorm);
    imgWOExpand->setCursor(Qt::PointingHandCursor);
    imgWOExpand->setToolTip(QStringLiteral("Staff tools"));

    picWhoButton->onClick = [this] { picWhoButton_Click(); };
    picIgnoreButton->onClick = [this] { picIgnoreButton_Click(); };
    imgIgnoreDel->onClick = [this] { imgIgnoreDel_Click(); };
    imgWOClose->onClick = [this] { closeWindow(); };
    imgIgnoreClose->onClick = [this] { closeWindow(); };
    imgWOExpand->onClick = [this] { imgWOExpand_Click(); };
    imgWOExpand->onMouseDown = [this](int, int, float, float) {
        imgWOExpand->setPicture(WhoOnlineExpanded ? imgWOExpandIn : imgWOExpandOut);
    };
    imgWOExpand->onMouseUp = [this](int, int, float, float) { imgWOExpand->setPicture(imgWOExpandNorm); };
    imgWOIgnore->onClick = [this] { imgWOIgnore_Click(); };
    imgWOPM->onClick = [this] { imgWOPM_Click(); };
    imgWOInfo->onClick = [this] { imgWOInfo_Click(); };
    imgWOkick->onClick = [this] { imgWOkick_Click(); };
    imgWOjail->onClick = [this] { imgWOjail_Click(); };
    imgWOtimeout->onClick = [this] { imgWOtimeout_Click(); };
    imgWOban->onClick = [this] { imgWOban_Click(); };
    imgWOvoice->onClick = [this] { imgWOvoice_Click(); };
    imgWOWarpTo->onClick = [this] { imgWOWarpTo_Click(); };
    imWOWarpToMe->onClick = [this] { imWOWarpToMe_Click(); };
    imgWOkill->onClick = [this] { imgWOkill_Click(); };
}

void frmWhoOnline::Form_Load()
{
    IgnoreListRequested = false;
    picWhoButton->setPicture(picture(frmGFX.picWhoButtonF));
    picIgnoreButton->setPicture(picture(frmGFX.picIgnoreButtonB));
    SetupWhoOnlineMenu();
}

void frmWhoOnline::SetupWhoOnlineMenu()
{
    const bool staff = GetPlayerAccess(MyIndex) > 1;
    const bool wide = staff && WhoOnlineExpanded;
    imgWOExpand->move(wide ? kExpandWideX : kExpandNarrowX, imgWOExpand->y());
    setWidth(wide ? kWideWidth : kNarrowWidth);
    imgWOExpand->setVisible(staff);
    // The staff column is out of view while the window is narrow.
    picStaffTools->setVisible(wide);
}

void frmWhoOnline::showEvent(QShowEvent* e)
{
    Form::showEvent(e);
    SetupWhoOnlineMenu();
}

std::string frmWhoOnline::chosen() const
{
    const int line = lstWhoOnline->ListIndex();
    return line < 0 ? std::string() : platform::fromUnicode(lstWhoOnline->List(line));
}

void frmWhoOnline::LoadIgnoreList()
{
    picIgnoreList->show();
    picWhoOnline->hide();
    picWhoButton->setPicture(picture(frmGFX.picWhoButtonB));
    picIgnoreButton->setPicture(picture(frmGFX.picIgnoreButtonF));
}

void frmWhoOnline::picWhoButton_Click()
{
    picWhoOnline->show();
    picIgnoreList->hide();
    picIgnoreButton->setPicture(picture(frmGFX.picIgnoreButtonB));
    picWhoButton->setPicture(picture(frmGFX.picWhoButtonF));
}

void frmWhoOnline::picIgnoreButton_Click()
{
    if (!IgnoreListRequested) {
        SendRequestIgnoreList();
        IgnoreListRequested = true;
    }
    LoadIgnoreList();
}

void frmWhoOnline::imgIgnoreDel_Click()
{
    const int line = lstIgnore->ListIndex();
    if (line >= 0)
        SendRemoveIgnore(platform::fromUnicode(lstIgnore->List(line)));
}

void frmWhoOnline::imgWOExpand_Click()
{
    WhoOnlineExpanded = WhoOnlineExpanded ? 0 : 1;
    SetupWhoOnlineMenu();
}

void frmWhoOnline::closeWindow()
{
    platform::unloadForm(this);
}

void frmWhoOnline::imgWOIgnore_Click()
{
    if (const std::string name = chosen(); !name.empty())
        SendIgnorePlayer(name);
}

void frmWhoOnline::imgWOPM_Click()
{
    const std::string name = chosen();
    if (name.empty())
        return;
    ChatInput = "!<" + name + "> ";
    platform::forms::get<frmMainVelmora>().picScreen->setFocus();
}

void frmWhoOnline::imgWOInfo_Click()
{
    if (const std::string name = chosen(); !name.empty())
        SendRequestPlayerInfo(name);
}

void frmWhoOnline::imgWOkick_Click()
{
    if (const std::string name = chosen(); !name.empty())
        SendKickPlayer(name, "");
}

void frmWhoOnline::imgWOjail_Click()
{
    if (const std::string name = chosen(); !name.empty())
        SendJailPlayer(name);
}

void frmWhoOnline::imgWOtimeout_Click()
{
    if (const std::string name = chosen(); !name.empty())
        SendTimeoutPlayer(name);
}

void frmWhoOnline::imgWOban_Click()
{
    const std::string name = chosen();
    if (name.empty())
        return;
    if (platform::MsgBox(platform::toUnicode("Are you sure you wish to ban " + name + "?"),
                         platform::MsgButtons::YesNo, platform::MsgIcon::None,
                         QStringLiteral("Velmora")) != platform::MsgResult::No)
        SendBanPlayer(name, "");
}

void frmWhoOnline::imgWOvoice_Click()
{
    if (const std::string name = chosen(); !name.empty())
        SendPlayerVoice(name);
}

void frmWhoOnline::imgWOWarpTo_Click()
{
    if (const std::string name = chosen(); !name.empty())
        SendWarpMeTo(name);
}

void frmWhoOnline::imWOWarpToMe_Click()
{
    if (const std::string name = chosen(); !name.empty())
        SendWarpToMe(name);
}

void frmWhoOnline::imgWOkill_Click()
{
    if (const std::string name = chosen(); !name.empty())
        SendAdminKill(name);
}

} // namespace velmora
