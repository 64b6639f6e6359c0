// The map editor's saved tile presets: the panel on the "Layers" tab that names, chooses and saves presets
// and switches between filling a preset ("Use"), choosing its cursor cell ("Ok") and stamping it ("Edit").
// Painting and the view read the panel's state from the record (MapEditor: PresetsOn, Preset, PresetMode and the
// preset's cursor cell).
#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/PixelPlaces.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/records/MapEditorRecord.h"
#include "client/records/TilePresets.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace velmora {

namespace {

constexpr int kNameLength = 20;
const QString kNoPreset = QStringLiteral("*n/a*");

QString fromCp1252(const std::string& text)
{
    return platform::toUnicode(text);
}

} // namespace

platform::RectTw frmMapEditor::presetButtonPlace(int column) const
{
    const int inner = frmPresetTiles->width() - 16;
    const int third = (inner - 8) / 3;
    const int left = 8 + column * (third + 4);
    return mapwindows::px(left, 44, column < 2 ? third : inner - 8 - 2 * third, 22);
}

void frmMapEditor::buildPresetPanel()
{
    namespace build = platform::build;
    using mapwindows::px;
    const int inner = frmPresetTiles->width() - 16;
    cmdPTNew = build::button(frmPresetTiles, "cmdPTNew", QStringLiteral("New"), presetButtonPlace(0));
    cmdPTSave = build::button(frmPresetTiles, "cmdPTSave", QStringLiteral("Save"), presetButtonPlace(1));

    // The naming panel lies over the list and the buttons while a name is asked for.
    picPTName =
        build::picture(frmPresetTiles, "picPTName", px(8, 16, inner, 72), {.back = palette().color(QPalette::Window)});
    build::label(picPTName, "lblPTName", QStringLiteral("Name:"), px(0, 4, 40, 18));
    txtPTName = build::textBox(picPTName, "txtPTName", px(42, 2, inner - 42, 22), {.maxLength = kNameLength});
    const int half = (inner - 4) / 2;
    cmdPTNameOk = build::button(picPTName, "cmdPTNameOk", QStringLiteral("Ok"), px(0, 30, half, 22));
    cmdPTNameCancel =
        build::button(picPTName, "cmdPTNameCancel", QStringLiteral("Cancel"), px(half + 4, 30, inner - half - 4, 22));
    picPTName->hide();

    chkPresetTiles->onClick = [this] { chkPresetTiles_Click(); };
    cmbPresetTiles->onClick = [this] { cmbPresetTiles_Click(); };
    cmdPTNew->onClick = [this] { cmdPTNew_Click(); };
    cmdPTSave->onClick = [this] { cmdPTSave_Click(); };
    cmdPTUse->onClick = [this] { cmdPTUse_Click(); };
    cmdPTNameOk->onClick = [this] { cmdPTNameOk_Click(); };
    cmdPTNameCancel->onClick = [this] { cmdPTNameCancel_Click(); };
}

void frmMapEditor::preparePresetPanel()
{
    platform::moveTw(picPTName, 120, 240);
    LoadMEPresetTiles();
    // The list was cleared: choosing its first line raises Click ("Use", "Mode: Editing", no cursor being chosen).
    cmbPresetTiles->setListIndex(0);
}

void frmMapEditor::LoadMEPresetTiles()
{
    cmbPresetTiles->Clear();
    if (TilePresetCount < 1) {
        cmbPresetTiles->AddItem(kNoPreset);
        picPTName->show();
        picPTName->QWidget::raise();
        return;
    }
    for (std::int32_t k = 1; k <= TilePresetCount; ++k) {
        TilePresetRecord& preset = TilePresets[k - 1];
        preset.Name = preset.Name.trimmed();
        cmbPresetTiles->AddItem(fromCp1252(preset.Name.trimmed()));
    }
    picPTName->hide();
}

void frmMapEditor::chkPresetTiles_Click()
{
    const bool on = chkPresetTiles->isChecked();
    MapEditor.PresetsOn = on;
    frmPresetTiles->setVisible(on);
    for (platform::CommandButton* b : {cmdFillLayer, cmdClear, cmdFindTile})
        b->setEnabled(!on);
    if (on)
        lblPTInfo->setText(QStringLiteral("Mode: Editing"));
}

void frmMapEditor::cmbPresetTiles_Click()
{
    MapEditor.Preset = cmbPresetTiles->ListIndex();
    MapEditor.PresetMode = PresetStep::Filling;
    cmdPTUse->setText(QStringLiteral("Use"));
    lblPTInfo->setText(QStringLiteral("Mode: Editing"));
}

void frmMapEditor::cmdPTNew_Click()
{
    MapEditor.PresetMode = PresetStep::Filling;
    cmdPTUse->setText(QStringLiteral("Use"));
    txtPTName->setText(QString());
    picPTName->show();
    picPTName->QWidget::raise();
}

void frmMapEditor::cmdPTSave_Click()
{
    if (MapEditor.PresetMode != PresetStep::Filling)
        return;
    WritePresetTileFile(cmbPresetTiles->ListIndex() + 1); // refuses the "*n/a*" entry (no preset 1)
}

void frmMapEditor::cmdPTUse_Click()
{
    // Filling, then choosing the cursor cell, then placing, then filling again.
    switch (MapEditor.PresetMode) {
    case PresetStep::Filling:
        MapEditor.PresetMode = PresetStep::ChoosingCursor;
        MapEditor.PresetCursorX = 5;
        MapEditor.PresetCursorY = 5;
        cmdPTUse->setText(QStringLiteral("Ok"));
        lblPTInfo->setText(QStringLiteral("Choose cursor location..."));
        break;
    case PresetStep::ChoosingCursor:
        MapEditor.PresetMode = PresetStep::Placing;
        cmdPTUse->setText(QStringLiteral("Edit"));
        lblPTInfo->setText(QStringLiteral("Mode: Placing"));
        break;
    case PresetStep::Placing:
        MapEditor.PresetMode = PresetStep::Filling;
        cmdPTUse->setText(QStringLiteral("Use"));
        lblPTInfo->setText(QStringLiteral("Mode: Editing"));
        break;
    }
}

void frmMapEditor::cmdPTNameOk_Click()
{
    const std::string name = trimBlanks(platform::fromUnicode(txtPTName->Text()));
    if (name.empty()) {
        platform::MsgBox(QStringLiteral("Choose a name first!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    if (TilePresetCount >= MaxTilePresets) {
        platform::MsgBox(QStringLiteral("No more presets can be saved."), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    ++TilePresetCount;
    TilePresets.growTo(TilePresetCount - 1, MaxTilePresets - 1);
    TilePresetRecord& preset = TilePresets[TilePresetCount - 1];
    preset = TilePresetRecord{};
    preset.Name = name;
    WritePresetTileCount();
    WritePresetTileFile(TilePresetCount);
    LoadMEPresetTiles();
    cmbPresetTiles->setListIndex(TilePresetCount - 1); // the list was cleared: this raises Click
}

void frmMapEditor::cmdPTNameCancel_Click()
{
    picPTName->hide();
    // Choosing the line already chosen raises no Click, yet the mode goes back to editing all the same.
    if (cmbPresetTiles->ListIndex() == 0)
        cmbPresetTiles_Click();
    else
        cmbPresetTiles->setListIndex(0);
}

} // namespace velmora
