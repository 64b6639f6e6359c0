// The map editor's custom tileset panel: ticking "Custom Tilesets" asks the server which sets are new
// (`SendCustomTilesetCheck`); its answers write the set files and "8d" loads them here. The panel lists the sets,
// filters them by owner, shows a chosen set in the picker and edits a set's name, height and tiles (painted on the play
// field) before saving it back to its file and the server (`SendSaveCustomTileset`).
#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/PixelPlaces.h"
#include "client/editors/map/frmCreateCustomTileset.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/editors/map/modTilePicker.h"
#include "client/editors/map/modTilesetPanel.h"
#include "client/net/modMapUpload.h"
#include "client/records/MapEditorRecord.h"
#include "client/records/PlayerRecords.h"
#include "client/records/TilePresets.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Paths.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <algorithm>

namespace velmora {

namespace {

// Keeps two lists of custom sets. TilesetList holds every set read from the files, set N at N - 1.
// ListedTilesetNumbers maps each line of the set list below "Full Tileset" to its set number, and
// the owner filter rebuilds it. Choosing a line reads that set into CurrentTileset for the picker.
// "Edit" copies CurrentTileset into MapEditor.EditedTileset and locks both lists until Save or
// Cancel, and both end through endTilesetEdit. The server's reply path re-enables the box and
// shows the panel through ShowCustomTilesetPanel; LoadCustomTilesets refills the lists.
constexpr int kMinHeight = 32;
const QString kFullTileset = QStringLiteral("Full Tileset");

// Turns the byte text read from set files into display text through the Cp1252 conversion;
// fromUnicode reverses it where names are compared or saved.
QString shown(const std::string& text)
{
    return platform::toUnicode(text);
}

} // namespace

void frmMapEditor::buildTilesetPanel()
{
    // The panel's controls are laid out with the window (layOutTilesetPanel); the settings' captions have places.
    namespace build = platform::build;
    using mapwindows::px;
    lblOwners = build::label(fraCustomTilesets, "lblOwners", QStringLiteral("Owners:"), {});
    lstOwners = build::listBox(fraCustomTilesets, "lstOwners", {});
    lstOwners->setCheckBoxStyle(true);
    cmdCustomTilesetNew = build::button(fraCustomTilesets, "cmdCustomTilesetNew", QStringLiteral("New"), {});
    cmdCustomTilesetEdit = build::button(fraCustomTilesets, "cmdCustomTilesetEdit", QStringLiteral("Edit"), {});
    cmdCustomTilesetCancel = build::button(fraCustomTilesets, "cmdCustomTilesetCancel", QStringLiteral("Cancel"), {});
    cmdCustomTilesetCancel->hide();

    picCustomTilesetSettings =
        build::frame(fraCustomTilesets, "picCustomTilesetSettings", QStringLiteral("Settings"), {});
    build::label(picCustomTilesetSettings, "lblCustomTilesetName", QStringLiteral("Name:"), px(8, 22, 48, 18));
    txtCustomTilesetName = build::textBox(picCustomTilesetSettings, "txtCustomTilesetName", {});
    build::label(picCustomTilesetSettings, "lblCustomTilesetHeightCaption", QStringLiteral("Height:"),
                 px(8, 52, 48, 18));
    // The bar runs from kMinHeight to MaxCustomTilesetHeight, so a stored height outside that
    // range can only be shown clamped.
    scrlCustomTilesetHeight =
        build::scrollBar(picCustomTilesetSettings, "scrlCustomTilesetHeight", {},
                         {.min = kMinHeight, .max = MaxCustomTilesetHeight, .value = kMinHeight, .largeStep = 10});
    lblCustomTilesetHeight =
        build::label(picCustomTilesetSettings, "lblCustomTilesetHeight", QString::number(kMinHeight), {});
    picCustomTilesetSettings->hide();

    chkCustomTilesets->onClick = [this] { chkCustomTilesets_Click(); };
    lstCustomTilesets->onClick = [this] { lstCustomTilesets_Click(); };
    lstOwners->onClick = [this] { lstOwners_Click(); };
    cmdCustomTilesetNew->onClick = [this] { cmdCustomTilesetNew_Click(); };
    cmdCustomTilesetEdit->onClick = [this] { cmdCustomTilesetEdit_Click(); };
    cmdCustomTilesetCancel->onClick = [this] { cmdCustomTilesetCancel_Click(); };
    build::showValueIn(lblCustomTilesetHeight, scrlCustomTilesetHeight);
}

// Stacks the panel from the bottom up: settings 104 px above the bottom, buttons 32 above them,
// then the owners list (110 tall, 8 above the buttons), and the set list takes what is left, never
// under 40. For a frame 500 tall, settingsTop is 396, buttonsTop 364, ownersTop 246 and the list
// is 204 tall.
void frmMapEditor::layOutTilesetPanel()
{
    const int w = fraCustomTilesets->width() - 16;
    const int h = fraCustomTilesets->height();
    const int settingsTop = h - 104;
    const int buttonsTop = settingsTop - 32;
    const int ownersHeight = 110;
    const int ownersTop = buttonsTop - 8 - ownersHeight;
    const int listHeight = ownersTop - 22 - 20;
    lstCustomTilesets->setGeometry(8, 20, w, std::max(listHeight, 40));
    lblOwners->setGeometry(8, ownersTop - 20, w, 18);
    lstOwners->setGeometry(8, ownersTop, w, ownersHeight);
    // Three buttons split the width with 4 px gaps, the last taking the remainder: for w = 200,
    // third is 64 and the buttons start at 8, 76 and 144, the last 64 wide.
    const int third = (w - 8) / 3;
    cmdCustomTilesetNew->setGeometry(8, buttonsTop, third, 24);
    cmdCustomTilesetEdit->setGeometry(12 + third, buttonsTop, third, 24);
    cmdCustomTilesetCancel->setGeometry(16 + 2 * third, buttonsTop, w - 8 - 2 * third, 24);
    picCustomTilesetSettings->setGeometry(platform::tw(120), settingsTop, fraCustomTilesets->width() - 16, 96);
    const int inner = picCustomTilesetSettings->width();
    txtCustomTilesetName->setGeometry(58, 20, inner - 66, 22);
    scrlCustomTilesetHeight->setGeometry(58, 52, inner - 66 - 36, 18);
    lblCustomTilesetHeight->setGeometry(inner - 40, 52, 32, 18);
}

// Ticking only sends the check. The box stays disabled until ShowCustomTilesetPanel enables it
// again, and clearing tilesetCheckRepeated_ lets this round ask once more for a missing file.
// Unticking narrows the window and sets the picker back to the full sheet.
void frmMapEditor::chkCustomTilesets_Click()
{
    MapEditor.CustomTilesetsOn = chkCustomTilesets->isChecked();
    if (MapEditor.CustomTilesetsOn) {
        InitEditorButtonRects();
        chkCustomTilesets->setEnabled(false); // until the server has answered
        tilesetCheckRepeated_ = false;
        SendCustomTilesetCheck();
        return;
    }
    // Unticked during an edit: the edit ends as Cancel ends it, so no edit stays open without its panel.
    if (MapEditor.TilesetEditing)
        endTilesetEdit();
    fraCustomTilesets->hide();
    MapEditor.TilesetPanelShown = false;
    setWidth(kDesignWidthTw);
    UpdatePickerScrollRange();
    DrawEditorTileset();
}

void frmMapEditor::ShowCustomTilesetPanel()
{
    fraCustomTilesets->show();
    MapEditor.TilesetPanelShown = true;
    setWidth(kWideWidthTw);
    layOut();
    chkCustomTilesets->setEnabled(true);
}

// A total outside 1..MaxCustomTilesets returns false before any list is touched.
bool frmMapEditor::LoadCustomTilesets()
{
    const std::int32_t total = CustomTilesetTotal();
    if (total <= 0 || total > MaxCustomTilesets)
        return false;
    TilesetList.clear();
    ListedTilesetNumbers.clear();
    lstCustomTilesets->Clear();
    lstCustomTilesets->AddItem(kFullTileset);
    std::vector<std::string> owners;
    for (std::int32_t n = 1; n <= total; ++n) {
        const std::filesystem::path file = CustomTilesetFile(n);
        if (!platform::isRegularFile(file)) {
            // Asked for once more; a second answer still missing a file leaves the panel hidden for good.
            if (!tilesetCheckRepeated_) {
                tilesetCheckRepeated_ = true;
                SendCustomTilesetCheck();
            }
            return false;
        }
        // Each set's name and owner come from the "SET" section of its own file, trimmed of
        // blanks.
        const std::string name = trimBlanks(platform::Ini::getString(file, "SET", "Name"));
        const std::string owner = trimBlanks(platform::Ini::getString(file, "SET", "Owner"));
        lstCustomTilesets->AddItem(QString::number(n) + QStringLiteral(": ") + shown(name));
        TilesetList.push_back({owner, name});
        ListedTilesetNumbers.push_back(n);
        // Owners are kept once each, in the order first met. A blank owner is not listed, so a set
        // without an owner drops out once the owner filter rebuilds the set list.
        if (!owner.empty() && std::find(owners.begin(), owners.end(), owner) == owners.end())
            owners.push_back(owner);
    }
    tilesetCheckRepeated_ = false;
    lstCustomTilesets->setListIndex(0); // the list was cleared: choosing its first line raises Click
    // Selecting owners while filling may raise the owner list's Click; the flag keeps that from
    // rebuilding the set list mid-fill. Every owner starts selected.
    fillingOwners_ = true;
    lstOwners->Clear();
    for (std::size_t i = 0; i < owners.size(); ++i) {
        lstOwners->AddItem(shown(owners[i]));
        lstOwners->setSelected(int(i), true);
    }
    fillingOwners_ = false;
    return true;
}

// Lines are renumbered by their place in the filtered list, not by set number. With sets 1 to 3
// owned by A, B and A and only A checked, the lines read "1:" and "2:" and ListedTilesetNumbers
// becomes {1, 3}. TilesetList itself is left as it is.
void frmMapEditor::RefreshCustomTilesetList()
{
    lstCustomTilesets->Clear();
    lstCustomTilesets->AddItem(kFullTileset);
    ListedTilesetNumbers.clear();
    for (std::size_t n = 1; n <= TilesetList.size(); ++n) {
        const TilesetListEntry& entry = TilesetList[n - 1];
        bool checked = false;
        for (int i = 0; i < lstOwners->ListCount() && !checked; ++i)
            checked = lstOwners->Selected(i) && platform::fromUnicode(lstOwners->List(i)) == entry.Owner;
        if (!checked)
            continue;
        ListedTilesetNumbers.push_back(std::int32_t(n));
        lstCustomTilesets->AddItem(QString::number(ListedTilesetNumbers.size()) + QStringLiteral(": ") +
                                   shown(entry.Name));
    }
    lstCustomTilesets->setListIndex(0); // the list was cleared: choosing its first line raises Click
}

void frmMapEditor::lstOwners_Click()
{
    if (!fillingOwners_)
        RefreshCustomTilesetList();
}

void frmMapEditor::lstCustomTilesets_Click()
{
    const int k = lstCustomTilesets->ListIndex();
    MapEditor.TilesetEntry = k;
    if (k >= 1 && std::size_t(k) <= ListedTilesetNumbers.size()) {
        if (auto set = ReadCustomTilesetFile(ListedTilesetNumbers[std::size_t(k - 1)]))
            CurrentTileset = *set;
    }
    UpdatePickerScrollRange();
    scrlPicture->setValue(0);
    DrawEditorTileset();
}

void frmMapEditor::cmdCustomTilesetNew_Click()
{
    platform::forms::get<frmCreateCustomTileset>().showModal(this);
}

// One button serves both steps, chosen by MapEditor.TilesetEditing. The first press starts an edit
// of the chosen set, and the second saves it.
void frmMapEditor::cmdCustomTilesetEdit_Click()
{
    MapEditorRecord& panel = MapEditor;
    const int k = lstCustomTilesets->ListIndex();
    if (!panel.TilesetEditing) {
        if (k < 1)
            return;
        const std::string owner = trimBlanks(CurrentTileset.Owner);
        // A set with a blank owner may be edited by anyone; otherwise the owner must equal the
        // local player's name.
        if (!owner.empty() && owner != GetPlayerName(MyIndex)) {
            platform::MsgBox(QStringLiteral("You can only edit your own tilesets!"), platform::MsgButtons::OkOnly,
                             platform::MsgIcon::Critical, QStringLiteral("Velmora"));
            return;
        }
        // The edit works on a copy. Both lists are disabled so the chosen line, and with it the
        // set number used at Save, cannot change meanwhile.
        panel.EditedTileset = CurrentTileset;
        txtCustomTilesetName->setText(shown(trimBlanks(CurrentTileset.Name)));
        // A stored height of 20 shows as 32 on the bar.
        scrlCustomTilesetHeight->setValue(std::clamp<int>(CurrentTileset.Height, kMinHeight, MaxCustomTilesetHeight));
        picCustomTilesetSettings->show();
        panel.TilesetPanelRow = 0;
        lstCustomTilesets->setEnabled(false);
        lstOwners->setEnabled(false);
        cmdCustomTilesetCancel->show();
        cmdCustomTilesetEdit->setText(QStringLiteral("Save"));
        cmdCustomTilesetNew->hide();
        panel.TilesetEditing = true;
        UpdatePickerScrollRange();
        DrawEditorTileset();
        return;
    }
    // Save: only to a listed set (a set list loaded again during the edit chose "Full Tileset").
    if (k < 1 || std::size_t(k) > ListedTilesetNumbers.size())
        return;
    CustomTilesetRecord& edited = panel.EditedTileset;
    // Each save raises the revision by one. A set saved without an owner takes the saving player's
    // name.
    ++edited.Revision;
    if (trimBlanks(edited.Owner).empty())
        edited.Owner = GetPlayerName(MyIndex);
    edited.Name = trimBlanks(platform::fromUnicode(txtCustomTilesetName->Text()));
    // A height the bar could not show (below 32) stays as it was unless the bar was moved.
    const int shownHeight = std::clamp<int>(edited.Height, kMinHeight, MaxCustomTilesetHeight);
    if (scrlCustomTilesetHeight->value() != shownHeight)
        edited.resizeKeepingRows(std::int16_t(scrlCustomTilesetHeight->value()));
    CurrentTileset = edited;
    // The set number comes through ListedTilesetNumbers, because the owner filter makes the line
    // number differ from the set number.
    const std::int32_t n = ListedTilesetNumbers[std::size_t(k - 1)];
    // The file is written before the server is told, so the local copy already holds the revision
    // being sent.
    WriteCustomTilesetFile(n, CurrentTileset);
    SendSaveCustomTileset(n);
    endTilesetEdit();
}

void frmMapEditor::cmdCustomTilesetCancel_Click()
{
    endTilesetEdit();
}

// Shared by Save, Cancel and unticking the box. CurrentTileset is not touched here, so after
// Cancel the picker keeps showing the set as last saved, and the edited copy is discarded.
void frmMapEditor::endTilesetEdit()
{
    lstCustomTilesets->setEnabled(true);
    lstOwners->setEnabled(true);
    cmdCustomTilesetCancel->hide();
    cmdCustomTilesetEdit->setText(QStringLiteral("Edit"));
    cmdCustomTilesetNew->show();
    MapEditor.TilesetEditing = false;
    MapEditor.EditedTileset = {};
    MapEditor.TilesetPanelDragging = false;
    picCustomTilesetSettings->hide();
    UpdatePickerScrollRange();
    DrawEditorTileset();
}

} // namespace velmora
