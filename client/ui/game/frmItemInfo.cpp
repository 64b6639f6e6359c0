/*
 * Builds and drives the item information window. The constructor lays labels, a description box
 * and two clickable plates over the loaded background, then wires two timers. ShowItemInformation
 * is the entry point. It stores the item number on the window and fills the name, durability or
 * charge, type, binding and description from the item definition. When InfoSlot names an inventory
 * slot, it also reads that slot. It then clears InfoSlot and shows the window modeless over the
 * game window. tmrPic redraws the item's picture from the shared item sheet, and tmrWindowDrag
 * moves the window while its handle is held.
 */
#include "client/ui/game/frmItemInfo.h"

#include "client/core/modItemUse.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/render/GameArt.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/PanelLook.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "client/ui/game/modItemTexts.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <cmath>
#include <tuple>

namespace velmora {

namespace {

namespace il = game_layout::item_info;

namespace build = platform::build;
using namespace panel_look;

// Side of one item picture in pixels; the item sheet is read as a grid of these cells, seven to a
// row.
constexpr int kCell = 32;

// Gives a label a colour chosen by index through platform::qbColor.
void setColour(QLabel* l, int qbColour)
{
    platform::setInk(l, platform::steady(platform::qbColor(qbColour)));
}

} // namespace

frmItemInfo::frmItemInfo()
{
    setObjectName(QStringLiteral("frmItemInfo"));
    setCaption(QStringLiteral("Velmora"));
    setBorderlessFixedSizeTw(kWidthTw, kHeightTw);
    background_ = LoadWindowPicture("frmItemInfo");

    imgDrag = build::picture(this, "imgDrag", twipsOf(il::Drag), {.pointer = build::Pointer::Move});
    imgDrag->setFocusPolicy(Qt::NoFocus);
    // The handle shows the part of the background it covers, so it reads as part of the window and
    // not as a separate box.
    imgDrag->setPicture(background_.copy(imgDrag->geometry()));
    // The handle reports mouse positions in twips, the unit dragX_ and dragY_ are kept in and
    // tmrWindowDrag_Timer subtracts from the cursor.
    imgDrag->setMouseInTwips(true);

    picPic = build::picture(this, "picPic", twipsOf(il::Picture));
    picPic->setFocusPolicy(Qt::NoFocus);

    // Names and rules come from the server: plain text, in the panels' light ink.
    QLabel* lblTypeCaption = nullptr;
    QLabel* lblBoundCaption = nullptr;
    // Each entry gives where to store the label, its object name, fixed text, place and font. An
    // empty text marks a label ShowItemInformation fills per item. The two caption-only labels go
    // to locals because nothing changes them later.
    const std::tuple<QLabel**, const char*, QString, game_layout::Rect, platform::BitmapUiFont> texts[] = {
        {&lblItemName, "lblItemName", {}, il::Name, platform::BitmapUiFont::Title},
        {&lblTypeCaption, "lblTypeCaption", QStringLiteral("Type:"), il::TypeCaption, platform::BitmapUiFont::Caption},
        {&lblItemType, "lblItemType", {}, il::Type, platform::BitmapUiFont::Caption},
        {&lblDurText, "lblDurText", QStringLiteral("Dur:"), il::DurText, platform::BitmapUiFont::Caption},
        {&lblItemDur, "lblItemDur", {}, il::Dur, platform::BitmapUiFont::Caption},
        {&lblBoundCaption, "lblBoundCaption", QStringLiteral("Bound:"), il::BoundCaption,
         platform::BitmapUiFont::Caption},
        {&lblItemSoulbound, "lblItemSoulbound", {}, il::Bound, platform::BitmapUiFont::Caption},
    };
    for (const auto& [target, name, text, place, font] : texts) {
        *target = build::label(this, name, text, twipsOf(place),
                               {.font = platform::bitmapUiFont(font), .ink = platform::steady(kPanelInk)});
    }

    // The description is read-only and always shows its scroll bar, so long server texts scroll
    // inside the fixed box instead of growing the window.
    txtItemDesc = new QPlainTextEdit(this);
    build::place(txtItemDesc, "txtItemDesc", twipsOf(il::Description));
    txtItemDesc->setReadOnly(true);
    txtItemDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtItemDesc->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    txtItemDesc->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: white; }"));

