/*
 * Implements the progress bar as a child Picture widget that covers the control and paints
 * whatever picture() returns: a border drawn with QPainter around the software surface inside_.
 * Most setters only store their value and mark changed_; Appearance and BorderStyle also go
 * through resizeEvent, because the border width sets the surface size. setValue draws into inside_
 * through draw(), which paints the background, centres the caption and then inverts the filled
 * columns. fitSurface remakes and clears the surface whenever the size changes, so resizeEvent and
 * picture() redraw the last value once one has been drawn.
 */
#include "client/ui/menu/PB.h"

#include "platform/draw/BitmapFont.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlBuilders.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velmora {

using platform::draw::BitmapFont;
using platform::draw::Rgb;

namespace {

// FillColor of a new control: blue, &HFF0000.
constexpr std::uint32_t kBlue = 0xFF0000;

// Colour properties are OLE values that may name system colours, so they go through colorFromOle
// before becoming a surface pixel.
Rgb rgbOf(std::uint32_t colour)
{
    const QColor c = platform::colorFromOle(colour);
    return platform::draw::rgb(c.red(), c.green(), c.blue());
}

// The bundled cell that stands in for a caption font: small sizes take the 8 x 13 cell, larger the 8 x 16.
const BitmapFont& fontFor(const platform::StoredFont& font)
{
    return BitmapFont::get(font.Size <= 9 ? BitmapFont::Cell::Medium13 : BitmapFont::Cell::Large16);
}

} // namespace

// The constituent picture: shows what the control drew, with its border.
class PB::Picture : public QWidget {
public:
    explicit Picture(PB* owner) : QWidget(owner), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // picture() can refit and redraw first, so each paint shows the control's current size.
        painter.drawImage(0, 0, owner_->picture());
    }

private:
    PB* owner_;
};

PB::PB(QWidget* parent, const platform::PropertyBag* saved)
    : QWidget(parent), foreColor_(platform::kSystemButtonText), backColor_(platform::kSystemButtonFace)
{
    // The picture covers the whole control; resizeEvent keeps it so.
    picProgress_ = new Picture(this);
    platform::build::place(picProgress_, "picProgress", platform::RectTw::fromPixels(picProgress_->geometry()));
    if (saved)
        ReadProperties(*saved);
    else
        InitProperties();
    // Every setter run by ReadProperties or InitProperties marks a change, so the flag is cleared
    // here to make a freshly built control read as unchanged.
    changed_ = false;
}

PB::~PB() = default;

void PB::InitProperties()
{
    max_ = 100;
    min_ = 0;
    backColor_ = platform::kSystemButtonFace; // the control's own background
    fillColor_ = kBlue;
    captionStyle_ = 2;
    // ForeColor is not set here, so a new control keeps the system button-text colour from the
    // constructor.
    setCaptionFont(platform::StoredFont{});
}

void PB::ReadProperties(const platform::PropertyBag& bag)
{
    // Colours are stored as signed 32-bit numbers; casting back restores the same bits, including
    // values with the high bit set.
    const auto colour = [&bag](const char* key, std::uint32_t current) {
        return static_cast<std::uint32_t>(bag.ReadProperty<std::int32_t>(key, static_cast<std::int32_t>(current)));
    };
    setAppearance(bag.ReadProperty<std::int16_t>("Appearance", appearance_));
    setForeColor(colour("ForeColor", foreColor_));
    setBackColor(colour("BackColor", backColor_));
    setFillColor(colour("FillColor", fillColor_));
    setBorderStyle(bag.ReadProperty<std::int16_t>("BorderStyle", 1));
    // A stored set without CaptionStyle gives 3, while a new control gets 2 from InitProperties.
    setCaptionStyle(bag.ReadProperty<std::int16_t>("CaptionStyle", 3));
    setEnabled(bag.ReadProperty<bool>("Enabled", true));
    setCaption(bag.ReadProperty<std::string>("Caption", ""));
    // Max and Min are not checked against each other; captionText and draw treat Max <= Min as an
    // empty bar.
    setMax(bag.ReadProperty<std::int32_t>("Max", 100));
    setMin(bag.ReadProperty<std::int32_t>("Min", 0));
    // Without a stored font, captionFont_ stays default-constructed, because InitProperties does
    // not run on this path.
    if (bag.contains("CaptionFont"))
        setCaptionFont(bag.ReadProperty<platform::StoredFont>("CaptionFont", captionFont_));
}

