#include "client/editors/content/frmShopEditor.h"

#include "client/editors/content/frmIndex.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <optional>

namespace velmora {

namespace build = platform::build;

namespace {

// The client area size in twips. The window height adds the menu bar's height on top of it.
constexpr int kClientWidthTw = 9000;
constexpr int kClientHeightTw = 7140;
// The runs of blanks are gaps into which buildTradeControls places the two level boxes.
const QString kBetween = QStringLiteral("Between level                  and                   (0 for infinite)");

frmShopEditor& editor()
{
    return platform::forms::get<frmShopEditor>();
}

std::string textOf(const platform::TextBox* box)
{
    return platform::fromUnicode(box->Text());
}

// "2 Gold (#5), 1 Sword (#9)"; "*nothing*" without items.
QString itemList(const FixedTable<std::int32_t, 1, 3>& items, const FixedTable<std::int32_t, 1, 3>& values)
{
    QStringList parts;
    for (int k = 1; k <= 3; ++k) {
        if (items[k] > 0)
            parts << QStringLiteral("%1 %2 (#%3)")
                         .arg(values[k])
                         .arg(platform::toUnicode(Items[items[k]].Name.trimmed()))
                         .arg(items[k]);
    }
    return parts.isEmpty() ? QStringLiteral("*nothing*") : parts.join(QStringLiteral(", "));
}

// A whole number from a box: the number its text starts with, rounded half to even, when it lies in lo..hi.
std::optional<std::int32_t> boxNumber(const platform::TextBox* box, double lo, double hi)
{
    // The negated test also refuses a NaN, which compares false with both bounds. Example: "12.5"
    // rounds to 12 and "13.5" to 14 before the range check.
    const double value = platform::roundHalfEven(platform::numericValue(textOf(box)));
    if (!(value >= lo && value <= hi))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Whether the text starts (after blanks) with a number: a sign is allowed, then a digit or a point and a digit.
bool startsWithNumber(const std::string& text)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return false;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    const auto digit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    return digit(i) || (i < text.size() && text[i] == '.' && digit(i + 1));
}

void fillItemChoices(platform::ComboBox* list, const QStringList& lines)
{
    list->Clear();
    list->AddItems(lines);
    // Row 0 of every choice list is "None", so each combo starts on no item.
    list->setListIndex(0);
}

} // namespace

// Example: slot 3 paid (PayKind 1), getting 1 of item 9, MinLevel 10 and MaxPlayerLevel 0 gives
// "3: $<price> for 1 <item 9 name> (#9) (Level > 10)". A slot with no give items, no get items and
// PayKind other than 1 gives "Empty Trade Slot".
QString ShopTradeLine(int slot, const ShopTradeSlot& t)
{
    bool gives = false, gets = false;
    for (int k = 1; k <= 3; ++k) {
        gives = gives || t.GiveItem[k] > 0;
        gets = gets || t.GetItem[k] > 0;
    }
    if (!gives && t.PayKind != 1 && !gets)
        return QStringLiteral("Empty Trade Slot");
    // Any non-zero PayKind shows the price, while the empty test above counts only PayKind 1 as a
    // payment.
    const QString pay = t.PayKind != 0 ? QStringLiteral("$") + QString::fromStdString(platform::formatNumber(t.Price))
                                       : itemList(t.GiveItem, t.GiveValue);
    QString levels;
    // A level of 0 means no limit on that side. Example: MinLevel 0 and MaxPlayerLevel 20 gives "
    // (Level < 20)".
    if (t.MinLevel == 0 && t.MaxPlayerLevel == 0)
        levels = QStringLiteral(" (Any Level)");
    else if (t.MinLevel == 0)
        levels = QStringLiteral(" (Level < %1)").arg(t.MaxPlayerLevel);
    else if (t.MaxPlayerLevel == 0)
        levels = QStringLiteral(" (Level > %1)").arg(t.MinLevel);
    else
        levels = QStringLiteral(" (Level %1 - %2)").arg(t.MinLevel).arg(t.MaxPlayerLevel);
    return QString::number(slot) + QStringLiteral(": ") + pay + QStringLiteral(" for ") +
           itemList(t.GetItem, t.GetValue) + levels;
}

frmShopEditor::frmShopEditor()
{
    setObjectName(QStringLiteral("frmShopEditor"));
    setCaption(QStringLiteral("Shop Editor"));
    setFont(platform::designFont("Arial", 11));
    // The controls are placed in the menu bar's client area, below the menu.
    menu = new platform::MenuBar(this);
    mnuListMaps = &menu->addItem(QStringLiteral("mnuListMaps"), QStringLiteral("List Maps"));
    mnuListMaps->onClick = [this] { mnuListMaps_Click(); };
    QWidget* area = menu->clientArea();
    setFixedSize(platform::tw(kClientWidthTw), platform::tw(kClientHeightTw) + menu->sizeHint().height());

    build::label(area, "lblName", QStringLiteral("Name"), {120, 135, 840, 255});
    txtName = build::textBox(area, "txtName", {1080, 90, 3000, 285}, {.maxLength = 20});
    build::label(area, "lblJoinSay", QStringLiteral("Join Say"), {120, 510, 960, 255});
    txtJoinSay = build::textBox(area, "txtJoinSay", {1080, 465, 7800, 285}, {.maxLength = 255});
    build::label(area, "lblLeaveSay", QStringLiteral("Leave Say"), {120, 885, 960, 255});
    txtLeaveSay = build::textBox(area, "txtLeaveSay", {1080, 840, 7800, 285}, {.maxLength = 255});
    chkFixesItems = build::checkBox(area, "chkFixesItems", QStringLiteral("Fixes Items"), {120, 1260, 1800, 285});
    lstTradeItem = build::listBox(area, "lstTradeItem", {120, 1620, 8760, 1590});
    buildTradeControls(area);
    cmdOk = build::button(area, "cmdOk", QStringLiteral("Ok"), {2400, 6600, 1800, 405});
    cmdCancel = build::button(area, "cmdCancel", QStringLiteral("Cancel"), {4800, 6600, 1800, 405});

    lstTradeItem->onClick = [this] { lstTradeItem_Click(); };
    cmdUpdate->onClick = [this] { cmdUpdate_Click(); };
    cmdOk->onClick = [] { SaveShopFromEditor(); };
    cmdCancel->onClick = [] { CloseShopEditor(); };
}

void frmShopEditor::buildTradeControls(QWidget* area)
{
    build::label(area, "lblItemGive", QStringLiteral("Item Give"), {120, 3300, 2700, 255});
    build::label(area, "lblGiveValue", QStringLiteral("Value"), {2880, 3300, 1080, 255});
    build::label(area, "lblItemGet", QStringLiteral("Item Get"), {4080, 3300, 2700, 255});
    build::label(area, "lblGetValue", QStringLiteral("Value"), {6840, 3300, 1080, 255});
    for (int k = 0; k < 3; ++k) {
        // The three item rows sit at 3600, 4020 and 4440 twips.
        const int top = 3600 + 420 * k;
        const auto at = std::size_t(k);
        cmbItemGive[at] = build::dropDown(area, {"cmbItemGive", k}, {120, top, 2700, 330});
        txtItemGiveValue[at] = build::textBox(area, {"txtItemGiveValue", k}, {2880, top, 1080, 330});
        cmbItemGet[at] = build::dropDown(area, {"cmbItemGet", k}, {4080, top, 2700, 330});
        txtItemGetValue[at] = build::textBox(area, {"txtItemGetValue", k}, {6840, top, 1080, 330});
        // Amounts start at 1, the lowest give amount cmdUpdate accepts.
        txtItemGiveValue[at]->setText(QStringLiteral("1"));
        txtItemGetValue[at]->setText(QStringLiteral("1"));
    }

    Frame1 = build::frame(area, "Frame1", QStringLiteral("Level Requirement"), {120, 4920, 6480, 720});
    lblBetween = build::label(Frame1, "lblBetween", kBetween, {120, 345, 6300, 255});
    // The two boxes sit in the label's gaps, wherever the font puts them.
    const QFontMetrics metrics(lblBetween->font());
    const int leftPx = platform::tw(120);
    const int firstGap = metrics.horizontalAdvance(QStringLiteral("Between level "));
    const int secondGap = metrics.horizontalAdvance(QStringLiteral("Between level                  and "));
    const int gapWidth = metrics.horizontalAdvance(QStringLiteral("                ")); // inside the blanks
    const int gapWidthTw = platform::toTwips(gapWidth);
    txtLeastLevel =
        build::textBox(Frame1, "txtLeastLevel", {platform::toTwips(leftPx + firstGap), 300, gapWidthTw, 330});
    txtMostLevel =
        build::textBox(Frame1, "txtMostLevel", {platform::toTwips(leftPx + secondGap), 300, gapWidthTw, 330});
    txtLeastLevel->setText(QStringLiteral("0"));
    txtMostLevel->setText(QStringLiteral("0"));

    optGiveType[0] = build::option(area, {"optGiveType", 0}, QStringLiteral("In Game"), {6720, 4980, 2160, 285});
    optGiveType[1] = build::option(area, {"optGiveType", 1}, QStringLiteral("Paypal $"), {6720, 5310, 2160, 285});
    for (int i = 0; i < 2; ++i)
        optGiveType[std::size_t(i)]->onClick = [this, i] { optGiveType_Click(i); };
    cmdUpdate = build::button(area, "cmdUpdate", QStringLiteral("Update "), {7320, 5880, 1560, 405});

    frmPaypal = build::frame(area, "frmPaypal", QString(), {120, 5760, 7080, 690});
    build::label(frmPaypal, "lblPaypal", QStringLiteral("Direct to website and allow purchase through paypal"),
                 {120, 300, 4680, 255});
    build::label(frmPaypal, "lblFor", QStringLiteral("for: $"), {4860, 300, 660, 255});
    txtPaypalValue = build::textBox(frmPaypal, "txtPaypalValue", {5520, 255, 1320, 330});
    txtPaypalValue->setText(QStringLiteral("5.95"));
    // New windows start on "In Game" with the PayPal frame hidden.
    optGiveType[0]->setValue(true);
    frmPaypal->hide();
}

void frmShopEditor::lstTradeItem_Click()
{
    const int line = lstTradeItem->ListIndex();
    if (line < 0 || line > 7)
        return;
    const ShopTradeSlot& t = Shops[GetEditorIndex()].Trade[line + 1];
    const int kind = t.PayKind == 1 ? 1 : 0;
    optGiveType[std::size_t(kind)]->setValue(true);
    optGiveType_Click(kind);
    // The price box is filled only for a paid slot; otherwise it keeps its last text.
    if (t.PayKind == 1)
        txtPaypalValue->setText(QString::fromStdString(platform::formatNumber(t.Price)));
    for (int k = 1; k <= 3; ++k) {
        const auto at = std::size_t(k - 1);
        // Combo row i is item i, so an item number outside 0..ItemCount is shown as "None".
        cmbItemGive[at]->setListIndex(t.GiveItem[k] >= 0 && t.GiveItem[k] <= ItemCount ? t.GiveItem[k] : 0);
        txtItemGiveValue[at]->setText(QString::number(t.GiveValue[k]));
        cmbItemGet[at]->setListIndex(t.GetItem[k] >= 0 && t.GetItem[k] <= ItemCount ? t.GetItem[k] : 0);
        txtItemGetValue[at]->setText(QString::number(t.GetValue[k]));
    }
    txtLeastLevel->setText(QString::number(t.MinLevel));
    txtMostLevel->setText(QString::number(t.MaxPlayerLevel));
}

void frmShopEditor::optGiveType_Click(int index)
{
    frmPaypal->setVisible(index == 1);
}

void frmShopEditor::cmdUpdate_Click()
{
    // Each refusal names the range of the values it refused: give amounts from 1, get amounts and levels from 0
    // (0 is no item, no limit), a price from 0 without an upper end.
    const auto refuse = [](const QString& text) {
        platform::MsgBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::None, QStringLiteral("Velmora"));
    };
    const auto between = [](int lowest) {
        return QStringLiteral("Values must be between %1 and %2!").arg(lowest).arg(ShopValueMax);
    };
    // Every box is checked before anything is written, so a refusal leaves the slot as it was.
    std::array<std::int32_t, 3> give{}, get{};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto g = boxNumber(txtItemGiveValue[k], 1, ShopValueMax);
        if (!g)
            return refuse(between(1));
        give[k] = *g;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        const auto r = boxNumber(txtItemGetValue[k], 0, ShopValueMax);
        if (!r)
            return refuse(between(0));
        get[k] = *r;
    }
    const auto least = boxNumber(txtLeastLevel, 0, ShopValueMax);
    const auto most = boxNumber(txtMostLevel, 0, ShopValueMax);
    if (!least || !most)
        return refuse(between(0));
    const bool paid = optGiveType[1]->Value();
    const std::string priceText = textOf(txtPaypalValue);
    const double price = platform::numericValue(priceText);
    // The price is checked only when "Paypal $" is chosen. Text with no leading number is refused
    // whatever numericValue returns for it.
    if (paid && (!startsWithNumber(priceText) || price < 0))
        return refuse(QStringLiteral("The price must be a number of 0 or more!"));
    const int line = lstTradeItem->ListIndex();
    // Without a selected line the values pass every check and are then dropped without a message.
    if (line < 0 || line > 7)
        return;
    ShopTradeSlot& t = Shops[GetEditorIndex()].Trade[line + 1];
    for (int k = 1; k <= 3; ++k) {
        const auto at = std::size_t(k - 1);
        // A combo with no selection (-1) is stored as item 0, no item.
        t.GiveItem[k] = std::max(cmbItemGive[at]->ListIndex(), 0);
        t.GiveValue[k] = give[at];
        t.GetItem[k] = std::max(cmbItemGet[at]->ListIndex(), 0);
        t.GetValue[k] = get[at];
    }
    t.MinLevel = *least;
    t.MaxPlayerLevel = *most;
    t.PayKind = paid ? 1 : 0;
    // Switching a slot to "In Game" leaves its old Price in the record; ShopTradeLine ignores it
    // while PayKind is 0.
    if (paid)
        t.Price = price;
    FillShopTradeList();
}

