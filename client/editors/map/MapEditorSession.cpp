// The map editor's session: entering on the server's grant, sending the edited map, and leaving.
#include "client/editors/map/MapEditorSession.h"

#include "client/core/modGameLogic.h"
#include "client/core/modMusic.h"
#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/net/modClientTCP.h"
#include "client/net/modMapUpload.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/records/MapEditorRecord.h"
#include "client/render/frmGFX.h"
#include "client/render/modDirectX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <cmath>

namespace velmora {

namespace {

std::string trimmed(std::string_view text)
{
    return std::string(platform::trimBlanks(text));
}

void endSession()
{
    InEditor = false;
    MapEditor.TilesetEditing = false;
    MapEditor.TilesetPanelDragging = false;
    // The tool state lives in the game window's pointer: no pick tool outlives the session.
    if (platform::forms::isLoaded<frmMainVelmora>()) {
        frmMainVelmora& game = platform::forms::get<frmMainVelmora>();
        const int pointer = game.MousePointer();
        if (pointer == platform::PointerCross || pointer == platform::PointerArrowQuestion)
            game.setMousePointer(platform::PointerDefault);
    }
    platform::forms::unload<frmMapEditor>();
}

} // namespace

void EnterMapEditor()
{
    MapBeforeEdit = CaptureEditedMap();
    InEditor = true;
    frmMapEditor& editor = platform::forms::get<frmMapEditor>();
    const std::string& editorName = CurrentMapExtra.LastEditor;
    editor.lblLastEditor->setText(editorName.empty() ? QStringLiteral("<none>") : platform::toUnicode(editorName));
    const std::string comments = CommentsToBoxText(CurrentMapExtra.Comments);
    // The box takes the stored comments whole, however long they are.
    editor.txtMapComments->setMaxLength(std::max<int>(frmMapEditor::kCommentsMaxLength, int(comments.size())));
    editor.txtMapComments->setText(platform::toUnicode(comments));
    editor.UpdatePickerScrollRange();
    editor.scrlPicture->setValue(MEPos > editor.scrlPicture->maximum() || MEPos < 0 ? 0 : MEPos);
    editor.LoadMapEditor();
    RefreshTileSheetForNight();
    frmMainVelmora* game = platform::forms::isLoaded<frmMainVelmora>() ? &platform::forms::get<frmMainVelmora>()
                                                                        : nullptr;
    editor.showModeless(game);
}

void SendEditedMap()
{
    if (!platform::forms::isLoaded<frmMapEditor>())
        return;
    frmMapEditor& editor = platform::forms::get<frmMapEditor>();
    const std::string comments = CommentsFromBoxText(platform::fromUnicode(editor.txtMapComments->Text()));
    const bool commentsChanged = trimmed(comments) != trimmed(CurrentMapExtra.Comments);
    const std::optional<MapUpload> upload =
        BuildMapUpload(commentsChanged ? &comments : nullptr, GetPlayerAccess(MyIndex) > 2);
    if (!SocketIsOpen() || !upload) {
        platform::MsgBox(QStringLiteral("The map was not sent; it is still open in the editor."),
                         platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    if (commentsChanged)
        CurrentMapExtra.Comments = comments;
    SendMapUpload(*upload);
    LeaveMapEditor();
}

void LeaveMapEditor()
{
    SendCloseMapEditor();
    RestoreEditedMap(MapBeforeEdit);
    const bool loaded = platform::forms::isLoaded<frmMapEditor>();
    if (loaded) {
        frmMapEditor& editor = platform::forms::get<frmMapEditor>();
        editor.fraCustomTilesets->hide();
        MapEditor.TilesetPanelShown = false;
        MEPos = editor.scrlPicture->value();
    }
    InEditor = false;
    MapEditor.TilesetEditing = false;
    if (loaded)
        SaveOwnOption("MEPos", MEPos);
    endSession();
    RefreshTileSheetForNight();
    ApplyWeatherState();
    PlayMapMusic();
}

void EndMapEditorForNewMap()
{
    if (!InEditor)
        return;
    endSession();
}

} // namespace velmora
