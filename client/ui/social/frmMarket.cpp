/*
 * Shows the server's market listings in a four-column grid, filtered by the item kind chosen in
 * the list-type box, and turns grid clicks and the offer panel into buy, withdraw and offer
 * requests. ReloadItemList rebuilds the grid from MarketListings through AddItemtoList and
 * AddItem. Two row tables, RowListingIds and RowListingIndexes, hold in element k the listing
 * shown in grid row k, with element 0 standing for the header. One action button, cmdPurchase, is
 * recaptioned by gridMarket_Click and cmdOfferItem_Click, and cmdPurchase_Click picks its request
 * from that caption. Form_Load sets up the columns and the filter entries before any rebuild reads
 * them.
 */
#include "client/ui/social/frmMarket.h"

#include "client/core/modItemUse.h"
#include "client/net/modSocialRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/MarketRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modFileUtils.h"
#include "client/ui/social/SlotLines.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The grid's place in twips; the offer panel takes the same rectangle and the message line the
// same left edge and width, so they line up with the grid.
constexpr int kGridLeft = 275, kGridTop = 840, kGridWidth = 8295, kGridHeight = 3735;
const char* const kHeaders[4] = {"Date", "Item", "Price", "Seller"};
// Width of each column in twips, matched to kHeaders by index.
const int kColumnWidths[4] = {1050, 2900, 1500, 3100};

// Turns code-page bytes from the records into the text the controls show.
QString text(const std::string& bytes)
{
    return platform::toUnicode(bytes);
}

} // namespace

// Filter indexes follow the entries Form_Load adds to cmbListType, in that order: 0 shows all, 1
// types 1 to 4 together, 2 to 5 one of those types each, then the single types for Spells, Keys
// and Appearance Altering.
bool MarketFilterShows(int filter, std::int32_t item)
{
    const int type = Items[item].Type;
    switch (filter) {
    case 0:
        return true;
    case 1:
        return type >= 1 && type <= 4;
    case 2:
        return type == 1;
    case 3:
        return type == 2;
    case 4:
        return type == 3;
    case 5:
        return type == 4;
    case 6:
        return type == 13;
    case 7:
        return type == 11;
    case 8:
        return type == 17;
    case 9:
        // Potions are picked by whether the item carries an amount, not by a type number as the
        // other entries are.
        return ItemHasAmount(item);
    // Every type no other entry shows: none, currency, guild, and the kinds from 18 up.
    case 10:
        return type == 0 || type == 12 || type == 14 || type >= 18;
    // Any index past the eleven entries shows no offer.
    default:
        return false;
    }
}

// Example: a counted item "Arrow" listed with Value 50 gives "50 Arrow". A type-2 item with Dur 30
// and Data1 50 gives its name plus " ~30/50 dur". At full durability no note is added.
std::string FormatMarketItemCell(std::int32_t i)
{
    const MarketListing& l = MarketListings[i];
    const ItemRecord& item = Items[l.Item];
    std::string cell = item.Name.trimmed();
    if (ItemHasAmount(l.Item) || item.Type == 12)
        cell = std::to_string(l.Value) + " " + cell;
    if (item.Type >= 1 && item.Type <= 4 && l.Dur < item.Data1)
        cell += " ~" + std::to_string(l.Dur) + "/" + std::to_string(item.Data1) + " dur";
    return cell;
}

bool MarketWindowShown()
{
    // get is reached only after isLoaded, through the short-circuit of &&.
    return platform::forms::isLoaded<frmMarket>() && platform::forms::get<frmMarket>().isVisible();
}

