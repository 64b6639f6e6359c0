/*
 * Runs the drop-amount dialog. Form_Load picks the slot, remembers the item in it and shows its
 * name and the counter. The step buttons and refreshAmount keep DropCount within 1 and the amount
 * held, which is read again from the slot each time. The typed mode swaps the step buttons for the
 * text box and "All". cmdOk_Click checks that the slot still holds the remembered item, then sends
 * either the counter or the typed amount, clears the inventory selection and closes.
 */
#include "client/ui/game/frmDrop.h"

#include "client/net/modPlayRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modItemTexts.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <tuple>

namespace velmora {

namespace {

namespace build = platform::build;
using platform::RectTw;

// The dialog's design is in pixels.
constexpr int kWidth = 264;
constexpr int kHeight = 204;

// The game window is fetched through forms::get each time it is needed, not stored.
frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

} // namespace

frmDrop::frmDrop()
{
    // The pixel design is converted to twips, so 264 by 204 pixels become 3960 by 3060 twips at 15
    // to the pixel.
    build::window(this, "frmDrop", QStringLiteral("Velmora (Drop Item)"), platform::toTwips(kWidth),
                  platform::toTwips(kHeight), platform::designFont("Arial", 11));

    // The item's name comes from the server: the labels show plain text.
    build::label(this, "lblItemCaption", QStringLiteral("Item"), RectTw::fromPixels(12, 12, 56, 16));
    lblName = build::label(this, "lblName", {}, RectTw::fromPixels(72, 12, 180, 16));
    build::label(this, "lblAmmountCaption", QStringLiteral("Ammount"), RectTw::fromPixels(12, 32, 56, 16));
    lblAmmount = build::label(this, "lblAmmount", QStringLiteral("1"), RectTw::fromPixels(72, 32, 180, 16));

    optDropInc = build::option(this, "optDropInc", QStringLiteral("Counter"), RectTw::fromPixels(12, 56, 110, 18));
    // Counter mode is on from the start, matching the enabled step buttons and the disabled text
    // box.
    optDropInc->setValue(true);
    optDropCust =
        build::option(this, "optDropCust", QStringLiteral("Type amount"), RectTw::fromPixels(132, 56, 120, 18));

    const std::tuple<platform::CommandButton**, const char*, const char*, int, int, std::int32_t> steps[] = {
        {&cmdPlus1, "cmdPlus1", "+1", 12, 80, 1},
        {&cmdPlus10, "cmdPlus10", "+10", 74, 80, 10},
        {&cmdPlus100, "cmdPlus100", "+100", 136, 80, 100},
        {&cmdPlus1000, "cmdPlus1000", "+1000", 198, 80, 1000},
        {&cmdMinus1, "cmdMinus1", "-1", 12, 106, -1},
        {&cmdMinus10, "cmdMinus10", "-10", 74, 106, -10},
        {&cmdMinus100, "cmdMinus100", "-100", 136, 106, -100},
        {&cmdMinus1000, "cmdMinus1000", "-1000", 198, 106, -1000},
    };
    for (const auto& [target, name, caption, x, y, step] : steps) {
        *target = build::button(this, name, QString::fromLatin1(caption), RectTw::fromPixels(x, y, 54, 22));
        (*target)->onClick = [this, step = step] { cmdStep_Click(step); };
    }

    txtGoldDrop = build::textBox(this, "txtGoldDrop", RectTw::fromPixels(12, 138, 178, 22),
                                 {.maxLength = 10, .text = QStringLiteral("0")});
    txtGoldDrop->setEnabled(false);
    // Enabled until a mode is picked.
    cmdMaxVal = build::button(this, "cmdMaxVal", QStringLiteral("All"), RectTw::fromPixels(198, 138, 54, 22));
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), RectTw::fromPixels(62, 170, 66, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), RectTw::fromPixels(136, 170, 66, 24));

    optDropInc->onClick = [this] { optDropInc_Click(); };
    optDropCust->onClick = [this] { optDropCust_Click(); };
    cmdMaxVal->onClick = [this] { cmdMaxVal_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmDrop::Form_Load()
{
    DropCount = 1;
    // A nonzero InvStyle reads the list view, and the +1 turns its zero-based ListIndex into the
    // slot number; otherwise SelectedInvSlot is used as it stands.
    slot_ = InvStyle != 0 ? game().lstInv->ListIndex() + 1 : SelectedInvSlot;
    // The item is remembered so that Ok can tell whether the slot changed while the dialog was
    // open.
    item_ = GetPlayerInvItem(MyIndex, slot_);
    lblName->setText(platform::toUnicode(Items[item_].Name.trimmed()));
    refreshAmount();
}

void frmDrop::Form_QueryUnload(int& /*cancel*/, int unloadMode)
{
    // The close box is a Cancel: nothing was sent, so no answer will enable the drop labels.
    if (unloadMode == platform::UnloadByUser)
        EnableDropLabels();
}

std::int32_t frmDrop::held() const
{
    return GetPlayerInvValue(MyIndex, slot_);
}

void frmDrop::refreshAmount()
{
    const std::int32_t amount = held();
    // Example: with 7 held and DropCount 10, the count falls to 7. With nothing held, the first
    // test leaves 0 and the second lifts it to 1, so the label reads "1/0".
    if (DropCount > amount)
        DropCount = amount;
    if (DropCount < 1)
        DropCount = 1;
    lblAmmount->setText(QString::number(DropCount) + QLatin1Char('/') + QString::number(amount));
}

void frmDrop::cmdStep_Click(std::int32_t step)
{
    // Stepped in 64 bits, so a counter near the largest amount cannot wrap round before it is pulled back.
    std::int64_t count = std::int64_t(DropCount) + step;
    const std::int32_t amount = held();
    // Example: DropCount 5 with 40 held and a +100 step gives 105, cut to 40; a -1000 step from 40
    // gives -960, lifted to 1.
    if (count > amount)
        count = amount;
    if (count < 1)
        count = 1;
    DropCount = static_cast<std::int32_t>(count);
    // refreshAmount applies the same bounds again and redraws the label.
    refreshAmount();
}

std::array<platform::CommandButton*, 8> frmDrop::counterButtons() const
{
    return {cmdPlus1, cmdMinus1, cmdPlus10, cmdMinus10, cmdPlus100, cmdMinus100, cmdPlus1000, cmdMinus1000};
}

void frmDrop::setCounterMode(bool counter)
{
    // Only one input route is live at a time: the text box and All for a typed amount, or the
    // eight step buttons for the counter.
    txtGoldDrop->setEnabled(!counter);
    cmdMaxVal->setEnabled(!counter);
    for (platform::CommandButton* b : counterButtons())
        b->setEnabled(counter);
}

void frmDrop::optDropCust_Click()
{
    setCounterMode(false);
}

void frmDrop::optDropInc_Click()
{
    setCounterMode(true);
}

void frmDrop::cmdMaxVal_Click()
{
    txtGoldDrop->setText(QString::number(held()));
}

void frmDrop::cmdOk_Click()
{
    if (GetPlayerInvItem(MyIndex, slot_) != item_) {
        // The item left the slot while the dialog was open: nothing to drop from it.
        EnableDropLabels();
        platform::unloadForm(this);
        return;
    }
    if (optDropCust->Value()) {
        // The text is turned back into bytes and read as a number; it stays a double until it has
        // been bounded.
        const double n = platform::numericValue(platform::fromUnicode(txtGoldDrop->Text()));
        // An out-of-range number keeps the dialog open after the message, so the player can
        // correct it; the upper bound also keeps the later cast within 32 bits.
        if (n < 1 || n > kMaxTypedAmount) {
            platform::MsgBox(QStringLiteral("Invalid gold ammount!"), platform::MsgButtons::OkOnly,
                             platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
            return;
        }
        // Rounded half to even, so 2.5 becomes 2 and 3.5 becomes 4, and then capped at the amount
        // held now.
        auto amount = static_cast<std::int32_t>(platform::roundHalfEven(n));
        if (amount > held())
            amount = held();
        SendDropItem(slot_, amount);
    } else {
        refreshAmount(); // the amount held may have shrunk meanwhile
        SendDropItem(slot_, DropCount);
    }
    auto& g = game();
    // Once the drop is sent, the inventory picture is cleared and the selection is reset to 0
    // before the item labels are refreshed.
    g.picInvShow->Cls();
    SelectedInvSlot = 0;
    RefreshInventoryItemLabels();
    platform::unloadForm(this);
}

void frmDrop::cmdCancel_Click()
{
    EnableDropLabels();
    platform::unloadForm(this);
}

void EnableDropLabels()
{
    auto& g = game();
    g.lblDropItem->setEnabled(true);
    g.lblDropItem2->setEnabled(true);
}

void ShowDropDialog()
{
    auto& dialog = platform::forms::get<frmDrop>();
    // Centred before it is shown, so the dialog appears in place over the game window.
    dialog.centreOver(game());
    dialog.showModal(&game());
}

} // namespace velmora
