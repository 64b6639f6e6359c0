/*
 * Builds and drives one shop offer row: two sets of three slots, give on the left and get on the
 * right, each a picture box with an amount tag (a small picture box holding a label). Item numbers
 * and amounts live in the give_ and get_ Side records. The Set*Value calls only store an amount.
 * Set*Item then shows or hides the picture, sizes and fills the tag from the stored amount, and
 * recomputes the background through SetSelected. A 50 ms timer repaints the pictures of every slot
 * whose item is above 0, and a press on the row or any of its boxes focuses the row.
 */
#include "client/ui/social/ctrlShopTrade.h"

#include "client/records/ContentRecords.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/social/ItemPictures.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace velmora {

namespace {

using platform::RectTw;

// A row's places, designed in pixels.
constexpr int kPicture = 36;
// The distance between the left edges of neighbouring slots is the 36-pixel picture plus a 2-pixel
// gap. Give slots start at 4, 42 and 80; get slots start at 128, 166 and 204.
constexpr int kStep = 38;
constexpr int kGiveLeft = 4;
constexpr int kGetLeft = 128;
// An amount tag is a small badge in the lower right corner of its picture box, one line of its font high and
// reaching into the row's margin below, so that it covers only a corner of the item's picture.
constexpr int kTagHeight = 13;
// 44 - 1 - 13 = 30, so a tag spans pixels 30..42. The picture box spans 4..39, so the tag overlaps
// its lower part, runs below it and ends one pixel above the row's bottom edge.
constexpr int kTagTop = ctrlShopTrade::kHeight - 1 - kTagHeight;

// Slot numbers are 1-based; every caller indexes its arrays with slotnum - 1.
bool inSlots(int slotnum)
{
    return slotnum >= 1 && slotnum <= 3;
}

} // namespace