    // The two links are raised plates in the title ink.
    for (auto [target, name, caption, place] :
         {std::tuple{&lblEdit, "lblEdit", "-Edit-", il::Edit}, std::tuple{&lblClose, "lblClose", "Close", il::Close}}) {
        *target = dressCommandPlate(build::clickLabel(this, name, QString::fromLatin1(caption), twipsOf(place),
                                                      {.align = Qt::AlignCenter,
                                                       .font = platform::bitmapUiFont(platform::BitmapUiFont::Caption),
                                                       .ink = platform::steady(kTitleInk)}));
    }

    // Both timers start enabled. The picture is redrawn every 50 ms, so it follows a picture sheet
    // or item that changes after the window opened. The drag timer polls every 1 ms but does
    // nothing unless dragging_ is set.
    tmrPic = new platform::Timer(this, 50, true);
    tmrPic->setObjectName(QStringLiteral("tmrPic"));
    tmrWindowDrag = new platform::Timer(this, 1, true);
    tmrWindowDrag->setObjectName(QStringLiteral("tmrWindowDrag"));

    lblEdit->onClick = [this] { lblEdit_Click(); };
    lblClose->onClick = [this] { lblClose_Click(); };
    imgDrag->onMouseDown = [this](int b, int s, float x, float y) { imgDrag_MouseDown(b, s, x, y); };
    imgDrag->onMouseUp = [this](int b, int s, float x, float y) { imgDrag_MouseUp(b, s, x, y); };
    tmrPic->onTick = [this] { tmrPic_Timer(); };
    tmrWindowDrag->onTick = [this] { tmrWindowDrag_Timer(); };
}

void frmItemInfo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The flat fill shows where no background picture loaded or where the picture does not reach.
    painter.fillRect(rect(), QColor(36, 30, 26));
    if (!background_.isNull())
        painter.drawImage(0, 0, background_);
}

void frmItemInfo::lblEdit_Click()
{
    // Only item numbers in 1..ItemCount are sent to the server; 0 is the value before any item has
    // been set.
    if (itemNum_ < 1 || itemNum_ > ItemCount)
        return;
    SendRequestEditItem(itemNum_);
}

void frmItemInfo::lblClose_Click()
{
    platform::unloadForm(this);
}

void frmItemInfo::imgDrag_MouseDown(int, int, float x, float y)
{
    // Records the press point inside the handle; the drag timer keeps this point under the cursor
    // until the button is released.
    dragX_ = x;
    dragY_ = y;
    dragging_ = true;
}

void frmItemInfo::imgDrag_MouseUp(int, int, float, float)
{
    dragging_ = false;
}

void frmItemInfo::tmrWindowDrag_Timer()
{
    if (!dragging_)
        return;
    // The window's top-left is put so that the press point stays under the cursor. With the press
    // at (300, 120) and the cursor at (5000, 4000), the window goes to (4700, 3880).
    const QPointF cursor = platform::cursorPosTwips();
    setLeft(static_cast<int>(std::lround(cursor.x() - dragX_)));
    setTop(static_cast<int>(std::lround(cursor.y() - dragY_)));
    // Lets pending events run so each move shows before the next tick.
    platform::DoEvents();
}

void frmItemInfo::tmrPic_Timer()
{
    DrawItemInfoPicture();
}

void frmItemInfo::DrawItemInfoPicture()
{
    // Nothing is drawn for an item number Items does not hold, such as 0 before any item is set;
    // the box keeps its last picture.
    if (!Items.contains(itemNum_))
        return;
    const int p = Items[itemNum_].Pic;
    // Seven pictures per sheet row: picture 17 is column 3, row 2. The double modulo keeps the
    // column in 0..6 for a negative number, where a plain % gives a negative column, and floor
    // rounds the row down for negatives too.
    const int column = ((p % 7) + 7) % 7;
    const int row = static_cast<int>(std::floor(p / 7.0));
    picPic->BitBlt(0, 0, kCell, kCell, frmGFX.picItems.image(), column * kCell, row * kCell,
                   platform::RasterOp::SrcCopy);
}

