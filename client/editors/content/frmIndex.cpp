/*
 * Runs the one list window staff use to pick a record of many kinds. Showing a kind goes through
 * fillIndexList, which sets that kind's mode flag and IndexListKind. Ok and Erase then look the
 * kind up in kKinds to find the request to send. Line i stands for record i + 1, except for items.
 * For items, listCategory filters by category, and IndexItemNumbers maps each line to its item
 * number. Cancel resets every flag in the table.
 */
#include "client/editors/content/frmIndex.h"

#include "client/editors/content/frmDeleteItem.h"
#include "client/editors/content/frmNPCScripting.h"
#include "client/net/modEditorRequests.h"
#include "client/net/modStaffRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/records/LoginRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <array>

namespace velmora {

IndexKind IndexListKind = IndexKind::None;
bool ItemCategoryMode = false;
bool ItemEditMode = false;
bool NpcEditMode = false;
bool VirusEditMode = false;
bool ShopEditMode = false;
bool SpellEditMode = false;
bool QuestEditMode = false;
bool WeatherEditMode = false;
bool CaptureAreaEditMode = false;
bool MusicEditMode = false;
bool PetEditMode = false;
bool IndexWarpToMap = false;
FixedTable<std::int16_t, 1, 2000> IndexItemNumbers;
VELMORA_STATE_RESET(frmIndex, IndexListKind, ItemCategoryMode, ItemEditMode, NpcEditMode, VirusEditMode, ShopEditMode,
                    SpellEditMode, QuestEditMode, WeatherEditMode, CaptureAreaEditMode, MusicEditMode, PetEditMode,
                    IndexWarpToMap, IndexItemNumbers);

namespace {

namespace build = platform::build;

// What the list does for each kind: its mode flag and the requests of Ok and Erase (nullptr: none).
struct KindRequests {
    IndexKind kind;
    // The global mode flag that fillIndexList sets and ClearIndexModes clears.
    bool* flag;
    EditorRecordRequest edit;
    EditorRecordRequest erase;
};

// Rows are found by kind, so their order does not matter. Items, Viruses, MusicAreas, WarpMaps,
// ConvShops and categories have no erase request; Items go to the delete-item dialog instead.
const std::array<KindRequests, 13> kKinds{{
    {IndexKind::ItemCategories, &ItemCategoryMode, nullptr, nullptr},
    {IndexKind::Items, &ItemEditMode, SendEditItem, nullptr},
    {IndexKind::Npcs, &NpcEditMode, SendEditNpc, SendDeleteNpc},
    {IndexKind::Viruses, &VirusEditMode, SendEditVirus, nullptr},
    {IndexKind::Shops, &ShopEditMode, SendEditShop, SendDeleteShop},
    {IndexKind::Spells, &SpellEditMode, SendEditSpell, SendDeleteSpell},
    {IndexKind::Quests, &QuestEditMode, SendEditQuest, SendDeleteQuest},
    {IndexKind::WeatherGroups, &WeatherEditMode, SendEditWeather, SendDeleteWeather},
    {IndexKind::CaptureAreas, &CaptureAreaEditMode, SendEditCaptureArea, SendDeleteCaptureArea},
    {IndexKind::MusicAreas, &MusicEditMode, SendEditMusic, nullptr},
    {IndexKind::PetTypes, &PetEditMode, SendEditPet, SendDeletePet},
    {IndexKind::WarpMaps, &IndexWarpToMap, nullptr, nullptr},
    {IndexKind::ConvShops, &ConvShopPickActive, nullptr, nullptr},
}};

const KindRequests* requestsOf(IndexKind kind)
{
    for (const KindRequests& k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

constexpr std::array<const char*, ItemCategoryCount> kCategories{
    "All Items", "Weapons", "Mage Weapons", "Armor",     "Helmets", "Shields", "Potions", "Keys", "Currency",
    "Spells",    "Rings",   "Gloves",       "Neckbands", "Boots",   "Tools",   "Pets",    "Other"};

// The single type each of categories 1..15 lists (Pets also 28); Potions go by ItemHasAmount.
constexpr std::array<int, ItemCategoryCount> kCategoryType{-1, 1,  26, 2,  3,  4,  -1, 11, 12,
                                                           13, 19, 20, 21, 22, 23, 24, -1};

QString entryLine(int n, std::string_view name)
{
    // Example: entry 3 named "Sword" gives "3: Sword".
    return QString::number(n) + QStringLiteral(": ") + platform::toUnicode(trimBlanks(name));
}

frmIndex& indexWindow()
{
    return platform::forms::get<frmIndex>();
}

void showOverGame(frmIndex& window)
{
    window.showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace

const char* ItemCategoryCaption(int category)
{
    return category >= 0 && category < ItemCategoryCount ? kCategories[std::size_t(category)] : "";
}

bool ItemCategorySelects(int category, std::int32_t item)
{
    if (!Items.contains(item))
        return false;
    const std::int16_t type = Items[item].Type;
    // Example: type 28 counts as Pets (15) besides type 24, and type 2 counts as Armor (3).
    const auto typed = [type](int c) { return type == kCategoryType[std::size_t(c)] || (c == 15 && type == 28); };
    switch (category) {
    case 0:
        return true;
    case 6:
        // Any item with an amount is a potion whatever its type. So a type-12 item with an amount
        // shows under both Currency and Potions.
        return ItemHasAmount(item);
    case 16:
        // Other takes what nothing else claims: no amount and no type from categories 1..15.
        // Potions is skipped there, since its -1 matches no type.
        if (ItemHasAmount(item))
            return false;
        for (int c = 1; c <= 15; ++c)
            if (c != 6 && typed(c))
                return false;
        return true;
    default:
        return category > 0 && category < ItemCategoryCount && typed(category);
    }
}

namespace {

frmIndex& fillIndexList(IndexKind kind, const QStringList& lines)
{
    if (const KindRequests* k = requestsOf(kind))
        *k->flag = true;
    IndexListKind = kind;
    frmIndex& window = indexWindow();
    window.lstIndex->Clear();
    window.lstIndex->AddItems(lines);
    if (window.lstIndex->ListCount() > 0)
        window.lstIndex->setListIndex(0);
    // Only the category list lacks Erase. Kinds with no erase request keep it enabled, but send
    // nothing.
    window.cmdDelete->setEnabled(kind != IndexKind::ItemCategories);
    return window;
}

QStringList numberedLines(int count, const std::function<std::string(int)>& nameOf)
{
    QStringList lines;
    lines.reserve(count);
    // Record n goes on line n - 1, which is why Ok and Erase send line + 1. Example: count 3 gives
    // three lines, and selecting index 2 sends 3.
    for (int n = 1; n <= count; ++n)
        lines << entryLine(n, nameOf(n));
    return lines;
}

} // namespace

void ShowIndexList(IndexKind kind, int count, const std::function<std::string(int)>& nameOf)
{
    ShowIndexLines(kind, numberedLines(count, nameOf), platform::forms::get<frmMainVelmora>());
}

void ShowIndexLines(IndexKind kind, const QStringList& lines, platform::Form& owner)
{
    frmIndex& window = indexWindow();
    window.showModeless(&owner);
    fillIndexList(kind, lines);
}

void ShowIndexListModal(IndexKind kind, int count, const std::function<std::string(int)>& nameOf, platform::Form& owner)
{
    // Filled before the modal show, so the list is complete when the window appears.
    fillIndexList(kind, numberedLines(count, nameOf)).showModal(&owner);
}

void ShowItemCategories()
{
    ItemCategoryMode = true;
    IndexListKind = IndexKind::ItemCategories;
    frmIndex& window = indexWindow();
    showOverGame(window);
    QStringList lines;
    // Captions carry no numbers: a line's index is the category number Ok passes to listCategory.
    for (const char* caption : kCategories)
        lines << QString::fromLatin1(caption);
    window.lstIndex->Clear();
    window.lstIndex->AddItems(lines);
    window.lstIndex->setListIndex(0);
    window.cmdDelete->setEnabled(false);
}

void ClearIndexModes()
{
    for (const KindRequests& k : kKinds)
        *k.flag = false;
    IndexListKind = IndexKind::None;
}

frmIndex::frmIndex()
{
    build::window(this, "frmIndex", QStringLiteral("Index"), 4440, 5280, platform::designFont("Arial", 11));
    lstIndex = build::listBox(this, "lstIndex", {120, 120, 4200, 4380});
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {120, 4680, 1320, 405});
    cmdDelete = build::button(this, "cmdDelete", QStringLiteral("Erase"), {1560, 4680, 1320, 405});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {3000, 4680, 1320, 405});
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdDelete->onClick = [this] { cmdDelete_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmIndex::Form_Load()
{
    cmdDelete->setEnabled(!ItemCategoryMode);
}

void frmIndex::listCategory(int category)
{
    QStringList lines;
    int position = 0;
    for (std::int32_t item = 1; item <= ItemCount; ++item) {
        if (!ItemCategorySelects(category, item))
            continue;
        // Filtered lines skip items, so each line's item number is kept here, with line p - 1
        // mapping to IndexItemNumbers[p]. Example: with armor items 4 and 9, Armor gives two
        // lines, IndexItemNumbers[1] = 4 and [2] = 9; Ok on the second line edits item 9.
        IndexItemNumbers[++position] = static_cast<std::int16_t>(item);
        lines << entryLine(item, Items[item].Name.padded());
    }
    lstIndex->Clear();
    lstIndex->AddItems(lines);
    // The same window turns from a category list into an item list: Ok now edits, and Erase opens
    // the delete dialog, but only for access above 4.
    ItemCategoryMode = false;
    ItemEditMode = true;
    IndexListKind = IndexKind::Items;
    if (lstIndex->ListCount() > 0)
        lstIndex->setListIndex(0);
    cmdDelete->setEnabled(GetPlayerAccess(MyIndex) > 4);
}

void frmIndex::cmdOk_Click()
{
    const int line = lstIndex->ListIndex();
    if (line < 0)
        return;
    if (IndexListKind == IndexKind::ItemCategories) {
        listCategory(line);
        return;
    }
    if (IndexListKind == IndexKind::WarpMaps) {
        // The list stays open, so one map after another can be visited.
        SendWarpToMap(IndexWarpMaps[line + 1]);
        return;
    }
    if (IndexListKind == IndexKind::ConvShops) {
        // The pick is applied only if the scripting window is still loaded; either way the pick
        // ends and the list closes.
        if (platform::forms::isLoaded<frmNPCScripting>())
            platform::forms::get<frmNPCScripting>().ApplyShopPick(line + 1);
        ConvShopPickActive = false;
        IndexListKind = IndexKind::None;
        platform::unloadForm(this);
        return;
    }
    const KindRequests* k = requestsOf(IndexListKind);
    if (!k || !k->edit)
        return;
    // Items look up their number; every other kind uses line + 1.
    const std::int32_t n = IndexListKind == IndexKind::Items ? IndexItemNumbers[line + 1] : line + 1;
    k->edit(n);
    platform::unloadForm(this);
}

void frmIndex::cmdDelete_Click()
{
    const int line = lstIndex->ListIndex();
    if (line < 0)
        return;
    const KindRequests* k = requestsOf(IndexListKind);
    if (!k || IndexListKind == IndexKind::ItemCategories)
        return;
    if (platform::MsgBox(
            QStringLiteral("This will clear the currently selected entry and can not be undone, are you sure?"),
            platform::MsgButtons::OkCancel, platform::MsgIcon::None,
            QStringLiteral("Velmora")) != platform::MsgResult::Ok)
        return;
    if (IndexListKind == IndexKind::Items) {
        // Items are not erased here: the delete-item dialog asks where to delete from, and the
        // index closes.
        ShowDeleteItemDialog(IndexItemNumbers[line + 1]);
        ItemEditMode = false;
        IndexListKind = IndexKind::None;
        platform::unloadForm(this);
        return;
    }
    if (!k->erase)
        return;
    // Erased by number and its line blanked; the list stays open for further erasures.
    k->erase(line + 1);
    lstIndex->setList(line, QString());
}

void frmIndex::cmdCancel_Click()
{
    // A pending conversation shop pick is cancelled in the scripting window before every mode flag
    // is cleared.
    if (ConvShopPickActive && platform::forms::isLoaded<frmNPCScripting>())
        platform::forms::get<frmNPCScripting>().CancelShopPick();
    ClearIndexModes();
    platform::unloadForm(this);
}

} // namespace velmora