void frmShopEditor::mnuListMaps_Click()
{
    // Asks the server which maps use this shop.
    SendMapShopSearch(GetEditorIndex());
}

void OpenShopEditor(std::int16_t shop)
{
    frmShopEditor& e = editor();
    e.SetEditorIndex(shop);
    e.setCaption(QStringLiteral("Shop Editor (Shop #%1)").arg(shop));
    const ShopRecord& r = Shops[shop];
    e.txtName->setText(platform::toUnicode(r.Name.trimmed()));
    e.txtJoinSay->setText(platform::toUnicode(r.JoinSay.trimmed()));
    e.txtLeaveSay->setText(platform::toUnicode(r.LeaveSay.trimmed()));
    e.chkFixesItems->setValue(r.RepairsItems != 0 ? 1 : 0);
    QStringList choices;
    // The item number is the list position: row 0 "None", row i item i. All six combos get the
    // same list.
    choices.reserve(ItemCount + 1);
    choices << QStringLiteral("None");
    for (int i = 1; i <= ItemCount; ++i)
        choices << QString::number(i) + QStringLiteral(": ") + platform::toUnicode(Items[i].Name.trimmed());
    for (std::size_t row = 0; row < 3; ++row) {
        fillItemChoices(e.cmbItemGive[row], choices);
        fillItemChoices(e.cmbItemGet[row], choices);
    }
    FillShopTradeList();
    // Shown modeless over the main game window, so this function returns at once.
    e.showModeless(&platform::forms::get<frmMainVelmora>());
}

