#pragma once
// The progress-bar control: a box filled from the left as far as its value lies between Min and Max, with a
// centred caption that can carry the percentage. Everything is drawn in software with the bundled fixed
// font, so every pixel is known: the caption is printed in ForeColor, then the filled part is inverted
// against FillColor (each pixel becomes NOT(pixel XOR FillColor)), so the caption stays readable over it.
//
// The control keeps its settings in its host's stored property set: it is created from one (or as a new
// control without one) and writes its settings back into one. The value is not stored.
//
// Setting value draws the bar at once; every other property is only stored (Caption, Max, Min,
// CaptionStyle, FillColor, CaptionFont) or handed to the picture (Appearance, BorderStyle, Enabled,
// ForeColor, BackColor) and shows with the next value.
#include "platform/draw/Surface.h"
#include "platform/ui/Colors.h"
#include "platform/ui/PropertyBag.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class PB : public QWidget {
public:
    // A new control (Max 100, Min 0, CaptionStyle 2, blue fill) when `saved` is null, otherwise one that
    // reads its settings from `saved`.
    explicit PB(QWidget* parent, const platform::PropertyBag* saved = nullptr);
    ~PB() override;

    // 0 flat, 1 three-dimensional.
    std::int16_t Appearance() const { return appearance_; }
    void setAppearance(std::int16_t appearance);
    // Stored trimmed. Game text (cp1252).
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string_view caption);
    std::int32_t Max() const { return max_; }
    void setMax(std::int32_t max);
    std::int32_t Min() const { return min_; }
    void setMin(std::int32_t min);
    // Named after the property: it hides QWidget::setEnabled, and passes the flag to the picture.
    bool Enabled() const;
    void setEnabled(bool enabled);
    // 0 none, 1 fixed single.
    std::int16_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(std::int16_t style);
    // 0 nothing, 1 the Caption, 2 the percentage, any other the Caption, a blank and the percentage.
    std::int16_t CaptionStyle() const { return captionStyle_; }
    void setCaptionStyle(std::int16_t style);
    const platform::StoredFont& CaptionFont() const { return captionFont_; }
    void setCaptionFont(const platform::StoredFont& font);
    // Colour properties (&HBBGGRR or a system colour, see platform::colorFromOle).
    std::uint32_t FillColor() const { return fillColor_; }
    void setFillColor(std::uint32_t colour);
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t colour);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t colour);

    // The last value assigned, as assigned (not clamped).
    std::int32_t value() const { return value_; }
    // Stores the value and draws the bar.
    void setValue(std::int32_t value);
    // Repaints the picture as drawn.
    void Refresh();

    // Writes the settings into `bag`; values equal to their defaults are left out.
    void WriteProperties(platform::PropertyBag& bag) const;
    // A setting changed since the control was created or last written.
    bool propertiesChanged() const { return changed_; }

    // The text the caption style gives for `value`, as it would be drawn.
    std::string captionText(std::int32_t value) const;
    // What the control shows: the border and the drawing inside it.
    QImage picture();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Picture;
    void InitProperties();
    void ReadProperties(const platform::PropertyBag& bag);
    void propertyChanged() { changed_ = true; }
    void draw(std::int32_t value);
    // Gives the drawing area the control's size less its border; true when it had to be made anew (cleared).
    bool fitSurface();
    // Pixels of the border on each side for the current Appearance and BorderStyle.
    int borderWidth() const;

    Picture* picProgress_ = nullptr;
    platform::draw::Surface inside_; // the drawing area, the control less its border
    bool drawn_ = false;             // a value was drawn since the last resize

    std::string caption_;
    std::int32_t max_ = 0;
    std::int32_t min_ = 0;
    std::int32_t value_ = 0;
    std::int16_t captionStyle_ = 0;
    std::uint32_t fillColor_ = 0;
    platform::StoredFont captionFont_;
    // The picture's own settings, before any property set is read.
    std::int16_t appearance_ = 1;
    std::int16_t borderStyle_ = 1;
    std::uint32_t foreColor_;
    std::uint32_t backColor_;
    bool changed_ = false;
};

} // namespace velmora
