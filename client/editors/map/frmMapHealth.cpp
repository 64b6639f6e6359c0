/*
 * Builds and runs the heal/damage tile dialog. The kind comes from two option buttons, and the
 * amount is a vital bar multiplied by a factor chosen in a drop-down. An item bar picks the item
 * that cancels the effect, with 0 meaning none. ShowAmount reruns whenever the bar or the factor
 * list changes, so the label tracks Amount(). cmdOk_Click writes the kind, Amount() and the item
 * into the editor globals. ShowMapHealthDialog presets the controls from those globals, so
 * reopening the dialog starts from the last stored choice.
 */
#include "client/editors/map/frmMapHealth.h"

#include "client/editors/map/MapEditorState.h"
#include "client/records/MapRecords.h"

#include <QLabel>
#include <algorithm>
#include <array>

namespace velmora {

using namespace tiledialog;
namespace build = platform::build;

namespace {
// Factors of the list positions 0..8; position 9 is "MAX".
constexpr std::array<std::int64_t, 9> kFactors{1, 2, 3, 4, 5, 10, 100, 1000, 10000};
} // namespace

frmMapHealth::frmMapHealth()
{
    build::window(this, "frmMapHealth", QStringLiteral("Map Heal/Damage"), platform::toTwips(330),
                  platform::toTwips(210));
    optHeal = build::option(this, "optHeal", QStringLiteral("Heal"), px(12, 10, 80, 18));
    optDamage = build::option(this, "optDamage", QStringLiteral("Damage"), px(100, 10, 90, 18));
    optHeal->setValue(true);
    build::label(this, "lblAmountCaption", QStringLiteral("Ammount of HP to change:"), px(12, 36, 170, 16));
    lblVital = build::label(this, "lblVital", QStringLiteral("1"), px(186, 36, 132, 16));
    build::label(this, "lblVitalCaption", QStringLiteral("Vital"), px(12, 61, 36, 16));
    scrlVital =
        build::scrollBar(this, "scrlVital", px(50, 60, 170, 17), {.min = 1, .max = 1, .value = 1, .largeStep = 100});
    build::label(this, "lblTimes", QStringLiteral("x"), px(226, 61, 10, 16));
    cmbMult = build::dropDown(this, "cmbMult", px(240, 57, 78, 22));
    build::label(this, "lblWearCaption", QStringLiteral("Cancel effect if wearing:"), px(12, 92, 200, 16));
    build::label(this, "lblItemCaption", QStringLiteral("Item"), px(12, 117, 36, 16));
    scrlItem =
        build::scrollBar(this, "scrlItem", px(50, 116, 220, 17), {.min = 0, .max = 0, .value = 0, .largeStep = 10});
    lblItem = build::label(this, "lblItem", QStringLiteral("0"), px(276, 117, 42, 16));
    lblItemName = build::label(this, "lblItemName", QString(), px(50, 138, 268, 16));
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(12, 174, 147, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(171, 174, 147, 24));
    scrlVital->onChange = [this] { ShowAmount(); };
    cmbMult->onClick = [this] { ShowAmount(); };
    build::showValueIn(lblItem, scrlItem);
    scrlItem->onChange = [this] { scrlItem_Change(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapHealth::Form_Load()
{
    scrlVital->setMaximum(32767);
    scrlItem->setMaximum(2000);
    // The list is cleared first so that a repeated load does not add the ten entries again.
    // Positions 0..8 match kFactors one for one, and position 9 is MAX.
    cmbMult->Clear();
    for (const char* entry : {"1", "2", "3", "4", "5", "10", "100", "1000", "10000", "MAX"})
        cmbMult->AddItem(QString::fromLatin1(entry));
    cmbMult->setListIndex(0);
}

std::int32_t frmMapHealth::Amount() const
{
    // A list index of -1, meaning nothing is chosen, is treated as position 0, which has factor 1.
    const int position = std::max(cmbMult->ListIndex(), 0);
    if (position >= static_cast<int>(kFactors.size()))
        return kMaxAmount;
    // Example: bar 250 at position 6 (factor 100) gives 25000. The product is formed in 64 bits
    // and capped at kMaxAmount before it is narrowed to 32 bits.
    const std::int64_t product = std::int64_t(scrlVital->value()) * kFactors[std::size_t(position)];
    return static_cast<std::int32_t>(std::min<std::int64_t>(product, kMaxAmount));
}

void frmMapHealth::ShowAmount()
{
    lblVital->setText(QString::number(Amount()));
}

void frmMapHealth::scrlItem_Change()
{
    const int item = scrlItem->value();
    // Item 0 means no cancelling item, so the name label is emptied instead of looking up item 0.
    lblItemName->setText(item >= 1 ? TileDialogItemName(item) : QString());
}

void frmMapHealth::cmdOk_Click()
{
    // Damage is stored only when its option is checked; in every other case the tile counts as
    // heal.
    EditorHealthKind = optDamage->Value() ? TileKindDamage : TileKindHeal;
    EditorHealthValue = Amount();
    EditorHealthItem = scrlItem->value();
    platform::unloadForm(this);
}

void frmMapHealth::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowMapHealthDialog()
{
    frmMapHealth& dialog = platform::forms::get<frmMapHealth>();
    // The bar holds at most 32767; a larger remembered amount puts it at its end.
    if (EditorHealthValue > 0)
        dialog.scrlVital->setValue(std::min<std::int32_t>(EditorHealthValue, 32767));
    // As with the amount, a remembered item above 2000 puts the bar at its end. An item of 0
    // leaves the bar where it is.
    if (EditorHealthItem > 0)
        dialog.scrlItem->setValue(std::min<std::int32_t>(EditorHealthItem, 2000));
    if (EditorHealthKind == TileKindDamage)
        dialog.optDamage->setValue(true);
    else
        dialog.optHeal->setValue(true);
    showModalOverEditor(&dialog);
}

} // namespace velmora
