#include "client/editors/map/frmMapQuestTile.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/records/MapRecords.h"
#include "platform/sys/Cp1252.h"

namespace velmora {

using namespace tiledialog;

frmMapQuestTile::frmMapQuestTile()
{
    setUpDialog(this, "frmMapQuestTile", "Map Quest Tile", 330, 390);
    frmQuest.build(this, QStringLiteral("Quest Progression"), {12, 8, 306, 116}, 0);
    fraType = frame(this, "fraType", QStringLiteral("Type"), {12, 130, 306, 46});
    optType[0] = option(fraType, "optType", "Walk On", {8, 20, 120, 18});
    optType[1] = option(fraType, "optType", "Use", {140, 20, 120, 18});
    setIndex(optType[0], 0);
    setIndex(optType[1], 1);
    optType[0]->setValue(true);
    fraMessage = frame(this, "fraMessage", QStringLiteral("Player Message"), {12, 182, 306, 100});
    txtPlayerMsg = new platform::MultiLineTextBox(fraMessage);
    txtPlayerMsg->setObjectName(QStringLiteral("txtPlayerMsg"));
    txtPlayerMsg->setGeometry(8, 20, 290, 72);
    txtPlayerMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fraSound = frame(this, "fraSound", QStringLiteral("Sound"), {12, 288, 306, 56});
    cmbSound = new platform::ComboBox(fraSound);
    cmbSound->setObjectName(QStringLiteral("cmbSound"));
    cmbSound->setGeometry(8, 22, 290, 24);
    cmdOk = button(this, "cmdOk", "Ok", {12, 354, 147, 24});
    cmdCancel = button(this, "cmdCancel", "Cancel", {171, 354, 147, 24});
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapQuestTile::Form_Load()
{
    cmbSound->Clear();
    for (const char* entry : {"None", "Key", "Pain", "Sword Hit", "Sword Miss", "Blocked", "Buy", "Quest Secret",
                              "Quest Appear"})
        cmbSound->AddItem(QString::fromLatin1(entry));
    cmbSound->setListIndex(0);
}

void frmMapQuestTile::cmdOk_Click()
{
    EditorQuestNum = static_cast<std::int16_t>(frmQuest.scrlQuestProg->value());
    EditorQuestLevel = static_cast<std::uint8_t>(frmQuest.scrlQuestProgLevel->value());
    EditorQuestUse = optType[0]->Value() ? 0 : 1;
    EditorQuestMessage = trimmedText(txtPlayerMsg->Text());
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
    if (!loadableTile(x, y, TileKindQuest))
        return;
    const TileRecord& t = CurrentMap.Tile(x, y);
    frmMapQuestTile& dialog = platform::forms::get<frmMapQuestTile>();
    dialog.frmQuest.scrlQuestProg->setValue(t.Data1);
    dialog.frmQuest.scrlQuestProgLevel->setValue(t.Data2);
    // Only 1 means "Use"; any other number reads as walked onto.
    dialog.optType[t.Data3 == 1 ? 1 : 0]->setValue(true);
    const bool knownSound = t.Data4 >= 0 && t.Data4 < frmMapQuestTile::kSoundCount;
    dialog.cmbSound->setListIndex(knownSound ? t.Data4 : 0);
    dialog.txtPlayerMsg->setText(platform::toUnicode(CurrentMapExtra.TileText(x, y)));
    finishAttributeLoad(&dialog, EditorAttribute::Quest);
}

} // namespace velmora