void PB::WriteProperties(platform::PropertyBag& bag) const
{
    using Colour = std::int32_t;
    bag.WriteProperty<std::int16_t>("Appearance", appearance_);
    bag.WriteProperty<Colour>("ForeColor", static_cast<Colour>(foreColor_));
    bag.WriteProperty<Colour>("BackColor", static_cast<Colour>(backColor_));
    bag.WriteProperty<Colour>("FillColor", static_cast<Colour>(fillColor_));
    // The third argument is the same default that ReadProperties uses, so a setting left out reads
    // back unchanged.
    bag.WriteProperty<std::int16_t>("BorderStyle", borderStyle_, 1);
    bag.WriteProperty<std::int16_t>("CaptionStyle", captionStyle_, 3);
    bag.WriteProperty<bool>("Enabled", Enabled(), true);
    bag.WriteProperty<std::string>("Caption", caption_);
    bag.WriteProperty<std::int32_t>("Max", max_, 100);
    bag.WriteProperty<std::int32_t>("Min", min_, 0);
    bag.WriteProperty<platform::StoredFont>("CaptionFont", captionFont_);
}

void PB::setAppearance(std::int16_t appearance)
{
    appearance_ = appearance;
    propertyChanged();
    // The border width depends on Appearance, so the surface is refitted and a drawn value is
    // drawn again at once.
    resizeEvent(nullptr); // the border belongs to the picture and changes at once
}

void PB::setCaption(std::string_view caption)
{
    caption_ = std::string(platform::trimBlanks(caption));
    propertyChanged();
}

void PB::setMax(std::int32_t max)
{
    max_ = max;
    propertyChanged();
}

void PB::setMin(std::int32_t min)
{
    min_ = min;
    propertyChanged();
}

bool PB::Enabled() const
{
    // Reads the picture's flag, not this widget's own, which setEnabled never changes.
    return picProgress_->isEnabled();
}

void PB::setEnabled(bool enabled)
{
    picProgress_->setEnabled(enabled);
    propertyChanged();
}

void PB::setBorderStyle(std::int16_t style)
{
    borderStyle_ = style;
    propertyChanged();
    resizeEvent(nullptr);
}

void PB::setCaptionStyle(std::int16_t style)
{
    captionStyle_ = style;
    propertyChanged();
}

void PB::setCaptionFont(const platform::StoredFont& font)
{
    captionFont_ = font;
    propertyChanged();
}

void PB::setFillColor(std::uint32_t colour)
{
    fillColor_ = colour;
    propertyChanged();
}

void PB::setForeColor(std::uint32_t colour)
{
    foreColor_ = colour;
    propertyChanged();
}

void PB::setBackColor(std::uint32_t colour)
{
    backColor_ = colour;
    propertyChanged();
}

void PB::setValue(std::int32_t value)
{
    value_ = value;
    draw(value);
}

void PB::Refresh()
{
    picProgress_->update();
}

std::string PB::captionText(std::int32_t value) const
{
    // Without a range there is nothing to divide by: the bar reads empty.
    std::string percent = "0%";
    // Example: Min 0, Max 200, value 50 gives 25%; value 300 is clamped to 200 and gives 100%;
    // llround turns 12.5 into 13.
    if (max_ > min_) {
        const double clamped = value > max_ ? max_ : (value < min_ ? min_ : value);
        const double share = 100.0 * (clamped - double(min_)) / (double(max_) - double(min_));
        percent = std::to_string(std::llround(share)) + "%";
    }
    switch (captionStyle_) {
    case 0:
        return {};
    case 1:
        return caption_;
    case 2:
        return percent;
    default:
        // Caption "HP" with 25% gives "HP 25%"; an empty caption gives just "25%".
        return caption_.empty() ? percent : caption_ + " " + percent;
    }
}

