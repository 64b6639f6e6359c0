/*
 * The who-online window: the constructor builds every widget in code and wires each click to a
 * handler, and a who page and an ignore page share one place, with one shown at a time. Handlers
 * that act on a player read the chosen line through chosen() and send a request, and they send
 * nothing without a choice. For staff, an expand strip flips WhoOnlineExpanded. SetupWhoOnlineMenu
 * derives the width, the strip's position and the staff column's visibility from that flag, and it
 * runs on load and again on each show. IgnoreListRequested limits the ignore-list request to one
 * per load.
 */
#include "client/ui/social/frmWhoOnline.h"

#include "client/core/modGameLogic.h"
#include "client/net/modChatRequests.h"
#include "client/net/modSocialRequests.h"
#include "client/net/modStaffRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/render/GameArt.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

namespace velmora {

namespace build = platform::build;
using looks::dressMailWindow;

namespace {

using platform::RectTw;

// The window's places, designed in pixels: the two tabs, a page under them (the list and a row of icons at its
// foot), the staff tools' column beside it and the strip that opens and closes that column.
constexpr int kIcon = 24;
constexpr int kPageTop = 30;
constexpr int kPageWidth = 214;
constexpr int kPageHeight = 262;
// 262 - 24 - 4 = 234, so the foot icons end 4 px above the page's bottom.
constexpr int kIconRow = kPageHeight - kIcon - 4;
namespace who_at {
constexpr RectTw picWhoButton = RectTw::fromPixels(6, 4, 60, 22);
constexpr RectTw picIgnoreButton = RectTw::fromPixels(70, 4, 60, 22);
constexpr RectTw page = RectTw::fromPixels(0, kPageTop, kPageWidth, kPageHeight);
// 6 px margins: 214 - 12 = 202 wide, and 262 - 24 - 10 = 228 high, so the list ends 6 px above the
// icon row at 234.
constexpr RectTw list = RectTw::fromPixels(6, 0, kPageWidth - 12, kPageHeight - kIcon - 10);
// The icon at `left` in the page's foot row.
constexpr RectTw icon(int left)
{
    return RectTw::fromPixels(left, kIconRow, kIcon, kIcon);
}
// 214 - 6 - 24 = 184, so the close icon keeps the same 6 px margin on the right as the list.
constexpr RectTw closeIcon = icon(kPageWidth - 6 - kIcon);
// 248 - 214 = 34 px wide: the space between the page's edge and where the expand strip sits when
// wide.
constexpr RectTw picStaffTools =
    RectTw::fromPixels(kPageWidth, kPageTop, frmWhoOnline::kExpandWideX - kPageWidth, kPageHeight);
// Staff tool `k` (from 0), one under the other.
constexpr RectTw staffTool(int k)
{
    // Tops at 0, 28, 56, …; the eighth tool (k = 7) starts at 196 and ends at 220, inside the 262
    // px column.
    return RectTw::fromPixels(5, k * (kIcon + 4), kIcon, kIcon);
}
// Starts at the narrow position; SetupWhoOnlineMenu moves it sideways as the width changes.
constexpr RectTw imgWOExpand =
    RectTw::fromPixels(frmWhoOnline::kExpandNarrowX, kPageTop, frmWhoOnline::kExpandWidth, kPageHeight);
} // namespace who_at

// A hand-pointer picture dressed with this window's looks; a null tip leaves the icon without one.
platform::PictureBox* icon(QWidget* parent, const char* name, const char* tip, RectTw place)
{
    return looks::dressPictureButton(
        platform::build::picture(parent, name, place, {.pointer = platform::build::Pointer::Hand}), "frmWhoOnline",
        tip);
}

// Converts an frmGFX surface to an opaque image for the two tab pictures.
QImage picture(const platform::draw::Surface& s)
{
    return platform::opaqueImage(s.image());
}

} // namespace

bool WhoOnlineShown()
{
    // Visibility is asked only of a loaded form, and an unloaded window counts as not shown.
    return platform::forms::isLoaded<frmWhoOnline>() && platform::forms::get<frmWhoOnline>().isVisible();
}

frmWhoOnline::frmWhoOnline()
{
    setObjectName(QStringLiteral("frmWhoOnline"));
    setCaption(QStringLiteral("Velmora"));
    dressMailWindow(this);
    // 30 + 262 + 4 = 296 px. The width is left to SetupWhoOnlineMenu.
    setHeight(platform::toTwips(kPageTop + kPageHeight + 4));
    picWhoButton = build::picture(this, "picWhoButton", who_at::picWhoButton, {.pointer = build::Pointer::Hand});
    picIgnoreButton =
        build::picture(this, "picIgnoreButton", who_at::picIgnoreButton, {.pointer = build::Pointer::Hand});

    picWhoOnline = build::place(new QWidget(this), "picWhoOnline", who_at::page);
    lstWhoOnline = build::listBox(picWhoOnline, "lstWhoOnline", who_at::list);
    imgWOInfo = icon(picWhoOnline, "imgWOInfo", "Info", who_at::icon(6));
    imgWOPM = icon(picWhoOnline, "imgWOPM", nullptr, who_at::icon(34));
    imgWOIgnore = icon(picWhoOnline, "imgWOIgnore", nullptr, who_at::icon(62));
    imgWOkick = icon(picWhoOnline, "imgWOkick", "Kick", who_at::icon(90));
    imgWOClose = icon(picWhoOnline, "imgWOClose", "Close", who_at::closeIcon);

    picStaffTools = build::place(new QWidget(this), "picStaffTools", who_at::picStaffTools);
    // k rises with each staff() call, so the order below fixes each tool's slot: voice at 0,
    // lightning at 7.
    int k = 0;
    const auto staff = [&](const char* name, const char* tip) {
        return icon(picStaffTools, name, tip, who_at::staffTool(k++));
    };
    imgWOvoice = staff("imgWOvoice", "Give/Take Voice");
    imgWOjail = staff("imgWOjail", "Send to Jail");
    imgWOtimeout = staff("imgWOtimeout", "Send to Timeout");
    imgWOban = staff("imgWOban", "Ban");
    imgWOWarpTo = staff("imgWOWarpTo", "WarpMeTo");
    imWOWarpToMe = staff("imWOWarpToMe", "WarpToMe");
    imgWOkill = staff("imgWOkill", "Instant Death");
    imgWOLightning = staff("imgWOLightning", "Ultimate Death");

    picIgnoreList = build::place(new QWidget(this), "picIgnoreList", who_at::page);
    lstIgnore = build::listBox(picIgnoreList, "lstIgnore", who_at::list);
    imgIgnoreDel = icon(picIgnoreList, "imgIgnoreDel", "Remove", who_at::icon(6));
    imgIgnoreClose = icon(picIgnoreList, "imgIgnoreClose", "Close", who_at::closeIcon);
    // Both pages use the same rectangle, so the ignore page starts hidden and the who page is
    // shown first.
    picIgnoreList->hide();

    imgWOExpandOut = platform::opaqueImage(LoadWindowPicture("frmWhoOnline", "imgWOExpandOut"));
    imgWOExpandIn = platform::opaqueImage(LoadWindowPicture("frmWhoOnline", "imgWOExpandIn"));
    imgWOExpandNorm = platform::opaqueImage(LoadWindowPicture("frmWhoOnline", "imgWOExpandNorm"));
    imgWOExpand = build::picture(this, "imgWOExpand", who_at::imgWOExpand, {.pointer = build::Pointer::Hand});
    // The strip shows the normal picture at rest. While it is pressed it shows In when the window
    // is expanded (about to collapse) and Out otherwise, and mouse-up restores the normal picture.
    imgWOExpand->setPicture(imgWOExpandNorm);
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
    // Reset on each load, so the first visit to the ignore tab after a load asks the server again.
    IgnoreListRequested = false;
    picWhoButton->setPicture(picture(frmGFX.picWhoButtonF));
    picIgnoreButton->setPicture(picture(frmGFX.picIgnoreButtonB));
    SetupWhoOnlineMenu();
}

void frmWhoOnline::SetupWhoOnlineMenu()
{
    // Only access above 1 counts as staff, and the window is wide only when both conditions hold.
    // Example: access 1 with the flag set gives the narrow width 3450 and a hidden strip.
    const bool staff = GetPlayerAccess(MyIndex) > 1;
    const bool wide = staff && WhoOnlineExpanded;
    // The wide strip position is 248 = 214 + 34, which places it just right of the staff column.
    imgWOExpand->move(wide ? kExpandWideX : kExpandNarrowX, imgWOExpand->y());
    setWidth(wide ? kWideWidth : kNarrowWidth);
    imgWOExpand->setVisible(staff);
    // The staff column is out of view while the window is narrow.
    picStaffTools->setVisible(wide);
}

void frmWhoOnline::showEvent(QShowEvent* e)
{
    Form::showEvent(e);
    // Applied again after the base show handling, when the window system has given the window its
    // frame.
    SetupWhoOnlineMenu();
}

std::string frmWhoOnline::chosen() const
{
    const int line = lstWhoOnline->ListIndex();
    // ListIndex is negative without a choice, which gives "". A chosen line is converted to the
    // narrow text the requests take.
    return line < 0 ? std::string() : platform::fromUnicode(lstWhoOnline->List(line));
}

void frmWhoOnline::LoadIgnoreList()
{
    picIgnoreList->show();
    picWhoOnline->hide();
    // The tab pictures are the reverse of those set in picWhoButton_Click.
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
    // The request goes out only once per load, and later clicks only switch pages.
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
    // Flips between 0 and 1. The flag is kept outside the form, not as a member of this class.
    WhoOnlineExpanded = WhoOnlineExpanded ? 0 : 1;
    SetupWhoOnlineMenu();
}

void frmWhoOnline::closeWindow()
{
    // The form is unloaded rather than hidden, so the next load runs Form_Load again.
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
    // Example: choosing "Ann" leaves "!<Ann> " in the chat input. Focus then moves to the main
    // screen so the player can type the message there.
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
    // Only an explicit No cancels; any other answer sends the ban, with an empty reason.
    if (platform::MsgBox(platform::toUnicode("Are you sure you wish to ban " + name + "?"), platform::MsgButtons::YesNo,
                         platform::MsgIcon::None, QStringLiteral("Velmora")) != platform::MsgResult::No)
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