// Builds the controls only; the grid's columns, the filter entries and the first list come from
// Form_Load.
frmMarket::frmMarket()
{
    namespace build = platform::build;
    using panel_look::captionLook;
    setObjectName(QStringLiteral("frmMarket"));
    setCaption(QStringLiteral("Velmora (Global Market)"));
    setClientSizeTw(8850, 5610);
    looks::dressDarkWindow(this);
    looks::paintWindowPicture(this, "frmMarket");
    lblListType = build::label(this, "lblListType", QStringLiteral("Show:"), {275, 100, 660, 285}, captionLook());
    cmbListType = build::dropDown(this, "cmbListType", {960, 70, 2175, 330});
    lblSort = build::label(this, "lblSort", QStringLiteral("Sort by:"), {3500, 100, 900, 285}, captionLook());
    cmbSort = build::dropDown(this, "cmbSort", {4440, 70, 2175, 330});

    constexpr platform::RectTw grid{kGridLeft, kGridTop, kGridWidth, kGridHeight};
    gridMarket = new platform::FlexGrid(this);
    build::place(gridMarket, "gridMarket", grid);

    // The offer page lies over the grid while an offer is made.
    picOfferItem = build::place(new QWidget(this), "picOfferItem", grid);
    platform::setInk(picOfferItem, {.back = kRowBack});
    picOfferItem->hide();
    // The offer page's captions are dark on its light ground.
    const build::TextLook offerCaption = captionLook({.ink = panel_look::ink(Qt::black)});
    lstInv = build::listBox(picOfferItem, "lstInv", {1800, 0, 4815, 3345});
    lblOfferAmmount = build::label(picOfferItem, "lblOfferAmmount", QStringLiteral("ammount:"), {1840, 3375, 1000, 285},
                                   offerCaption);
    txtOfferAmmount =
        build::textBox(picOfferItem, "txtOfferAmmount", {2880, 3360, 1095, 285}, {.text = QStringLiteral("1")});
    Label3 = build::label(picOfferItem, "Label3", QStringLiteral("for"), {4100, 3360, 400, 285}, offerCaption);
    txtOfferPrice =
        build::textBox(picOfferItem, "txtOfferPrice", {4560, 3360, 1215, 285}, {.text = QStringLiteral("1")});
    Label1 = build::label(picOfferItem, "Label1", QStringLiteral("gold"), {5880, 3375, 600, 285}, offerCaption);

    lblMessage = build::label(this, "lblMessage", QString(), {kGridLeft, 4650, kGridWidth, 285}, captionLook());
    cmdOfferItem = build::button(this, "cmdOfferItem", QStringLiteral("Offer Item(s)"), {480, 5040, 1575, 375});
    cmdPurchase = build::button(this, "cmdPurchase", QStringLiteral("Purchase"), {6240, 5040, 1215, 375});
    // The action button stays hidden until a row or an inventory line is clicked; gridMarket_Click
    // and lstInv_Click show it.
    cmdPurchase->hide();
    cmdClose = build::button(this, "cmdClose", QStringLiteral("Close"), {7560, 5040, 1095, 375});

    cmbListType->onClick = [this] { cmbListType_Click(); };
    gridMarket->onClick = [this] { gridMarket_Click(); };
    cmdPurchase->onClick = [this] { cmdPurchase_Click(); };
    cmdOfferItem->onClick = [this] { cmdOfferItem_Click(); };
    lstInv->onClick = [this] { lstInv_Click(); };
    cmdClose->onClick = [this] { cmdClose_Click(); };
}

void frmMarket::Form_Load()
{
    lblMessage->setText(QString());
    // Redraw is off while columns, widths and headers are set, so the grid paints once when it is
    // turned back on.
    gridMarket->setRedraw(false);
    gridMarket->setCols(4);
    // The header row plus room for 14 offers; AddItem adds rows past that.
    gridMarket->setRows(15);
    gridMarket->setFixedRows(1);
    gridMarket->setFixedCols(0);
    for (int c = 0; c < 4; ++c) {
        gridMarket->setTextMatrix(0, c, QString::fromLatin1(kHeaders[c]));
        gridMarket->setColAlignment(c, platform::AlignLeftCenter);
        gridMarket->setColWidth(c, kColumnWidths[c]);
    }
    gridMarket->setSelectionMode(platform::SelectionByRow);
    gridMarket->setHighLight(platform::HighLightNever);
    gridMarket->setBorderStyle(0);
    gridMarket->setGridColor(QColor(169, 119, 14));
    platform::setInk(gridMarket, {.back = kRowBack, .parts = platform::BoxInk});
    gridMarket->setRedraw(true);
    // The position of each entry is the filter index MarketFilterShows switches on, so inserting
    // one shifts every later case.
    for (const char* entry : {"Show All", "All Equipment", "Weapons", "Armor", "Helms", "Shields", "Spells", "Keys",
                              "Appearance Altering", "Potions", "Other"})
        cmbListType->AddItem(QString::fromLatin1(entry));
    cmbSort->AddItem(QStringLiteral("Nothing"));
    cmbSort->AddItem(QStringLiteral("Price"));
    cmbSort->setListIndex(0);
    // Selected last, because the rebuild it starts reads the filter index and writes into the
    // columns set up above.
    cmbListType->setListIndex(0); // runs the filter-change steps
}

