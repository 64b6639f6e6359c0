/*
 * Lets the player pick a sprite for a sprite-change token from a scrolling column of 32-pixel
 * rows. From the scroll start first_, the window's row count and the chosen PreviewSprite,
 * SpriteScrollMax and SpriteListRows work out which sprites fill the rows; staff get every sprite
 * and others only choosable ones. LayoutSpriteList reruns them after each show, resize, selection
 * and scroll and stores the rows in list_, which the timer draws and which clicks map back to
 * sprites. Done sends the choice for the token's slot set by SetInvNum and unloads the window.
 */
#include "client/ui/social/frmSpriteChange2.h"

#include "client/net/modPlayRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/GameSession.h"
#include "client/records/PlayerRecords.h"
#include "client/render/GameArt.h"
#include "client/render/ViewState.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <algorithm>

namespace velmora {

namespace {

// Height and width of one sprite cell; it is also the row pitch for layout, click mapping and
// drawing.
constexpr int kRow = 32;
constexpr int kWidth = 122;     // 1830 twips
constexpr int kMinHeight = 333; // 5000 twips
constexpr int kTitleHeight = 14;
constexpr int kButtonsHeight = 18;
// Item type the slot must still hold for Done to send the change.
constexpr int kSpriteTypeToken = 17;

bool choosable(std::int32_t sprite)
{
    // A sprite players may pick is one present in SpriteAvailable with value 1.
    return SpriteAvailable.contains(sprite) && SpriteAvailable[sprite] == 1;
}

} // namespace

std::int32_t SpriteScrollMax(int rows, bool staff)
{
    // For example, SpriteCount 100 and 10 rows give 91, so the last screen shows sprites 91 to
    // 100.
    if (staff)
        return SpriteCount - rows + 1;
    std::int32_t d = SpriteCount;
    int c = 0;
    // Walks down from the last sprite until rows - 1 choosable ones are counted, then returns the
    // sprite just below the last one counted. With choosable sprites 95, 98 and 100 and 3 rows, it
    // counts 100 and 98 and returns 97. With one row or fewer it returns SpriteCount.
    while (c < rows - 1 && d >= 1) {
        if (choosable(d))
            ++c;
        --d;
    }
    return d;
}

std::vector<std::int16_t> SpriteListRows(std::int32_t first, int rows, std::int32_t chosen, bool staff)
{
    // The list has one more entry than there are rows, so index `rows` always stays NoSpriteRow
    // and a click just below the last row finds an empty entry.
    std::vector<std::int16_t> list(std::size_t(std::max(rows, 0) + 1), NoSpriteRow);
    auto fill = [&](int fromRow, std::int32_t sprite) {
        // For players, each row first skips forward past sprites they may not choose, so the rows
        // hold the next choosable sprites in order.
        for (int row = fromRow; row < rows; ++row) {
            if (!staff)
                while (sprite <= SpriteCount && !choosable(sprite))
                    ++sprite;
            if (sprite > SpriteCount)
                return; // the rows after the last listed sprite stay empty
            list[std::size_t(row)] = static_cast<std::int16_t>(sprite++);
        }
    };
    if (rows < 1)
        return list;
    // A chosen sprite scrolled off the top takes row 0, and the listing resumes from first + 1.
    if (chosen < first) {
        list[0] = static_cast<std::int16_t>(chosen);
        fill(1, first + 1);
        return list;
    }
    // For example, staff with first 10, 3 rows and chosen 50 get rows 10, 11 and 12; then 50
    // replaces 12, giving 10, 11, 50 and an empty entry.
    fill(0, first);
    std::int16_t last = NoSpriteRow;
    // Finds the last filled row, since the list may end early near SpriteCount.
    for (int row = rows - 1; row >= 0 && last == NoSpriteRow; --row)
        last = list[std::size_t(row)];
    if (last != NoSpriteRow && chosen > last)
        list[std::size_t(rows - 1)] = static_cast<std::int16_t>(chosen);
    return list;
}

frmSpriteChange2::frmSpriteChange2()
{
    namespace build = platform::build;
    using panel_look::captionLook, panel_look::dressCommandPlate, looks::dressPictureBox;
    using platform::RectTw;
    setObjectName(QStringLiteral("frmSpriteChange2"));
    setWindowFlags(Qt::Tool);
    setCaption(QString());
    looks::dressDarkWindow(this);
    // The sizer and the button strip start where the list's layout puts them at the window's least height.
    picSpriteSizer = build::place(new QWidget(this), "picSpriteSizer", RectTw::fromPixels(0, 0, kWidth, kMinHeight));
    picSpriteSizer->hide(); // it only measures the rows the window has room for
    lblTitle =
        build::label(this, "lblTitle", QStringLiteral("Change Sprite"), RectTw::fromPixels(0, 0, kWidth, kTitleHeight),
                     captionLook({.align = Qt::AlignHCenter | Qt::AlignVCenter}));
    picSprite = dressPictureBox(build::picture(this, "picSprite", RectTw::fromPixels(4, kTitleHeight, kRow, kRow),
                                               {.back = Qt::black, .pointer = build::Pointer::Hand}));
    scrlSprites = build::scrollBar(this, "scrlSprites", RectTw::fromPixels(40, kTitleHeight, 16, kRow),
                                   {.max = 99, .largeStep = 10, .orientation = Qt::Vertical});
    lblSprite = build::label(this, "lblSprite", QStringLiteral("0"), RectTw::fromPixels(60, kTitleHeight + 9, 58, 14),
                             captionLook());
    picButtons = build::place(new QWidget(this), "picButtons",
                              RectTw::fromPixels(0, kMinHeight - kButtonsHeight, kWidth, kButtonsHeight));
    lblDone = dressCommandPlate(build::clickLabel(picButtons, "lblDone", QStringLiteral("Done"),
                                                  RectTw::fromPixels(4, 0, 54, kButtonsHeight),
                                                  captionLook({.align = Qt::AlignCenter})));
    lblCancel = dressCommandPlate(build::clickLabel(picButtons, "lblCancel", QStringLiteral("Cancel"),
                                                    RectTw::fromPixels(62, 0, 56, kButtonsHeight),
                                                    captionLook({.align = Qt::AlignCenter})));
    picItemBorder = LoadWindowPicture("frmMainVelmora", "picItemBorder");
    tmrSprite = new platform::Timer(this, 50, true);
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    picSprite->onMouseDown = [this](int b, int s, float x, float y) { picSprite_MouseDown(b, s, x, y); };
    scrlSprites->onChange = [this] { scrlSprites_Change(); };
    scrlSprites->onScroll = [this] { scrlSprites_Change(); };
    lblDone->onClick = [this] { lblDone_Click(); };
    lblCancel->onClick = [this] { lblCancel_Click(); };
    resize(kWidth, kMinHeight);
}

void frmSpriteChange2::Form_Load()
{
    // Each load starts with the list at the top and sprite 0 chosen, so nothing from an earlier
    // use carries over.
    list_.assign(1, 0);
    PreviewSprite = 0;
    first_ = 0;
    resize(kWidth, kMinHeight);
    // Outside the game the window stays empty, with no layout and no selection.
    if (!InGame)
        return;
    LayoutSpriteList();
    picSpriteSizer->resize(width(), picSpriteSizer->height());
    picButtons->resize(width(), kButtonsHeight);
    scrlSprites->setMinimum(0);
    // Lets queued events run before the top row is chosen; SelectSpriteRow(0) then makes the first
    // listed sprite the preview.
    platform::DoEvents();
    SelectSpriteRow(0);
}

void frmSpriteChange2::showEvent(QShowEvent* event)
{
    platform::Form::showEvent(event);
    // Layout does nothing while the window is hidden, so it is repeated once the window is shown.
    LayoutSpriteList();
}

void frmSpriteChange2::Form_Resize()
{
    LayoutSpriteList();
}

bool frmSpriteChange2::staff() const
{
    // Access level 2 and above counts as staff, which lifts the choosable filter.
    return GetPlayerAccess(MyIndex) >= 2;
}

void frmSpriteChange2::SetInvNum(std::int32_t slot)
{
    invNum_ = slot;
}

void frmSpriteChange2::LayoutSpriteList()
{
    // Skipped while the window is hidden, while there is no own player, or when called from its
    // own resizes.
    if (!isVisible() || MyIndex == 0 || laying_)
        return;
    laying_ = true; // the resizes below raise Resize again
    if (width() != kWidth || height() < kMinHeight)
        resize(kWidth, std::max(height(), kMinHeight));
    picSpriteSizer->setGeometry(0, 0, width(), height());
    // The 14-pixel title and 18-pixel buttons together take one 32-pixel row, hence the - 1; the
    // least height 333 gives 333 / 32 - 1 = 9 rows.
    rows_ = std::max(0, picSpriteSizer->height() / kRow - 1);
    // The picture and the scroll bar stay at least one pixel high even with no rows.
    picSprite->resize(kRow, std::max(rows_ * kRow, 1));
    scrlSprites->resize(16, std::max(rows_ * kRow, 1));
    picButtons->setGeometry(0, height() - kButtonsHeight, width(), kButtonsHeight);
    const QSignalBlocker quiet(scrlSprites); // the maximum may pull the value: no Change from here
    scrlSprites->setMaximum(std::max<std::int32_t>(0, SpriteScrollMax(rows_, staff())));
    // Rebuilt on every layout so the chosen sprite stays in view.
    list_ = SpriteListRows(first_, rows_, PreviewSprite, staff());
    // Moves the number label next to the chosen sprite's row when that sprite is listed; otherwise
    // the label stays where it was.
    for (int row = 0; row < rows_; ++row)
        if (list_[std::size_t(row)] == PreviewSprite)
            lblSprite->move(lblSprite->x(), picSprite->y() + row * kRow + 9);
    laying_ = false;
}

void frmSpriteChange2::SelectSpriteRow(int row)
{
    // Empty rows and indexes past the list are ignored, so clicks below the sprites do nothing.
    if (row < 0 || row >= static_cast<int>(list_.size()) || list_[std::size_t(row)] == NoSpriteRow)
        return;
    PreviewSprite = list_[std::size_t(row)];
    lblSprite->setText(QString::number(PreviewSprite));
    lblSprite->move(lblSprite->x(), picSprite->y() + row * kRow + 9);
    // Rebuilds the list for the new choice, which may pull the chosen sprite into the first or
    // last row.
    LayoutSpriteList();
}

void frmSpriteChange2::picSprite_MouseDown(int /*button*/, int /*shift*/, float /*x*/, float y)
{
    // y / 32 gives the row; for example, a click at y 70 picks row 2.
    if (y >= 0)
        SelectSpriteRow(static_cast<int>(y) / kRow);
}

void frmSpriteChange2::scrlSprites_Change()
{
    std::int32_t value = scrlSprites->value();
    // Staff take the value as it is; players are moved only when the value actually changed.
    if (!staff() && value != first_) {
        // Players land on the nearest sprite they may choose, in the direction of the change.
        const int step = value < first_ ? -1 : 1;
        std::int32_t probe = value;
        // For example, with first_ 5, a drag to 6 and 9 as the next choosable sprite, the probe
        // runs 6, 7, 8, 9 and the list starts at 9.
        while (probe >= 0 && probe <= SpriteCount && !choosable(probe))
            probe += step;
        // When no choosable sprite lies in that direction, the bar goes back to the old start with
        // signals blocked, so this handler is not entered again.
        if (probe < 0 || probe > SpriteCount) {
            const QSignalBlocker quiet(scrlSprites);
            scrlSprites->setValue(first_);
            return;
        }
        value = probe;
    }
    // The skip may pass the maximum, so the value is clamped before it becomes the start.
    value = std::min<std::int32_t>(value, scrlSprites->maximum());
    first_ = value;
    // Written back with signals blocked so this handler does not run again for its own correction.
    if (scrlSprites->value() != value) {
        const QSignalBlocker quiet(scrlSprites);
        scrlSprites->setValue(value);
    }
    LayoutSpriteList();
}

void frmSpriteChange2::tmrSprite_Timer()
{
    if (!InGame)
        return;
    // Clears and redraws every row on each tick, so list changes show within one tick.
    picSprite->Cls();
    const QImage sprites = frmGFX.picSprites.image();
    for (std::size_t i = 0; i < list_.size(); ++i) {
        const std::int16_t sprite = list_[i];
        if (sprite == NoSpriteRow)
            continue;
        const int y = static_cast<int>(i) * kRow;
        // Each sprite is the 32-pixel cell at y sprite * 32 in the sprite sheet's column at x 96.
        picSprite->BitBlt(0, y, kRow, kRow, sprites, 96, sprite * kRow, platform::RasterOp::SrcCopy);
        if (sprite == PreviewSprite) {
            // An And pass with the border picture's part at x 32, followed by a Paint pass with
            // its part at x 0, lays the frame over the chosen sprite.
            picSprite->BitBlt(0, y, kRow, kRow, picItemBorder, kRow, 0, platform::RasterOp::SrcAnd);
            picSprite->BitBlt(0, y, kRow, kRow, picItemBorder, 0, 0, platform::RasterOp::SrcPaint);
        }
    }
}

void frmSpriteChange2::lblDone_Click()
{
    const std::int32_t item = GetPlayerInvItem(MyIndex, invNum_);
    // The slot is checked again because its item may have changed since the window opened; the
    // window unloads either way.
    if (invNum_ >= 1 && invNum_ <= InventorySlotCount && Items.contains(item) && Items[item].Type == kSpriteTypeToken)
        SendTokenSpriteChange(invNum_, PreviewSprite);
    else
        AddChatLine("Unable to proceed.", 12, 7);
    platform::unloadForm(this);
}

void frmSpriteChange2::lblCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
