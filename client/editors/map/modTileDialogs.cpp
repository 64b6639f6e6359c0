/*
 * Fills the editor's dialog table, MapEditorDialogs, with the tile dialogs' show functions, the
 * "Load" tool's loaders and the text dialog's hide call, so the palette and the pick tools can
 * reach them through the table. An entry that is already set is kept, so calling
 * InstallTileDialogs again, or after another module has set an entry, replaces nothing.
 */
#include "client/editors/map/modTileDialogs.h"

#include "client/editors/map/frmKeyOpen.h"
#include "client/editors/map/frmMapChest.h"
#include "client/editors/map/frmMapContainer.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/editors/map/frmMapGuildCapture.h"
#include "client/editors/map/frmMapHealth.h"
#include "client/editors/map/frmMapItem.h"
#include "client/editors/map/frmMapKey.h"
#include "client/editors/map/frmMapKeyPass.h"
#include "client/editors/map/frmMapQuestTile.h"
#include "client/editors/map/frmMapResource.h"
#include "client/editors/map/frmMapText.h"
#include "client/editors/map/frmMapWarp.h"

namespace velmora {

namespace {
// The assignment happens only when the entry tests false, as an empty std::function does, so a set
// entry wins over the default dialog.
template <class F, class G> void install(F& entry, G dialog)
{
    if (!entry)
        entry = dialog;
}
} // namespace

void InstallTileDialogs()
{
    AttributeDialogs& d = MapEditorDialogs;
    install(d.showWarp, ShowMapWarpDialog);
    install(d.showItem, ShowMapItemDialog);
    install(d.showKey, ShowMapKeyDialog);
    install(d.showKeyOpen, ShowKeyOpenDialog);
    install(d.showPassword, ShowMapKeyPassDialog);
    install(d.showHealth, ShowMapHealthDialog);
    install(d.showResource, ShowMapResourceDialog);
    install(d.showChest, ShowMapChestDialog);
    install(d.showItemHold, ShowMapContainerDialog);
    install(d.showQuest, ShowMapQuestTileDialog);
    install(d.showMapText, ShowMapTextDialog);
    install(d.showGuildCapture, ShowMapGuildCaptureDialog);
    install(d.loadWarp, LoadWarpAttribute);
    install(d.loadResource, LoadResourceAttribute);
    install(d.loadChest, LoadChestAttribute);
    install(d.loadQuest, LoadQuestAttribute);
    install(d.hideWithFrames, HideMapTextDialog);
}

} // namespace velmora