int PB::borderWidth() const
{
    if (borderStyle_ != 1)
        return 0;
    // Only BorderStyle 1 draws a border: one pixel when flat, two when three-dimensional.
    return appearance_ == 0 ? 1 : 2;
}

bool PB::fitSurface()
{
    const int b = borderWidth();
    // A control smaller than its two borders gets a zero-sized surface instead of a negative one.
    const int width = std::max(0, this->width() - 2 * b), height = std::max(0, this->height() - 2 * b);
    // A surface of the same size is kept with its drawing intact; only a new one is cleared.
    if (!inside_.isNull() && inside_.width() == width && inside_.height() == height)
        return false;
    inside_ = platform::draw::Surface(width, height);
    if (!inside_.isNull())
        inside_.fill(inside_.rect(), rgbOf(backColor_));
    return true;
}

void PB::draw(std::int32_t value)
{
    drawn_ = true;
    fitSurface();
    // With no room to draw, the picture is still repainted so the border shows.
    if (inside_.isNull()) {
        Refresh();
        return;
    }
    const int width = inside_.width(), height = inside_.height();
    // fitSurface clears only a new surface, so a kept surface still holds the previous value and
    // must be wiped.
    inside_.fill(inside_.rect(), rgbOf(backColor_));

    const std::string text = captionText(value);
    const BitmapFont& font = fontFor(captionFont_);
    const int textWidth = int(text.size()) * BitmapFont::advance;
    // Example: width 100 and a 24-pixel caption give x = 38; a caption wider than the area gives a
    // negative x.
    const int x = int(std::floor((width - textWidth) / 2.0));
    const int y = int(std::floor((height - font.height()) / 2.0));
    font.drawText(inside_, x, y, text, rgbOf(foreColor_));

    int filled = 0;
    if (max_ > min_) {
        const double clamped = value > max_ ? max_ : (value < min_ ? min_ : value);
        // Example: Min 0, Max 100, value 50 over 120 columns fills 60 columns.
        filled = int(std::llround((clamped - double(min_)) / (double(max_) - double(min_)) * width));
    }
    const Rgb fill = rgbOf(fillColor_);
    for (int row = 0; row < height; ++row) {
        Rgb* line = inside_.scanLine(row);
        for (int column = 0; column < filled; ++column)
            line[column] = ~(line[column] ^ fill) & 0xFFFFFFu;
    }
    Refresh();
}

QImage PB::picture()
{
    // A size that changed while the control was hidden (no resize event yet) is taken up here.
    if (fitSurface() && drawn_)
        draw(value_);
    QImage image(size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(platform::colorFromOle(backColor_));
    QPainter painter(&image);
    const int b = borderWidth();
    const QRect all = image.rect();
    if (b == 1) {
        painter.setPen(QColor(0, 0, 0));
        // A one-pixel pen's rectangle covers its right and bottom edges too, so the rectangle is
        // shrunk by one to stay inside the image.
        painter.drawRect(all.adjusted(0, 0, -1, -1));
    } else if (b == 2) {
        // Sunken: shadow above and left, light below and right, twice.
        const auto edge = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
            painter.setPen(topLeft);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        };
        edge(all, QColor(160, 160, 160), QColor(255, 255, 255));
        edge(all.adjusted(1, 1, -1, -1), QColor(105, 105, 105), QColor(227, 227, 227));
    }
    // The inside is copied only when it exactly fills the area inside the border; otherwise only
    // the background and border show.
    if (!inside_.isNull() && inside_.width() == image.width() - 2 * b && inside_.height() == image.height() - 2 * b)
        painter.drawImage(b, b, inside_.image());
    return image;
}

void PB::resizeEvent(QResizeEvent*)
{
    // The picture always spans the whole control, border included.
    picProgress_->setGeometry(rect());
    // A new size clears the drawing; a bar that showed a value shows it again.
    if (fitSurface() && drawn_)
        draw(value_);
    else
        Refresh();
}

} // namespace velmora
