#pragma once
// A control's colours, set one way in every window: the builders' ink option, an area's shared look and a
// window's own colours all go through setInk, so "dimmed when disabled" and "the same in every state" mean one
// thing everywhere. The colours reach the control's children, as a window's colours reach its controls.
#include <QColor>
#include <optional>

class QWidget;

namespace velmora::platform {

// Whose text and ground an ink colours; parts combine.
enum InkPart : unsigned {
    CaptionInk = 1, // captions, windows and panels (window text on the window's ground)
    BoxInk = 2,     // text boxes and lists (text on base)
    ButtonInk = 4,  // buttons (button text on the button face)
};

struct Ink {
    std::optional<QColor> fore;
    std::optional<QColor> back; // in every state; a caption's ground is then filled
    // While disabled the text shows `dimmed`; without one it keeps the Disabled colour the palette already had
    // (inherited from the parent). A steady ink keeps `fore` in every state.
    std::optional<QColor> dimmed;
    bool steady = false;
    unsigned parts = CaptionInk;

    bool given() const { return fore || back || dimmed; }
};

void setInk(QWidget* control, const Ink& ink);

// Text in `fore` whether the control is enabled or not.
inline Ink steady(const QColor& fore)
{
    return {.fore = fore, .steady = true};
}

} // namespace velmora::platform