void frmMarket::ClearItemList()
{
    gridMarket->Clear();
}

// Element 0 of both row tables stands for the header, so after the reset shownOffers() is 0 and
// the first offer added lands in row 1. Clear also wipes the header texts, which are written again
// before any row.
void frmMarket::ReloadItemList()
{
    // The whole table at once, without pumping events: a listing applied in between would be added twice,
    // and a close in between would leave the loop on a gone window.
    RowListingIds.assign(1, std::string());
    RowListingIndexes.assign(1, 0);
    gridMarket->Clear();
    gridMarket->setRedraw(false);
    for (int c = 0; c < 4; ++c)
        gridMarket->setTextMatrix(0, c, QString::fromLatin1(kHeaders[c]));
    for (int i = 0; i <= MarketListings.last(); ++i)
        if (Items.contains(MarketListings[i].Item))
            AddItemtoList(i);
    gridMarket->setRedraw(true);
    // Every row number may have changed, so the old choice is dropped and the action button hidden
    // until the next click.
    SelectedRow = 0;
    cmdPurchase->hide();
}

// A listing counts as shown when one row has both its id and, in the seller column, its seller's
// name; with no offers shown it returns false.
bool frmMarket::IsOnList(std::int32_t i) const
{
    const MarketListing& l = MarketListings[i];
    for (int k = 1; k <= shownOffers(); ++k)
        if (RowListingIds[std::size_t(k)] == l.Id && platform::fromUnicode(gridMarket->TextMatrix(k, 3)) == l.Seller)
            return true;
    return false;
}

// The listing goes onto the row tables before AddItem, which takes its row from shownOffers().
// With three offers shown the tables grow from four to five elements and the new offer goes to row
// 4.
void frmMarket::AddItemtoList(std::int32_t i)
{
    // Indexes above MarketListingCap are refused; RowListingIndexes stores each index as a 16-bit
    // value.
    if (!MarketListings.contains(i) || !Items.contains(MarketListings[i].Item) || i > MarketListingCap)
        return;
    const MarketListing& l = MarketListings[i];
    const std::string cell = FormatMarketItemCell(i);
    if (!MarketFilterShows(cmbListType->ListIndex(), l.Item))
        return;
    RowListingIds.push_back(l.Id);
    RowListingIndexes.push_back(static_cast<std::int16_t>(i));
    AddItem(l.Date, cell, std::to_string(l.Price), l.Seller);
}

void frmMarket::AddItem(const std::string& date, const std::string& itemText, const std::string& priceText,
                        const std::string& seller)
{
    // Row k shows element k of the row tables, so the newest offer takes the row of the last element. (Looking
    // for the first row with an empty date instead let an offer without a date be overwritten by the next one,
    // and made a rebuild of n offers look at n * n / 2 cells.)
    const int row = std::max(shownOffers(), 1);
    // The grid starts with rows 0 to 14; the 15th offer asks for row 15 and the grid grows to 16
    // rows, one row for each later offer.
    if (row >= gridMarket->Rows())
        gridMarket->setRows(row + 1);
    gridMarket->setTextMatrix(row, 0, text(date));
    gridMarket->setTextMatrix(row, 1, text(itemText));
    gridMarket->setTextMatrix(row, 2, text(FormatThousands(priceText) + "g"));
    gridMarket->setTextMatrix(row, 3, text(seller));
}

void frmMarket::Market_Message(const std::string& message)
{
    lblMessage->setText(text(message));
}

