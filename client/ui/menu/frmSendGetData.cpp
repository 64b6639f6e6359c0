/*
 * Builds a borderless status window of 6000 x 900 twips, with a centred status label and a small
 * red "x" label in its top-right corner. Key preview routes Escape to Form_KeyDown, which ends the
 * program just as a click on the x does. SetSendGetDataStatus reaches the window through
 * forms::get, while HideSendGetData tests isLoaded first.
 */
#include "client/ui/menu/frmSendGetData.h"

#include "client/core/modGameLogic.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

constexpr int kWidthTw = 6000;
constexpr int kHeightTw = 900;
constexpr int kQuitWidthTw = 300;
// Key code of the Escape key, compared in Form_KeyDown.
constexpr int kEscape = 27;

} // namespace

frmSendGetData::frmSendGetData()
{
    setObjectName(QStringLiteral("frmSendGetData"));
    setCaption(QStringLiteral("Velmora"));
    setBorderlessFixedSizeTw(kWidthTw, kHeightTw);
    // The form sees key presses before its controls, so Escape works whichever control has the
    // focus.
    setKeyPreview(true);
    platform::setInk(this, {.back = QColor(214, 196, 156)});

    namespace build = platform::build;
    // The label sits 120 twips in from each side and stops short of the quit mark: its width is
    // 6000 - 300 - 240 = 5460 and its height is 900 - 240 = 660.
    lblStatus = build::label(this, "lblStatus", {}, {120, 120, kWidthTw - kQuitWidthTw - 240, kHeightTw - 240},
                             {.align = Qt::AlignCenter,
                              .font = platform::bitmapUiFont(platform::BitmapUiFont::Caption),
                              .ink = platform::steady(QColor(48, 32, 16))});

    picQuit = build::clickLabel(this, "picQuit", QStringLiteral("x"), {kWidthTw - kQuitWidthTw, 0, kQuitWidthTw, 225},
                                {.align = Qt::AlignCenter,
                                 .font = platform::bitmapUiFont(platform::BitmapUiFont::Title),
                                 .ink = {.fore = QColor(255, 240, 220), .back = QColor(150, 40, 30), .steady = true}});
    picQuit->onClick = [this] { picQuit_Click(); };
}

void frmSendGetData::Form_KeyDown(int& keyCode, int)
{
    if (keyCode == kEscape)
        ShutdownProgram();
}

void frmSendGetData::picQuit_Click()
{
    ShutdownProgram();
}

void SetSendGetDataStatus(const std::string& text)
{
    platform::forms::get<frmSendGetData>().lblStatus->setText(platform::toUnicode(text));
}

void HideSendGetData()
{
    if (platform::forms::isLoaded<frmSendGetData>())
        platform::forms::get<frmSendGetData>().hide();
}

} // namespace velmora
