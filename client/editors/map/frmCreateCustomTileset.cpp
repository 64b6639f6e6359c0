/*
 * Collects a name and a height for a new custom tileset and sends them to the server, then closes.
 * The constructor places the controls in twips and ties the height label to the bar. Form_Load
 * puts the bar back to its full range at the minimum each time the form loads. OK reads the name
 * as cp1252 trimmed of blanks and refuses an empty one before anything is sent.
 */
#include "client/editors/map/frmCreateCustomTileset.h"

#include "client/net/modMapUpload.h"
#include "client/records/FixedText.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>

namespace velmora {

namespace {

// The height range is shared by the bar's build options and Form_Load, so both agree; the label's
// first text is the same minimum that Form_Load sets as the value.
constexpr int kMinHeight = 32;
constexpr int kMaxHeight = 250;

} // namespace

frmCreateCustomTileset::frmCreateCustomTileset()
{
    namespace build = platform::build;
    build::window(this, "frmCreateCustomTileset", QStringLiteral("New Tileset"), 4200, 1800);
    build::label(this, "lblName", QStringLiteral("Name:"), {120, 180, 840, 285});
    txtCustomTilesetName = build::textBox(this, "txtCustomTilesetName", {1020, 120, 3000, 330});
    build::label(this, "lblHeight", QStringLiteral("Height:"), {120, 660, 840, 285});
    scrlCustomTilesetHeight = build::scrollBar(this, "scrlCustomTilesetHeight", {1020, 660, 2400, 255},
                                               {.min = kMinHeight, .max = kMaxHeight, .largeStep = 10});
    lblCustomTilesetHeight =
        build::label(this, "lblCustomTilesetHeight", QString::number(kMinHeight), {3540, 660, 540, 285});
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {1020, 1200, 1380, 405});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {2640, 1200, 1380, 405});

    build::showValueIn(lblCustomTilesetHeight, scrlCustomTilesetHeight);
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmCreateCustomTileset::Form_Load()
{
    // Both are set again on every load, so the form opens at height 32 with the range up to 250,
    // whatever it showed before.
    scrlCustomTilesetHeight->setMaximum(kMaxHeight);
    scrlCustomTilesetHeight->setValue(kMinHeight);
}

void frmCreateCustomTileset::cmdOk_Click()
{
    // The name is converted to cp1252 before trimming, so a name made only of blanks becomes empty
    // and is refused below.
    const std::string name = trimBlanks(platform::fromUnicode(txtCustomTilesetName->Text()));
    if (name.empty()) {
        platform::MsgBox(QStringLiteral("Must have a name!"), platform::MsgButtons::OkOnly, platform::MsgIcon::Critical,
                         QStringLiteral("Velmora"));
        return;
    }
    // The form unloads straight after sending; a refused name leaves it open so the name can be
    // corrected.
    SendNewCustomTileset(name, scrlCustomTilesetHeight->value());
    platform::unloadForm(this);
}

void frmCreateCustomTileset::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
