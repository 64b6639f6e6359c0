#pragma once
// The index list: the one picker of the content editors. A list message from the server shows it with one line
// per entry ("n: name"); Ok asks the server for the selected entry ("EDIT" and the kind), Erase asks it to delete
// the entry ("DEL" and the kind) after a confirmation, or for items opens the item deletion dialog; Cancel
// closes it. Items come in two stages: the 17 categories, then the items of the chosen category.
//
// The list acts only on the kind it shows (IndexListKind): a mode flag another kind left on never makes Ok or
// Erase request or delete an entry of that other kind. The mode flags say which kinds' editors are in use; an
// editor's Ok or Cancel switches its own flag off, the index list's Cancel all of them.
#include "client/records/RecordTable.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

enum class IndexKind {
    None,
    ItemCategories,
    Items,
    Npcs,
    Viruses,
    Shops,
    Spells,
    Quests,
    WeatherGroups,
    CaptureAreas,
    MusicAreas,
    PetTypes,
    WarpMaps,  // the maps an NPC stands on, to warp to
    ConvShops, // the shop of the conversation message being edited
};

// The kind of entry the index list shows; None while it shows nothing.
extern IndexKind IndexListKind;

// Editor mode flags (true = on); all off at program start.
extern bool ItemCategoryMode;
extern bool ItemEditMode;
extern bool NpcEditMode;
extern bool VirusEditMode;
extern bool ShopEditMode;
extern bool SpellEditMode;
extern bool QuestEditMode;
extern bool WeatherEditMode;
extern bool CaptureAreaEditMode;
extern bool MusicEditMode;
extern bool PetEditMode;
// The list shows maps to warp to (its Ok warps and leaves the list open); IndexWarpMaps holds their numbers.
extern bool IndexWarpToMap;

inline constexpr int ItemCategoryCount = 17;
// The item number shown at each position of the item list (position 1 = first line).
extern FixedTable<std::int16_t, 1, 2000> IndexItemNumbers;

// The category's caption (0..16) and whether it lists `item`.
const char* ItemCategoryCaption(int category);
bool ItemCategorySelects(int category, std::int32_t item);

// Switches the kind's mode flag on and shows the list over the game window: cleared, one line per entry
// (entry n: "n: " and the name with surrounding blanks removed), the first line selected.
void ShowIndexList(IndexKind kind, int count, const std::function<std::string(int)>& nameOf);
// The same with lines already made, shown modeless over `owner`, or modal over it.
void ShowIndexLines(IndexKind kind, const QStringList& lines, platform::Form& owner);
void ShowIndexListModal(IndexKind kind, int count, const std::function<std::string(int)>& nameOf,
                        platform::Form& owner);
// "0b": the 17 item categories.
void ShowItemCategories();
// Every mode flag off and the list shows nothing (the list's Cancel).
void ClearIndexModes();

class frmIndex : public platform::Form {
    Q_OBJECT
public:
    frmIndex();

    void Form_Load() override;
    void cmdOk_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();

    platform::ListBox* lstIndex = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdDelete = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    void listCategory(int category);
};

} // namespace velmora