std::string ItemInfoTypeText(std::int32_t item)
{
    // Types the switch does not name keep this text.
    std::string text = "*Unknown*";
    switch (Items[item].Type) {
    case 1:
        text = "Weapon";
        break;
    case 2:
        text = "Armor";
        break;
    case 3:
        text = "Helmet";
        break;
    case 4:
        text = "Shield";
        break;
    case 11:
        text = "Key";
        break;
    case 12:
        text = "Collectible";
        break;
    case 13:
        text = "Spell";
        break;
    case 14:
        text = "Guild Starter";
        break;
    case 18:
        text = "Bomb";
        break;
    case 19:
        text = "Ring";
        break;
    case 20:
        text = "Gloves";
        break;
    case 21:
        text = "Necklace";
        break;
    case 22:
        text = "Boots";
        break;
    case 23:
        text = "Tool";
        break;
    case 24:
        text = "Pet";
        break;
    case 26:
        text = "Mage Weapon";
        break;
    case 27:
        text = "Equipment Naming Kit";
        break;
    case 28:
        text = "Captures a Pet";
        break;
    case 31:
        text = "Bank Expansion";
        break;
    default:
        break;
    }
    // Any item ItemHasAmount accepts reads as Potion whatever its type, overriding the switch.
    if (ItemHasAmount(item))
        text = "Potion";
    return text;
}

void ShowItemInformation(std::int32_t item)
{
    // An item Items does not hold leaves the window as it was, unshown if it was not open.
    if (!Items.contains(item))
        return;
    auto& window = platform::forms::get<frmItemInfo>();
    window.SetItemNum(item);
    ItemRecord& definition = Items[item];
    const bool fromSlot = InfoSlot > 0;
    // Slot 0 is referenced even without a remembered slot, but its contents are read only when
    // fromSlot is true.
    const InventorySlot& slot = Players[MyIndex].Inv[InfoSlot];
    // Without a remembered slot there is no custom name: the item's own name.
    window.lblItemName->setText(platform::toUnicode(fromSlot ? GetSlotDisplayName(slot) : definition.Name.trimmed()));

    window.lblItemDur->setText(QString());
    // With a slot the figure reads current/maximum: for a slot at 35 and Data1 100, the label
    // shows 35/100. Without a slot it shows just 100.
    const std::string maximum = std::to_string(definition.Data1);
    const std::string current = fromSlot ? std::to_string(GetPlayerInvDur(MyIndex, InfoSlot)) + "/" : std::string();
    // Other types read "Dur:" too, so a charge shown before does not stay over "n/a".
    const WearKind wear = ItemWearKind(definition.Type);
    window.lblDurText->setText(wear == WearKind::Charge ? QStringLiteral("Charge:") : QStringLiteral("Dur:"));
    window.lblItemDur->setText(wear == WearKind::None ? QStringLiteral("n/a")
                                                      : QString::fromStdString(current + maximum));

    window.lblItemType->setText(QString::fromStdString(ItemInfoTypeText(item)));

    std::string bound;
    // With binding on and a slot, the text reads like "Yes (On Equip)", coloured by whether that
    // slot is bound. Without a slot it is just the rule, in the label's current colour. A SoulType
    // other than 0 or 1 adds no rule text, and a SoulEnabled other than 0 or 1 leaves the text
    // empty.
    if (definition.SoulEnabled == 1) {
        if (fromSlot) {
            const bool isBound = GetPlayerInvSoulbound(MyIndex, InfoSlot) != 0;
            bound = isBound ? "Yes (" : "No (";
            setColour(window.lblItemSoulbound, isBound ? 12 : 10);
        }
        if (definition.SoulType == 1)
            bound += "On Equip";
        else if (definition.SoulType == 0)
            bound += "On Pickup";
        if (fromSlot)
            bound += ")";
    } else if (definition.SoulEnabled == 0) {
        bound = "No"; // in the colour of the previous display
    }
    window.lblItemSoulbound->setText(QString::fromStdString(bound));
    // InfoSlot is consumed here, so a later call without a fresh slot shows the plain definition.
    if (InfoSlot > 0)
        InfoSlot = 0;

    // A description of just "0" counts as none; the stored definition itself is blanked, so later
    // displays see it empty too.
    if (definition.Description.trimmed() == "0")
        definition.Description.blank();
    window.txtItemDesc->setPlainText(platform::toUnicode(definition.Description.trimmed()));
    // The edit link appears only for an access level of 3 or more.
    window.lblEdit->setVisible(GetPlayerAccess(MyIndex) >= 3);
    auto& game = platform::forms::get<frmMainVelmora>();
    if (!window.isVisible()) // a window already open stays where the player dragged it
        window.centreOver(game);
    window.showModeless(&game);
}

} // namespace velmora