void frmMarket::Market_ClearMessage()
{
    lblMessage->setText(QString());
}

// Moves the current cell and selection to span every non-fixed cell of the row, sets FillRepeat so
// the back colour fills that whole span, then restores the old cell, selection and fill style so
// the user's position does not move. Rows outside 0 to Rows() - 1 are ignored.
void frmMarket::FlexGridRowColor(platform::FlexGrid& grid, std::int32_t row, const QColor& colour)
{
    if (row < 0 || row > grid.Rows() - 1)
        return;
    const int oldRow = grid.Row(), oldCol = grid.Col(), oldRowSel = grid.RowSel(), oldColSel = grid.ColSel();
    const int oldFill = grid.FillStyle();
    grid.setRow(row);
    grid.setCol(grid.FixedCols());
    grid.setRowSel(row);
    grid.setColSel(grid.Cols() - 1);
    grid.setFillStyle(platform::FillRepeat);
    grid.setCellBackColor(colour);
    grid.setRow(oldRow);
    grid.setCol(oldCol);
    grid.setRowSel(oldRowSel);
    grid.setColSel(oldColSel);
    grid.setFillStyle(oldFill);
}

// Only a click on a row holding an offer (1 to shownOffers()) changes the choice and the colours;
// a click on the header or a blank row just clears the message.
void frmMarket::gridMarket_Click()
{
    const int row = gridMarket->MouseRow();
    const bool offer = row >= 1 && row <= shownOffers();
    if (offer) {
        // Every row goes back to the normal ground first, so only one row ever shows the chosen
        // colour.
        for (int r = 1; r < gridMarket->Rows(); ++r)
            FlexGridRowColor(*gridMarket, r, kRowBack);
        FlexGridRowColor(*gridMarket, row, kRowChosen);
        SelectedRow = static_cast<std::int16_t>(row);
    }
    Market_ClearMessage();
    if (offer) {
        // The offer is the player's own when the seller column equals the player's name: the
        // button then withdraws and is always enabled. For another's offer it buys, enabled only
        // if the player holds the listing's price in currency.
        if (gridMarket->TextMatrix(row, 3) != text(GetPlayerName(MyIndex))) {
            cmdPurchase->setText(QStringLiteral("Purchase"));
            cmdPurchase->setEnabled(HasCurrencyAmount(MarketListings[RowListingIndexes[std::size_t(row)]].Price));
        } else {
            cmdPurchase->setText(QStringLiteral("Withdraw"));
            cmdPurchase->setEnabled(true);
        }
    }
    // Follows SelectedRow, not this click, so after a click on a blank row the button stays as the
    // earlier choice left it.
    cmdPurchase->setVisible(SelectedRow >= 1);
}

// The caption picks the request: "Offer" offers the chosen inventory slot, "Purchase" buys the
// chosen row's listing, and any other caption withdraws it.
void frmMarket::cmdPurchase_Click()
{
    Market_ClearMessage();
    const QString caption = cmdPurchase->text();
    if (caption == QLatin1String("Offer")) {
        offerChosenSlot();
        return;
    }
    if (SelectedRow < 1 || SelectedRow > shownOffers()) {
        Market_Message("You must select an item first.");
        return;
    }
    const std::size_t row = std::size_t(SelectedRow);
    const bool purchase = caption == QLatin1String("Purchase");
    // The listing's index and its id both go with the request, taken from the row tables for the
    // chosen row.
    if (purchase)
        SendMarketBuy(RowListingIndexes[row], RowListingIds[row]);
    else
        SendMarketWithdraw(RowListingIndexes[row], RowListingIds[row]);
    Market_Message(purchase ? "Attempting to purchase item..." : "Attempting to withdrawl offer...");
}

