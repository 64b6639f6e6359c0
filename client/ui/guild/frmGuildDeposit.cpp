/*
 * Builds and runs the guild bank amount dialog. open() takes the direction from
 * GuildBankDepositMode, then the slot and the item it holds, and resets the counter. slotItem and
 * held read the own inventory or the guild bank, depending on that direction. The step buttons and
 * RefreshAmount keep BankAmount between 1 and the held amount, while a typed amount is checked
 * only at Ok. cmdOk reads the slot again before it sends the store or take request, then unloads
 * the form.
 */
#include "client/ui/guild/frmGuildDeposit.h"

#include "client/net/modSocialRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/guild/GuildLooks.h"
#include "client/ui/guild/modGuild.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

frmGuildDeposit::frmGuildDeposit()
{
    namespace build = platform::build;
    build::window(this, "frmGuildDeposit", QStringLiteral("Velmora (Guild Bank Deposit/Withdrawl)"), 3960, 2820,
                  platform::designFont("Arial", 11));

    build::clickLabel(this, "Label1", QStringLiteral("Item"), {180, 180, 840, 240}, guild_look::captionLook());
    lblName = build::clickLabel(this, "lblName", QString(), {1080, 180, 2700, 240}, guild_look::captionLook());
    build::clickLabel(this, "Label2", QStringLiteral("Ammount"), {180, 480, 840, 240}, guild_look::captionLook());
    lblAmmount =
        build::clickLabel(this, "lblAmmount", QStringLiteral("1"), {1080, 480, 2700, 240}, guild_look::captionLook());
    optDropInc = build::option(this, "optDropInc", QStringLiteral("Counter"), {180, 810, 1650, 270});
    // Counter mode is the starting mode: the text box is disabled below and the step buttons stay
    // enabled, as optDropInc_Click leaves them.
    optDropInc->setValue(true);
    optDropCust = build::option(this, "optDropCust", QStringLiteral("Type amount"), {1980, 810, 1800, 270});

    const std::int32_t amounts[] = {1, 10, 100, 1000, -1, -10, -100, -1000};
    // Four buttons per row: i % 4 picks the column and i / 4 the row, so +1..+1000 sit above
    // -1..-1000. For example i = 5 (-10) lands at x = 1110, y = 1560 and is named cmdMinus10,
    // because the name drops the sign.
    for (int i = 0; i < 8; ++i) {
        const std::int32_t step = amounts[i];
        const QString caption = (step > 0 ? QStringLiteral("+") : QString()) + QString::number(step);
        const std::string name = (step > 0 ? "cmdPlus" : "cmdMinus") + std::to_string(step > 0 ? step : -step);
        steps[i] = build::button(this, name.c_str(), caption, {180 + 930 * (i % 4), 1170 + 390 * (i / 4), 870, 330});
        steps[i]->onClick = [this, step] { cmdStep_Click(step); };
    }
    txtGoldDrop =
        build::textBox(this, "txtGoldDrop", {180, 1980, 3600, 330}, {.maxLength = 10, .text = QStringLiteral("0")});
    txtGoldDrop->setEnabled(false);
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {930, 2400, 990, 360});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {2040, 2400, 990, 360});

    optDropInc->onClick = [this] { optDropInc_Click(); };
    optDropCust->onClick = [this] { optDropCust_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

std::int32_t frmGuildDeposit::slotItem() const
{
    return deposit_ ? GetPlayerInvItem(MyIndex, slot_) : GetGuildBankItem(slot_);
}

std::int32_t frmGuildDeposit::held() const
{
    // The amount in the slot, which is the counter's upper bound.
    return deposit_ ? GetPlayerInvValue(MyIndex, slot_) : GetGuildBankValue(slot_);
}

void frmGuildDeposit::open(std::int32_t slot)
{
    deposit_ = GuildBankDepositMode;
    slot_ = slot;
    item_ = slotItem();
    // Each opening starts at 1, whatever the last use left, and RefreshAmount then pulls it down
    // if it must.
    BankAmount = 1;
    // An item number that is not in Items shows a blank name.
    lblName->setText(Items.contains(item_) ? platform::toUnicode(Items[item_].Name.trimmed()) : QString());
    RefreshAmount();
}

void frmGuildDeposit::RefreshAmount()
{
    // The cap is applied before the floor, so a slot holding 0 gives 0 and is then lifted to 1,
    // and the label reads 1/0. A counter at 1000 with 250 held reads 250/250.
    const std::int32_t max = held();
    if (max < BankAmount)
        BankAmount = max;
    if (BankAmount < 1)
        BankAmount = 1;
    lblAmmount->setText(QString::number(BankAmount) + QLatin1Char('/') + QString::number(max));
}

void frmGuildDeposit::cmdStep_Click(std::int32_t step)
{
    // Added in 64 bits, so a counter near the largest amount cannot wrap round before it is pulled back.
    const std::int64_t sum = std::int64_t(BankAmount) + step;
    // The upper bound is never below 1, so the low bound of the clamp never passes the high one.
    // For example 995 + 10 with 1000 held gives 1000, and 5 - 100 gives 1.
    BankAmount = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 1, std::max(held(), 1)));
    RefreshAmount();
}

void frmGuildDeposit::optDropCust_Click()
{
    txtGoldDrop->setEnabled(true);
    for (platform::CommandButton* b : steps)
        b->setEnabled(false);
}

void frmGuildDeposit::optDropInc_Click()
{
    txtGoldDrop->setEnabled(false);
    for (platform::CommandButton* b : steps)
        b->setEnabled(true);
}

void frmGuildDeposit::cmdOk_Click()
{
    if (slotItem() != item_) {
        // The item left the slot while the dialog was open: nothing to move from it.
        platform::unloadForm(this);
        return;
    }
    if (optDropCust->Value()) {
        const double v = platform::numericValue(platform::fromUnicode(txtGoldDrop->Text()));
        // Values below 1 or above kMaxTypedAmount are refused, and the dialog stays open for
        // another try.
        if (v < 1 || v > kMaxTypedAmount) {
            platform::MsgBox(QStringLiteral("Invalid gold ammount!"), platform::MsgButtons::OkOnly,
                             platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
            return;
        }
        // Rounded half to even, so 2.5 becomes 2 and 3.5 becomes 4. Because v is at least 1, the
        // result is at least 1, and it is then capped at the held amount.
        BankAmount = static_cast<std::int32_t>(platform::roundHalfEven(v));
        if (BankAmount > held())
            BankAmount = held();
    }
    // The slot captured at open is sent, together with the amount worked out above.
    if (deposit_)
        SendGuildStoreItem(slot_, BankAmount);
    else
        SendGuildTakeItem(slot_, BankAmount);
    platform::unloadForm(this);
}

void frmGuildDeposit::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowGuildDepositDialog(std::int32_t slot, const QString& caption)
{
    auto& dialog = platform::forms::get<frmGuildDeposit>();
    // The caption is set before open() takes the slot, and showModal returns only once the dialog
    // has unloaded.
    dialog.setCaption(caption);
    dialog.open(slot);
    dialog.showModal();
}

} // namespace velmora
