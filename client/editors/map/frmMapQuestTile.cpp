/*
 * Builds the quest-tile dialog, fills it from a stored quest tile and hands its choices to the
 * editor's quest globals. The constructor lays out the quest progression block, the Walk On/Use
 * options, the message box, the sound list and the two buttons. OK copies each control into the
 * EditorQuest* globals, which painting the Quest option writes into the tile's four data fields
 * and its text. Cancel unloads without touching them. LoadQuestAttribute goes the other way, from
 * tile (x, y) into the controls.
 */
#include "client/editors/map/frmMapQuestTile.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/records/MapRecords.h"
#include "platform/sys/Cp1252.h"

namespace velmora {

using namespace tiledialog;
namespace build = platform::build;

frmMapQuestTile::frmMapQuestTile()
{
    build::window(this, "frmMapQuestTile", QStringLiteral("Map Quest Tile"), platform::toTwips(330),
                  platform::toTwips(390));
    frmQuest.build(this, QStringLiteral("Quest Progression"), px(12, 8, 306, 116), 0);
    fraType = build::frame(this, "fraType", QStringLiteral("Type"), px(12, 130, 306, 46));
    optType[0] = build::option(fraType, {"optType", 0}, QStringLiteral("Walk On"), px(8, 20, 120, 18));
    optType[1] = build::option(fraType, {"optType", 1}, QStringLiteral("Use"), px(140, 20, 120, 18));
    // Walk On starts chosen, so a fresh dialog stores type 0 unless Use is picked.
    optType[0]->setValue(true);
    fraMessage = build::frame(this, "fraMessage", QStringLiteral("Player Message"), px(12, 182, 306, 100));
    txtPlayerMsg = build::textArea(fraMessage, "txtPlayerMsg", px(8, 20, 290, 72));
    fraSound = build::frame(this, "fraSound", QStringLiteral("Sound"), px(12, 288, 306, 56));
    cmbSound = build::dropDown(fraSound, "cmbSound", px(8, 22, 290, 24));
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(12, 354, 147, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(171, 354, 147, 24));
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapQuestTile::Form_Load()
{
    // Clearing first keeps a repeated load from appending the nine names a second time.
    cmbSound->Clear();
    // Nine entries, matching kSoundCount; an entry's list position is the sound number that gets
    // stored.
    for (const char* entry :
         {"None", "Key", "Pain", "Sword Hit", "Sword Miss", "Blocked", "Buy", "Quest Secret", "Quest Appear"})
        cmbSound->AddItem(QString::fromLatin1(entry));
    cmbSound->setListIndex(0);
}

void frmMapQuestTile::cmdOk_Click()
{
    // Narrowed to the globals' widths; painting stores these in the tile's Data1 and Data2.
    EditorQuestNum = static_cast<std::int16_t>(frmQuest.scrlQuestProg->value());
    EditorQuestLevel = static_cast<std::uint8_t>(frmQuest.scrlQuestProgLevel->value());
    // 0 for Walk On, 1 for Use: the Data3 value that LoadQuestAttribute reads back.
    EditorQuestUse = optType[0]->Value() ? 0 : 1;
    EditorQuestMessage = trimmedText(txtPlayerMsg->Text());
    // A negative index (nothing selected) is stored as 0, the "None" entry.
    EditorQuestSound = static_cast<std::int16_t>(std::max(cmbSound->ListIndex(), 0));
    platform::unloadForm(this);
}

void frmMapQuestTile::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowMapQuestTileDialog()
{
    showOwnedBesideEditor(&platform::forms::get<frmMapQuestTile>());
}

void LoadQuestAttribute(int x, int y)
{
    // Returns without touching the dialog unless loadableTile accepts (x, y) as a quest tile.
    if (!loadableTile(x, y, TileKindQuest))
        return;
    const TileRecord& t = CurrentMap.Tile(x, y);
    frmMapQuestTile& dialog = platform::forms::get<frmMapQuestTile>();
    dialog.frmQuest.scrlQuestProg->setValue(t.Data1);
    dialog.frmQuest.scrlQuestProgLevel->setValue(t.Data2);
    // Only 1 means "Use"; any other number reads as walked onto.
    dialog.optType[t.Data3 == 1 ? 1 : 0]->setValue(true);
    // A stored sound outside 0..8, such as 12 or -1, selects "None" rather than a position the
    // list lacks.
    const bool knownSound = t.Data4 >= 0 && t.Data4 < frmMapQuestTile::kSoundCount;
    dialog.cmbSound->setListIndex(knownSound ? t.Data4 : 0);
    dialog.txtPlayerMsg->setText(platform::toUnicode(CurrentMapExtra.TileText(x, y)));
    finishAttributeLoad(&dialog, EditorAttribute::Quest);
}

} // namespace velmora