// Inventory line n (from 0) is slot n + 1; with no line chosen (-1) the item is taken as 0 and
// refused.
void frmMarket::offerChosenSlot()
{
    const int line = lstInv->ListIndex();
    const std::int32_t slot = line + 1;
    const std::int32_t item = line < 0 ? 0 : GetPlayerInvItem(MyIndex, slot);
    if (item < 1) {
        Market_Message("Please select an actual item.");
        return;
    }
    const bool counted = social::CountedOrCurrency(item);
    const double amount = platform::numericValue(platform::fromUnicode(txtOfferAmmount->Text()));
    // The amount is read only for counted items and currency and must lie above 0 and at most
    // kMaxAmount; other items are offered without one, whatever the box holds.
    if (counted && !(amount > 0 && amount <= kMaxAmount)) {
        Market_Message("Invalid offer ammount.");
        return;
    }
    // Price text that does not convert to a 32-bit integer leaves price empty and is refused, like
    // a price outside 1 to kMaxAmount.
    const auto price = platform::toInt32(platform::numericValue(platform::fromUnicode(txtOfferPrice->Text())));
    if (!price || *price < 1 || *price > kMaxAmount) {
        Market_Message("Invalid offer price.");
        return;
    }
    if (counted)
        SendMarketOffer(slot, *price, platform::toInt32(amount).value_or(0));
    else
        SendMarketOffer(slot, *price);
    Market_Message("Attempting to offer item...");
}

// Switches between grid and offer panel by this button's own caption. With the panel up, filter
// and sort are disabled and the action button reads "Offer"; going back restores "Purchase".
// Either way the action button stays hidden until the next row or inventory click.
void frmMarket::cmdOfferItem_Click()
{
    Market_ClearMessage();
    if (cmdOfferItem->text() == QLatin1String("Offer Item(s)")) {
        Market_UpdateInventory();
        picOfferItem->show();
        gridMarket->hide();
        cmbListType->setEnabled(false);
        cmbSort->setEnabled(false);
        cmdOfferItem->setText(QStringLiteral("Buy Item(s)"));
        cmdPurchase->setText(QStringLiteral("Offer"));
        cmdPurchase->setEnabled(true);
    } else {
        gridMarket->show();
        picOfferItem->hide();
        cmbListType->setEnabled(true);
        cmbSort->setEnabled(true);
        cmdOfferItem->setText(QStringLiteral("Offer Item(s)"));
        cmdPurchase->setText(QStringLiteral("Purchase"));
    }
    cmdPurchase->hide();
}

// Lists every slot from 1 to InventorySlotCount, empty ones as just "n:", so line k - 1 is always
// slot k as offerChosenSlot and lstInv_Click take it. Example: marked slot 3 with 20 of a counted
// item reads "3: >>Name (20)".
void frmMarket::Market_UpdateInventory()
{
    lstInv->Clear();
    QStringList lines;
    for (std::int32_t s = 1; s <= InventorySlotCount; ++s) {
        const std::int32_t item = GetPlayerInvItem(MyIndex, s);
        std::string line = std::to_string(s) + ":";
        if (Items.contains(item)) {
            line += " ";
            if (Players[MyIndex].Inv[s].Marked != 0)
                line += ">>";
            line += Items[item].Name.trimmed();
            if (social::CountedOrCurrency(item))
                line += " (" + std::to_string(GetPlayerInvValue(MyIndex, s)) + ")";
            else if (social::WornArmourSlot(s))
                line += " (worn)";
        }
        lines.push_back(text(line));
    }
    lstInv->AddItems(lines);
    lstInv->setListIndex(0);
}

void frmMarket::lstInv_Click()
{
    Market_ClearMessage();
    // The amount fields are hidden first and shown again only for counted items and currency, the
    // same test offerChosenSlot uses before reading the amount.
    lblOfferAmmount->hide();
    txtOfferAmmount->hide();
    const std::int32_t item = lstInv->ListIndex() < 0 ? 0 : GetPlayerInvItem(MyIndex, lstInv->ListIndex() + 1);
    if (!Items.contains(item)) {
        cmdPurchase->hide();
        return;
    }
    if (social::CountedOrCurrency(item)) {
        lblOfferAmmount->show();
        txtOfferAmmount->show();
    }
    cmdPurchase->show();
}

// A new filter rebuilds the grid from the listings, which also drops the chosen row.
void frmMarket::cmbListType_Click()
{
    ReloadItemList();
    Market_ClearMessage();
}

void frmMarket::cmdClose_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