void FillShopTradeList()
{
    frmShopEditor& e = editor();
    const ShopRecord& r = Shops[e.GetEditorIndex()];
    QStringList lines;
    for (int s = 1; s <= 8; ++s)
        lines << ShopTradeLine(s, r.Trade[s]);
    e.lstTradeItem->Clear();
    e.lstTradeItem->AddItems(lines);
    e.lstTradeItem->setListIndex(0);
    e.lstTradeItem_Click(); // also when line 1 was selected before the list was rebuilt
}

void SaveShopFromEditor()
{
    frmShopEditor& e = editor();
    const std::int16_t n = e.GetEditorIndex();
    ShopRecord& r = Shops[n];
    r.Name = platform::fromUnicode(e.txtName->Text());
    r.JoinSay = platform::fromUnicode(e.txtJoinSay->Text());
    r.LeaveSay = platform::fromUnicode(e.txtLeaveSay->Text());
    // A stored RepairsItems above 1 is kept while the box stays checked; otherwise the box's 0 or
    // 1 is stored. Example: stored 2, checked, stays 2; unchecked becomes 0.
    r.RepairsItems =
        r.RepairsItems > 1 && e.chkFixesItems->Value() == 1 ? r.RepairsItems : std::uint8_t(e.chkFixesItems->Value());
    SendSaveShop(n);
    ShopEditMode = false;
    platform::unloadForm(&e);
}

void CloseShopEditor()
{
    ShopEditMode = false;
    // The editor is reached only when it is loaded, so closing an editor that is not open does
    // nothing but clear ShopEditMode.
    if (platform::forms::isLoaded<frmShopEditor>())
        platform::unloadForm(&editor());
}

} // namespace velmora
