#include "client/editors/map/frmMapResource.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/records/MapRecords.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"

#include <QLabel>
#include <algorithm>
#include <limits>

namespace velmora {

using namespace tiledialog;

namespace {
const char* const kInformation =
    "Select which item the player must use on the tile to retrieve the items to the right. When used, the player "
    "will see the message you type in the upper text box (ex: You swing the pickaxe at the rockface.). The chance "
    "box for each give item indicates the odds that the player will gain that item. Unlike NPC item drops, it is "
    "possible to gain more than 1 item at a time here.";
} // namespace

frmMapResource::frmMapResource()
{
    setUpDialog(this, "frmMapResource", "Map Resource", 656, 470);
    // Left column: the search, the use item, the message, the delay and the information.
    search.build(this, 12, 12, 300);
    search.target = [this] { return GetSearchTargetValue(); };
    label(this, "lblUseCaption", QStringLiteral("Use item:"), {12, 44, 70, 16});
    label(this, "lblUseNumCaption", QStringLiteral("Num"), {12, 65, 30, 16});
    scrlUseNum = bar(this, "scrlUseNum", 0, 1, 1, 10, {44, 64, 220, 17});
    lblUseNum = label(this, "lblUseNum", QStringLiteral("0"), {270, 65, 42, 16});
    lblUseItemName = label(this, "lblUseItemName", {}, {44, 85, 268, 16});
    label(this, "lblMessageCaption", QStringLiteral("Message to player on use:"), {12, 110, 200, 16});
    txtMessage = new platform::MultiLineTextBox(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(12, 128, 300, 70);
    txtMessage->setMaxLength(kMessageLength);
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label(this, "lblDelayCaption", QStringLiteral("Delay"), {12, 211, 40, 16});
    scrlDelay = bar(this, "scrlDelay", 5, 60, 5, 10, {54, 210, 150, 17});
    txtDelay = label(this, "txtDelay", QStringLiteral("0"), {210, 211, 30, 16});
    label(this, "lblSecondsCaption", QStringLiteral("(seconds)"), {242, 211, 70, 16});
    platform::Frame* info = frame(this, "fraInformation", QStringLiteral("Information"), {12, 236, 300, 188});
    QLabel* infoText = label(info, "lblInformation", QString::fromLatin1(kInformation), {8, 20, 284, 162});
    infoText->setWordWrap(true);
    infoText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Right column: the five give items.
    for (int k = 1; k <= kGiveItems; ++k) {
        GiveItem& g = give[std::size_t(k - 1)];
        const int top = 8 + (k - 1) * 84;
        g.frame = frame(this, "fraGiveItem", QStringLiteral("Give Item %1").arg(k), {324, top, 320, 80});
        g.chkItem = check(g.frame, "chkItem", "enable", {8, 18, 70, 18});
        label(g.frame, "lblNumCaption", QStringLiteral("Num"), {80, 19, 30, 16});
        g.scrlNum = bar(g.frame, "scrlNum", 0, 0, 0, 10, {112, 18, 156, 17});
        g.lblNum = label(g.frame, "lblNum", QStringLiteral("0"), {274, 19, 38, 16});
        g.lblItemName = label(g.frame, "lblItemName", {}, {80, 37, 232, 16});
        g.value.lblTxtValue = label(g.frame, "lblTxtVal", QStringLiteral("Value"), {8, 57, 36, 16});
        g.value.scrlValue = bar(g.frame, "scrlValue", 1, 32767, 1, 10, {46, 56, 84, 17});
        g.value.lblValue = label(g.frame, "lblValue", QStringLiteral("0"), {134, 57, 36, 16});
        g.lblDropChance = label(g.frame, "lblDropChance", QStringLiteral("Chance 1 out of"), {172, 57, 96, 16});
        g.txtChance = textBox(g.frame, "txtChance", {}, {270, 54, 42, 22});
        for (QWidget* c : std::initializer_list<QWidget*>{g.frame, g.chkItem, g.scrlNum, g.lblNum, g.lblItemName,
                                                          g.value.lblTxtValue, g.value.scrlValue, g.value.lblValue,
                                                          g.lblDropChance, g.txtChance})
            setIndex(c, k - 1);
        g.txtChance->setEnabled(false);
        g.scrlNum->setEnabled(false);
        g.value.scrlValue->setEnabled(false);
        g.chkItem->onClick = [this, k] { chkItem_Click(k); };
        g.scrlNum->onChange = [this, k] { scrlNum_Change(k); };
        g.value.scrlValue->onChange = [this, k] { scrlValue_Change(k); };
        g.txtChance->onChange = [this, k] { txtChance_Change(k); };
    }

    cmdOk = button(this, "cmdOk", "Ok", {324, 434, 154, 24});
    cmdCancel = button(this, "cmdCancel", "Cancel", {490, 434, 154, 24});
    scrlUseNum->onChange = [this] { scrlUseNum_Change(); };
    scrlDelay->onChange = [this] { txtDelay->setText(QString::number(scrlDelay->value())); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapResource::Form_Load()
{
    scrlUseNum->setMaximum(2000);
    // The number labels show their bars' values from the start.
    scrlUseNum_Change();
    txtDelay->setText(QString::number(scrlDelay->value()));
    for (int k = 1; k <= kGiveItems; ++k) {
        GiveItem& g = give[std::size_t(k - 1)];
        g.scrlNum->setMaximum(2000);
        g.scrlNum->setValue(0);
        scrlNum_Change(k); // item 0: no name, no value controls
        g.value.lblValue->setText(QString::number(g.value.scrlValue->value()));
        g.txtChance->setText(QStringLiteral("1"));
    }
    SearchTarget = 0;
}

platform::ScrollBar* frmMapResource::GetSearchTargetValue() const
{
    if (SearchTarget >= 1 && SearchTarget <= kGiveItems)
        return give[std::size_t(SearchTarget - 1)].scrlNum;
    return scrlUseNum;
}

void frmMapResource::scrlUseNum_Change()
{
    SearchTarget = 0;
    const int item = scrlUseNum->value();
    lblUseNum->setText(QString::number(item));
    lblUseItemName->setText(item < 1 ? QStringLiteral("none (invalid)") : TileDialogItemName(item));
}

void frmMapResource::chkItem_Click(int k)
{
    GiveItem& g = give[std::size_t(k - 1)];
    const bool on = g.chkItem->isChecked();
    g.txtChance->setEnabled(on);
    g.scrlNum->setEnabled(on);
    g.value.scrlValue->setEnabled(on);
}

void frmMapResource::scrlNum_Change(int k)
{
    SearchTarget = static_cast<std::uint8_t>(k);
    GiveItem& g = give[std::size_t(k - 1)];
    const int item = g.scrlNum->value();
    g.lblNum->setText(QString::number(item));
    if (item < 1) {
        g.lblItemName->clear();
        g.value.setVisible(false);
        return;
    }
    g.lblItemName->setText(TileDialogItemName(item));
    g.value.applyItemRule(item);
}

void frmMapResource::scrlValue_Change(int k)
{
    // The search follows the give item whose value was touched.
    SearchTarget = static_cast<std::uint8_t>(k);
    GiveItem& g = give[std::size_t(k - 1)];
    g.value.lblValue->setText(QString::number(g.value.scrlValue->value()));
}

void frmMapResource::txtChance_Change(int k)
{
    platform::TextBox* box = give[std::size_t(k - 1)].txtChance;
    double chance = platform::numericValue(platform::fromUnicode(box->Text()));
    // A chance that rounds below 1 would store 0 for an enabled give item: it becomes 1.
    if (!(platform::roundHalfEven(chance) >= 1))
        chance = 1;
    chance = std::min<double>(chance, std::numeric_limits<std::int32_t>::max());
    const QString text = QString::fromStdString(platform::formatNumber(chance));
    if (box->Text() != text)
        box->setText(text);
}

void frmMapResource::cmdOk_Click()
{
    if (scrlUseNum->value() == 0) {
        TileDialogWarning(QStringLiteral("You must select an item to be used!"));
        return;
    }
    const std::string message = trimmedText(txtMessage->Text());
    if (message.empty()) {
        TileDialogWarning(QStringLiteral("You must enter a display message!"));
        return;
    }
    EditorResourceTool = scrlUseNum->value();
    EditorResourceDelay = static_cast<std::uint8_t>(scrlDelay->value());
    EditorResourceMessage = message;
    for (int k = 1; k <= kGiveItems; ++k) {
        const GiveItem& g = give[std::size_t(k - 1)];
        const bool on = g.chkItem->isChecked();
        EditorResourceGiveItem[k] = on ? g.scrlNum->value() : 0;
        EditorResourceGiveValue[k] = on ? g.value.scrlValue->value() : 0;
        EditorResourceGiveChance[k] = on ? LenientInt32(g.txtChance->Text()) : 0;
    }
    platform::unloadForm(this);
}

void frmMapResource::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowMapResourceDialog()
{
    showOwnedBesideEditor(&platform::forms::get<frmMapResource>());
}

void LoadResourceAttribute(int x, int y)
{
    if (!loadableTile(x, y, TileKindResource))
        return;
    const TileRecord& t = CurrentMap.Tile(x, y);
    const TileResourceRecord& r = CurrentMapExtra.Resource(x, y);
    frmMapResource& dialog = platform::forms::get<frmMapResource>();
    dialog.scrlUseNum->setValue(t.Data1);
    dialog.txtMessage->setText(platform::toUnicode(platform::trimBlanks(CurrentMapExtra.TileText(x, y))));
    for (int k = 1; k <= frmMapResource::kGiveItems; ++k) {
        frmMapResource::GiveItem& g = dialog.give[std::size_t(k - 1)];
        // A stored give item was enabled when it has an item or a chance (a cleared one stores neither).
        const bool on = r.GiveItem[k] != 0 || r.GiveChance[k] != 0;
        g.chkItem->setChecked(on);
        g.scrlNum->setValue(on ? r.GiveItem[k] : 0);
        g.value.scrlValue->setValue(on ? r.GiveValue[k] : 1);
        g.txtChance->setText(on ? QString::number(r.GiveChance[k]) : QStringLiteral("1"));
    }
    finishAttributeLoad(&dialog, EditorAttribute::Resource);
}

} // namespace velmora
