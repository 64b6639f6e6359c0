/*
 * Builds the resource-tile dialog, keeps its item search aimed at the bar last touched, normalises
 * the chance boxes and moves parameters between the controls, the EditorResource* globals and a
 * stored tile. The constructor lays out the use item, message and delay on the left and five Give
 * Item frames on the right; each frame's handlers receive its 1-based number k. Form_Load resets
 * the bars and chances. OK validates the input and copies it into the globals, which painting
 * writes into the tile and its resource record. LoadResourceAttribute fills the controls from such
 * a tile.
 */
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
namespace build = platform::build;

namespace {
// Help text shown word-wrapped in the Information frame; it is display only.
const char* const kInformation =
    "Select which item the player must use on the tile to retrieve the items to the right. When used, the player "
    "will see the message you type in the upper text box (ex: You swing the pickaxe at the rockface.). The chance "
    "box for each give item indicates the odds that the player will gain that item. Unlike NPC item drops, it is "
    "possible to gain more than 1 item at a time here.";
} // namespace

frmMapResource::frmMapResource()
{
    build::window(this, "frmMapResource", QStringLiteral("Map Resource"), platform::toTwips(656),
                  platform::toTwips(470));
    // Left column: the search, the use item, the message, the delay and the information.
    search.build(this, px(12, 12, 300, 22));
    // The search asks for its target on each use, so it always follows the current SearchTarget.
    search.target = [this] { return GetSearchTargetValue(); };
    build::label(this, "lblUseCaption", QStringLiteral("Use item:"), px(12, 44, 70, 16));
    build::label(this, "lblUseNumCaption", QStringLiteral("Num"), px(12, 65, 30, 16));
    // A maximum of 1 is only the starting range; Form_Load raises it to 2000.
    scrlUseNum =
        build::scrollBar(this, "scrlUseNum", px(44, 64, 220, 17), {.min = 0, .max = 1, .value = 1, .largeStep = 10});
    lblUseNum = build::label(this, "lblUseNum", QStringLiteral("0"), px(270, 65, 42, 16));
    lblUseItemName = build::label(this, "lblUseItemName", QString(), px(44, 85, 268, 16));
    build::label(this, "lblMessageCaption", QStringLiteral("Message to player on use:"), px(12, 110, 200, 16));
    txtMessage = build::textArea(this, "txtMessage", px(12, 128, 300, 70), {.maxLength = kMessageLength});
    build::label(this, "lblDelayCaption", QStringLiteral("Delay"), px(12, 211, 40, 16));
    // The delay runs from 5 to 60 seconds, which fits the 8-bit global OK stores it in.
    scrlDelay =
        build::scrollBar(this, "scrlDelay", px(54, 210, 150, 17), {.min = 5, .max = 60, .value = 5, .largeStep = 10});
    txtDelay = build::label(this, "txtDelay", QStringLiteral("0"), px(210, 211, 30, 16));
    build::label(this, "lblSecondsCaption", QStringLiteral("(seconds)"), px(242, 211, 70, 16));
    platform::Frame* info = build::frame(this, "fraInformation", QStringLiteral("Information"), px(12, 236, 300, 188));
    QLabel* infoText = build::label(info, "lblInformation", QString::fromLatin1(kInformation), px(8, 20, 284, 162));
    infoText->setWordWrap(true);
    infoText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Right column: the five give items.
    for (int k = 1; k <= kGiveItems; ++k) {
        // Give Item k lives at give[k - 1]; control names and handlers use k itself.
        GiveItem& g = give[std::size_t(k - 1)];
        // The frames stack 84 pixels apart: Give Item 1 at top 8, Give Item 5 at 8 + 4 × 84 = 344.
        const int top = 8 + (k - 1) * 84;
        g.frame =
            build::frame(this, {"fraGiveItem", k - 1}, QStringLiteral("Give Item %1").arg(k), px(324, top, 320, 80));
        g.chkItem = build::checkBox(g.frame, {"chkItem", k - 1}, QStringLiteral("enable"), px(8, 18, 70, 18));
        build::label(g.frame, "lblNumCaption", QStringLiteral("Num"), px(80, 19, 30, 16));
        g.scrlNum = build::scrollBar(g.frame, {"scrlNum", k - 1}, px(112, 18, 156, 17),
                                     {.min = 0, .max = 0, .value = 0, .largeStep = 10});
        g.lblNum = build::label(g.frame, {"lblNum", k - 1}, QStringLiteral("0"), px(274, 19, 38, 16));
        g.lblItemName = build::label(g.frame, {"lblItemName", k - 1}, QString(), px(80, 37, 232, 16));
        g.value.lblTxtValue = build::label(g.frame, {"lblTxtVal", k - 1}, QStringLiteral("Value"), px(8, 57, 36, 16));
        g.value.scrlValue = build::scrollBar(g.frame, {"scrlValue", k - 1}, px(46, 56, 84, 17),
                                             {.min = 1, .max = 32767, .value = 1, .largeStep = 10});
        g.value.lblValue = build::label(g.frame, {"lblValue", k - 1}, QStringLiteral("0"), px(134, 57, 36, 16));
        g.lblDropChance =
            build::label(g.frame, {"lblDropChance", k - 1}, QStringLiteral("Chance 1 out of"), px(172, 57, 96, 16));
        g.txtChance = build::textBox(g.frame, {"txtChance", k - 1}, px(270, 54, 42, 22));
        // A give item's chance, number and value stay disabled until its checkbox is ticked (see
        // chkItem_Click).
        g.txtChance->setEnabled(false);
        g.scrlNum->setEnabled(false);
        g.value.scrlValue->setEnabled(false);
        // k is captured by value, so each frame's handlers act on their own give item.
        g.chkItem->onClick = [this, k] { chkItem_Click(k); };
        build::showValueIn(g.lblNum, g.scrlNum);
        build::showValueIn(g.value.lblValue, g.value.scrlValue);
        g.scrlNum->onChange = [this, k] { scrlNum_Change(k); };
        g.value.scrlValue->onChange = [this, k] { scrlValue_Change(k); };
        g.txtChance->onChange = [this, k] { txtChance_Change(k); };
    }

    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(324, 434, 154, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(490, 434, 154, 24));
    build::showValueIn(lblUseNum, scrlUseNum);
    build::showValueIn(txtDelay, scrlDelay);
    scrlUseNum->onChange = [this] { scrlUseNum_Change(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapResource::Form_Load()
{
    scrlUseNum->setMaximum(2000);
    // The name labels show their bars' items from the start.
    scrlUseNum_Change();
    for (int k = 1; k <= kGiveItems; ++k) {
        GiveItem& g = give[std::size_t(k - 1)];
        g.scrlNum->setMaximum(2000);
        g.scrlNum->setValue(0);
        // Called directly so that every frame hides its value controls even when the bar was
        // already at 0.
        scrlNum_Change(k); // item 0: no name, no value controls
        // Each chance box starts at "1", meaning 1 out of 1.
        g.txtChance->setText(QStringLiteral("1"));
    }
    // The loop above left SearchTarget at 5 through scrlNum_Change, so the search is pointed back
    // at the use item.
    SearchTarget = 0;
}

platform::ScrollBar* frmMapResource::GetSearchTargetValue() const
{
    // Values 1..5 select give item k's bar; 0, or any other value, falls back to the use-item bar.
    if (SearchTarget >= 1 && SearchTarget <= kGiveItems)
        return give[std::size_t(SearchTarget - 1)].scrlNum;
    return scrlUseNum;
}

void frmMapResource::scrlUseNum_Change()
{
    // Moving the use bar points the search back at the use item.
    SearchTarget = 0;
    const int item = scrlUseNum->value();
    // Item 0 has no name and is shown as invalid; OK refuses it.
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
    // Moving a give bar aims the search at that give item.
    SearchTarget = static_cast<std::uint8_t>(k);
    GiveItem& g = give[std::size_t(k - 1)];
    const int item = g.scrlNum->value();
    // Number 0 means no item: the name is cleared and the value controls are hidden.
    if (item < 1) {
        g.lblItemName->clear();
        g.value.setVisible(false);
        return;
    }
    g.lblItemName->setText(TileDialogItemName(item));
    // Otherwise the item's name is shown, and applyItemRule sets up the value controls for that
    // item.
    g.value.applyItemRule(item);
}

void frmMapResource::scrlValue_Change(int k)
{
    // The search follows the give item whose value was touched.
    SearchTarget = static_cast<std::uint8_t>(k);
}

void frmMapResource::txtChance_Change(int k)
{
    platform::TextBox* box = give[std::size_t(k - 1)].txtChance;
    // The box text is converted back to the byte encoding and read as a number by numericValue.
    double chance = platform::numericValue(platform::fromUnicode(box->Text()));
    // A chance that rounds below 1 would store 0 for an enabled give item: it becomes 1.
    if (!(platform::roundHalfEven(chance) >= 1))
        chance = 1;
    // Capped at the int32 maximum, so "99999999999" becomes 2147483647, which OK can read back
    // with LenientInt32.
    chance = std::min<double>(chance, std::numeric_limits<std::int32_t>::max());
    const QString text = QString::fromStdString(platform::formatNumber(chance));
    // The box is rewritten only when its text differs (for example "0" becomes "1", while "7" is
    // left as it is). If setText raises onChange, the second call finds the text already
    // normalised and stops.
    if (box->Text() != text)
        box->setText(text);
}

void frmMapResource::cmdOk_Click()
{
    // With no use item, the warning is shown, the dialog stays open and nothing is stored.
    if (scrlUseNum->value() == 0) {
        TileDialogWarning(QStringLiteral("You must select an item to be used!"));
        return;
    }
    const std::string message = trimmedText(txtMessage->Text());
    // A message made only of blanks trims to empty and is refused as well.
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
        // These arrays use indices 1..5, like the tile's resource record. An unticked give item
        // stores 0 for item, value and chance, which LoadResourceAttribute then reads as disabled.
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
    // Returns without touching the dialog unless (x, y) passes loadableTile as a resource tile.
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
        // A disabled give item shows the same defaults as Form_Load: value 1 and chance "1".
        g.value.scrlValue->setValue(on ? r.GiveValue[k] : 1);
        g.txtChance->setText(on ? QString::number(r.GiveChance[k]) : QStringLiteral("1"));
    }
    finishAttributeLoad(&dialog, EditorAttribute::Resource);
}

} // namespace velmora