ctrlShopTrade::ctrlShopTrade(QWidget* parent) : platform::PictureBox(parent)
{
    setObjectName(QStringLiteral("ctrlShopTrade"));
    resize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    // A press gives the row the focus; the shop selects the row by its GotFocus (platform::FocusEvents).
    setFocusPolicy(Qt::ClickFocus);
    // Every picture and tag is given this same handler, so a press anywhere on the row activates
    // the window and then focuses the row.
    onMouseDown = [this](int, int, float, float) {
        window()->activateWindow();
        setFocus(Qt::MouseFocusReason);
    };
    // Builds one side's three slots at y = 4 and x = left + 38·k. Each widget is named by side and
    // index k, for example picGive, picGiveVal and lblGiveVal.
    auto make = [this](std::array<platform::PictureBox*, 3>& pictures, std::array<platform::PictureBox*, 3>& tags,
                       std::array<QLabel*, 3>& tagLabels, int left, const char* side) {
        namespace build = platform::build;
        const std::string pictureName = std::string("pic") + side, tagName = pictureName + "Val",
                          tagLabelName = std::string("lbl") + side + "Val";
        for (int k = 0; k < 3; ++k) {
            pictures[k] = looks::dressPictureBox(
                build::picture(this, {pictureName.c_str(), k},
                               RectTw::fromPixels(left + kStep * k, 4, kPicture, kPicture), {.back = Qt::black}),
                false);
            pictures[k]->onMouseDown = onMouseDown;
            tags[k] = looks::dressPictureBox(
                build::picture(this, {tagName.c_str(), k},
                               RectTw::fromPixels(left + kStep * k, kTagTop, kPicture, kTagHeight),
                               {.back = Qt::black}),
                false);
            // This replaces the black back set by the builder, giving the tag its own dark ground.
            tags[k]->setBackColor(QColor(24, 20, 16));
            tags[k]->onMouseDown = onMouseDown;
            // "99999" is only a placeholder; setItem writes the real amount before it shows a tag.
            tagLabels[k] = build::label(tags[k], {tagLabelName.c_str(), k}, QStringLiteral("99999"),
                                        RectTw::fromPixels(0, 0, kPicture, kTagHeight),
                                        panel_look::captionLook({.align = Qt::AlignHCenter | Qt::AlignVCenter,
                                                                 .font = platform::designFont("Arial Narrow", 10)}));
            // Lets presses fall through to the tag box, whose onMouseDown focuses the row.
            tagLabels[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    };
    make(picGive, picGiveVal, lblGiveVal, kGiveLeft, "Give");
    make(picGet, picGetVal, lblGetVal, kGetLeft, "Get");
    tmrSprite = new platform::Timer(this, 50, true);
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    // With every item still 0 this selects the unselected _NL background.
    SetSelected(false);
}

void ctrlShopTrade::SetSelected(bool isSelected)
{
    isSelected_ = isSelected;
    // Background choice: a row with no give item uses the _NL picture, a row with give items but
    // no get item uses _NR, and a row with both uses the full picture. A completely empty row
    // therefore also uses _NL.
    bool gives = false;
    bool gets = false;
    for (int k = 0; k < 3; ++k) {
        gives |= give_.items[k] > 0;
        gets |= get_.items[k] > 0;
    }
    const platform::draw::Surface* background = nullptr;
    if (!gives)
        background = isSelected ? &frmGFX.picShopTradeSel_NL : &frmGFX.picShopTrade_NL;
    else if (!gets)
        background = isSelected ? &frmGFX.picShopTradeSel_NR : &frmGFX.picShopTrade_NR;
    else
        background = isSelected ? &frmGFX.picShopTradeSel : &frmGFX.picShopTrade;
    setBackColor(isSelected ? QColor(90, 70, 40) : QColor(50, 42, 36));
    setPicture(background->image());
}

void ctrlShopTrade::setItem(Side& side, std::array<platform::PictureBox*, 3>& pictures,
                            std::array<platform::PictureBox*, 3>& tags, std::array<QLabel*, 3>& tagLabels, int slotnum,
                            std::int32_t itemnum)
{
    // Items above ItemCount and slots outside 1..3 change nothing. An item of 0 or below is stored
    // and clears the slot.
    if (!inSlots(slotnum) || itemnum > ItemCount)
        return;
    const int k = slotnum - 1;
    side.items[k] = static_cast<std::int16_t>(itemnum);
    // The tag is hidden first so that a cleared slot or an item that is not counted by amount
    // never keeps an earlier tag.
    tags[k]->hide();
    if (itemnum < 1) {
        pictures[k]->hide();
    } else {
        pictures[k]->show();
        QString tip;
        if (ItemCountsByAmount(itemnum)) {
            // The amount comes from side.values, which is why the value must be set before the
            // item. The tool tip reads the amount, a space, then the trimmed item name.
            tip = QString::number(side.values[k]) + QLatin1Char(' ');
            const QString amount = QString::number(side.values[k]);
            tagLabels[k]->setText(amount);
            // As wide as the number (a longer one is cut at the picture's width; the tool tip has it whole).
            const int width = std::min(QFontMetrics(tagLabels[k]->font()).horizontalAdvance(amount) + 4, kPicture);
            const QRect box = pictures[k]->geometry();
            tags[k]->setGeometry(box.right() + 1 - width, kTagTop, width, kTagHeight);
            tagLabels[k]->setGeometry(0, 0, width, kTagHeight);
            tags[k]->show();
            // Puts the tag above its picture among the row's children so it draws over the
            // picture's corner.
            static_cast<QWidget*>(tags[k])->raise();
        }
        tip += platform::toUnicode(Items[itemnum].Name.trimmed());
        pictures[k]->setToolTip(tip);
    }
    // Recomputes the background, because the slot just set may change whether each half is used.
    SetSelected(isSelected_);
}

void ctrlShopTrade::SetGiveItem(int slotnum, std::int32_t itemnum)
{
    setItem(give_, picGive, picGiveVal, lblGiveVal, slotnum, itemnum);
}

void ctrlShopTrade::SetGetItem(int slotnum, std::int32_t itemnum)
{
    setItem(get_, picGet, picGetVal, lblGetVal, slotnum, itemnum);
}

// Only stores the amount; a visible tag shows it only after the next SetGiveItem for that slot.
void ctrlShopTrade::SetGiveValue(int slotnum, std::int32_t value)
{
    if (inSlots(slotnum))
        give_.values[slotnum - 1] = value;
}

void ctrlShopTrade::SetGetValue(int slotnum, std::int32_t value)
{
    if (inSlots(slotnum))
        get_.values[slotnum - 1] = value;
}

// Out-of-range slots read 0, the same as an empty slot.
std::int16_t ctrlShopTrade::GetGiveItem(int slotnum) const
{
    return inSlots(slotnum) ? give_.items[slotnum - 1] : 0;
}

std::int16_t ctrlShopTrade::GetGetItem(int slotnum) const
{
    return inSlots(slotnum) ? get_.items[slotnum - 1] : 0;
}

std::int32_t ctrlShopTrade::GetGiveValue(int slotnum) const
{
    return inSlots(slotnum) ? give_.values[slotnum - 1] : 0;
}

std::int32_t ctrlShopTrade::GetGetValue(int slotnum) const
{
    return inSlots(slotnum) ? get_.values[slotnum - 1] : 0;
}

void ctrlShopTrade::tmrSprite_Timer()
{
    // Only slots with an item above 0 are drawn, each 2 pixels inside its box; cleared slots keep
    // their hidden pictures untouched.
    for (int k = 0; k < 3; ++k) {
        if (give_.items[k] > 0)
            item_pictures::drawItem(*picGive[k], 2, 2, give_.items[k]);
        if (get_.items[k] > 0)
            item_pictures::drawItem(*picGet[k], 2, 2, get_.items[k]);
    }
}

} // namespace velmora
