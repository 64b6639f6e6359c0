/*
 * Builds the information box in twips and fills it through SetTitle and SetInfo, which turn the
 * byte strings into Unicode. ShowHelpMessage sets both texts and only then shows the box modal, so
 * they are in place before it appears.
 */
#include "client/ui/game/frmHelpMsg.h"

#include "platform/sys/Cp1252.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

constexpr int kClientWidthTw = 6000;
constexpr int kClientHeightTw = 5400;

} // namespace

frmHelpMsg::frmHelpMsg()
{
    namespace build = platform::build;
    build::window(this, "frmHelpMsg", QStringLiteral("Velmora (Information)"), kClientWidthTw, kClientHeightTw,
                  platform::designFont("Arial", 11));

    QFont titleFont = platform::designFont("Arial", 13);
    titleFont.setBold(true);
    // The title starts empty and is filled by SetTitle, in a bold 13 against the window's 11.
    lblTitle = build::label(this, "lblTitle", {}, {120, 120, 5760, 360}, {.font = titleFont});

    txtInfo = build::textArea(this, "txtInfo", {120, 540, 5760, 4200});
    // Locked so the reader can't change the text.
    txtInfo->setLocked(true);

    cmdClose = build::button(this, "cmdClose", QStringLiteral("Close"), {2400, 4860, 1200, 405});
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
    // The texts are set on the same instance that showModal then opens.
    auto& box = platform::forms::get<frmHelpMsg>();
    box.SetTitle(title);
    box.SetInfo(info);
    box.showModal(owner);
}

} // namespace velmora
