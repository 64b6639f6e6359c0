#pragma once
// How the guild dialogs dress the labels the builders make: captions that keep the arrow pointer, ink that holds
// in every state, headings, and labels that work as buttons.
#include <QColor>

namespace velmora::platform {
class ClickLabel;
}
class QWidget;

namespace velmora::guild_look {

// A click label that only shows a caption: the arrow pointer, not the hand of a label that reacts.
platform::ClickLabel* asCaption(platform::ClickLabel* label);
// The caption's ink in every state, a disabled one included.
void setInkAllStates(QWidget* w, const QColor& ink);
// A dialog's heading: bold, 20 pixels high, centred.
void dressHeading(platform::ClickLabel* label);
// A label used as a button: centred, bold and underlined (the builder gives it the hand pointer).
void dressAsButton(platform::ClickLabel* label);

} // namespace velmora::guild_look
