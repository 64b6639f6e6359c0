#include "client/editors/map/frmMapHealth.h"

#include "client/editors/map/MapEditorState.h"
#include "client/records/MapRecords.h"

#include <QLabel>
#include <algorithm>
#include <array>

namespace velmora {

using namespace tiledialog;

namespace {
// Factors of the list positions 0..8; position 9 is "MAX".
constexpr std::array<std::int64_t, 9> kFactors{1, 2, 3, 4, 5, 10, 100, 1000, 10000};
} // namespace

frmMapHealth::frmMapHealth()
{
    setUpDialog(this, "frmMapHealth", "Map Heal/Damage", 330, 210);
    optHeal = option(this, "optHeal", "Heal", {12, 10, 80, 18});
    optDamage = option(this, "optDamage", "Damage", {100, 10, 90, 18});
    optHeal->setValue(true);
    label(this, "lblAmountCaption", QStringLiteral("Ammount of HP to change:"), {12, 36, 170, 16});
    lblVital = label(this, "lblVital", QStringLiteral("1"), {186, 36, 132, 16});
    label(this, "lblVitalCaption", QStringLiteral("Vital"), {12, 61, 36, 16});
    scrlVital = bar(this, "scrlVital", 1, 1, 1, 100, {50, 60, 170, 17});
    label(this, "lblTimes", QStringLiteral("x"), {226, 61, 10, 16});
    cmbMult = new platform::ComboBox(this);
    cmbMult->setObjectName(QStringLiteral("cmbMult"));
    cmbMult->setGeometry(240, 57, 78, 22);
    label(this, "lblWearCaption", QStringLiteral("Cancel effect if wearing:"), {12, 92, 200, 16});
    label(this, "lblItemCaption", QStringLiteral("Item"), {12, 117, 36, 16});
    scrlItem = bar(this, "scrlItem", 0, 0, 0, 10, {50, 116, 220, 17});
    lblItem = label(this, "lblItem", QStringLiteral("0"), {276, 117, 42, 16});
    lblItemName = label(this, "lblItemName", {}, {50, 138, 268, 16});
    cmdOk = button(this, "cmdOk", "Ok", {12, 174, 147, 24});
    cmdCancel = button(this, "cmdCancel", "Cancel", {171, 174, 147, 24});
    scrlVital->onChange = [this] { ShowAmount(); };
    cmbMult->onClick = [this] { ShowAmount(); };
    scrlItem->onChange = [this] { scrlItem_Change(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapHealth::Form_Load()
{
    scrlVital->setMaximum(32767);
    scrlItem->setMaximum(2000);
    cmbMult->Clear();
    for (const char* entry : {"1", "2", "3", "4", "5", "10", "100", "1000", "10000", "MAX"})
        cmbMult->AddItem(QString::fromLatin1(entry));
    cmbMult->setListIndex(0);
}

std::int32_t frmMapHealth::Amount() const
{
    const int position = std::max(cmbMult->ListIndex(), 0);
    if (position >= static_cast<int>(kFactors.size()))
        return kMaxAmount;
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
    lblItem->setText(QString::number(item));
    lblItemName->setText(item >= 1 ? TileDialogItemName(item) : QString());
}

void frmMapHealth::cmdOk_Click()
{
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
    if (EditorHealthItem > 0)
        dialog.scrlItem->setValue(std::min<std::int32_t>(EditorHealthItem, 2000));
    if (EditorHealthKind == TileKindDamage)
        dialog.optDamage->setValue(true);
    else
        dialog.optHeal->setValue(true);
    showModalOverEditor(&dialog);
}

} // namespace velmora
