// The map editor's saved tile presets: the panel on the "Layers" tab that names, chooses and saves presets
// and switches between filling a preset ("Use"), choosing its cursor cell ("Ok") and stamping it ("Edit").
// Painting and the view read the mode from MapEditorDisplay and PresetCursorX/Y.
#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/records/TilePresets.h"
#include "client/render/MapEditorView.h"
#include "platform/sys/Cp1252.h"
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

void frmMapEditor::buildPresetPanel()
{
    const int inner = frmPresetTiles->width() - 16;
    const int third = (inner - 8) / 3;
    cmdPTNew = new platform::CommandButton(QStringLiteral("New"), frmPresetTiles);
    cmdPTNew->setObjectName(QStringLiteral("cmdPTNew"));
    cmdPTNew->setGeometry(8, 44, third, 22);
    cmdPTSave = new platform::CommandButton(QStringLiteral("Save"), frmPresetTiles);
    cmdPTSave->setObjectName(QStringLiteral("cmdPTSave"));
    cmdPTSave->setGeometry(12 + third, 44, third, 22);
    cmdPTUse->setGeometry(16 + 2 * third, 44, inner - 8 - 2 * third, 22);

    // The naming panel lies over the list and the buttons while a name is asked for.
    picPTName = new platform::PictureBox(frmPresetTiles);
    picPTName->setObjectName(QStringLiteral("picPTName"));
    picPTName->setBackColor(palette().color(QPalette::Window));
    picPTName->setGeometry(8, 16, inner, 72);
    auto* caption = new QLabel(QStringLiteral("Name:"), picPTName);
    caption->setObjectName(QStringLiteral("lblPTName"));
    caption->setGeometry(0, 4, 40, 18);
    txtPTName = new platform::TextBox(picPTName);
    txtPTName->setObjectName(QStringLiteral("txtPTName"));
    txtPTName->setGeometry(42, 2, inner - 42, 22);
    txtPTName->setMaxLength(kNameLength);
    cmdPTNameOk = new platform::CommandButton(QStringLiteral("Ok"), picPTName);
    cmdPTNameOk->setObjectName(QStringLiteral("cmdPTNameOk"));
    cmdPTNameOk->setGeometry(0, 30, (inner - 4) / 2, 22);
    cmdPTNameCancel = new platform::CommandButton(QStringLiteral("Cancel"), picPTName);
    cmdPTNameCancel->setObjectName(QStringLiteral("cmdPTNameCancel"));
    cmdPTNameCancel->setGeometry((inner - 4) / 2 + 4, 30, inner - (inner - 4) / 2 - 4, 22);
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
    cmbPresetTiles->setListIndex(0);
    cmbPresetTiles_Click(); // "Use", "Mode: Editing", no cursor being chosen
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
    frmPresetTiles->setVisible(on);
    for (platform::CommandButton* b : {cmdFillLayer, cmdClear, cmdFindTile})
        b->setEnabled(!on);
    if (on)
        lblPTInfo->setText(QStringLiteral("Mode: Editing"));
}

void frmMapEditor::cmbPresetTiles_Click()
{
    MapEditorDisplay.cmbPresetTiles = cmbPresetTiles->ListIndex();
    MapEditorDisplay.PresetChoosingCursor = false;
    cmdPTUse->setText(QStringLiteral("Use"));
    lblPTInfo->setText(QStringLiteral("Mode: Editing"));
    mirrorDisplay();
}

void frmMapEditor::cmdPTNew_Click()
{
    MapEditorDisplay.PresetChoosingCursor = false;
    cmdPTUse->setText(QStringLiteral("Use"));
    txtPTName->setText(QString());
    picPTName->show();
    picPTName->QWidget::raise();
    mirrorDisplay();
}

void frmMapEditor::cmdPTSave_Click()
{
    if (cmdPTUse->text() != QStringLiteral("Use") || MapEditorDisplay.PresetChoosingCursor)
        return;
    WritePresetTileFile(cmbPresetTiles->ListIndex() + 1); // refuses the "*n/a*" entry (no preset 1)
}

void frmMapEditor::cmdPTUse_Click()
{
    const QString caption = cmdPTUse->text();
    if (caption == QStringLiteral("Use")) {
        MapEditorDisplay.PresetChoosingCursor = true;
        PresetCursorX = 5;
        PresetCursorY = 5;
        cmdPTUse->setText(QStringLiteral("Ok"));
        lblPTInfo->setText(QStringLiteral("Choose cursor location..."));
    } else if (caption == QStringLiteral("Ok")) {
        MapEditorDisplay.PresetChoosingCursor = false;
        cmdPTUse->setText(QStringLiteral("Edit"));
        lblPTInfo->setText(QStringLiteral("Mode: Placing"));
    } else {
        cmdPTUse->setText(QStringLiteral("Use"));
        lblPTInfo->setText(QStringLiteral("Mode: Editing"));
    }
    mirrorDisplay();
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
    cmbPresetTiles->setListIndex(TilePresetCount - 1);
    cmbPresetTiles_Click();
}

void frmMapEditor::cmdPTNameCancel_Click()
{
    picPTName->hide();
    cmbPresetTiles->setListIndex(0);
    cmbPresetTiles_Click();
}

} // namespace velmora
