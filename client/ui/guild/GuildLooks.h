#pragma once
// The looks the guild dialogs hand to the builders: captions that keep the parent's pointer, headings, and labels that
// work as buttons.
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Ink.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace velmora::guild_look {

// A click label that only shows a caption: the parent's pointer, not the hand of a label that reacts.
platform::build::TextLook captionLook(const platform::build::TextLook& look = {});
// A dialog's heading: a caption in the parent's font, bold, 20 pixels high, centred.
platform::build::TextLook headingLook(const QWidget* parent, platform::Ink ink = {});
// A label used as a button: the parent's font, bold and underlined, centred (the builder gives it the hand pointer).
platform::build::TextLook buttonLook(const QWidget* parent, platform::Ink ink = {});
// The parent's font in bold, as the row captions and titles show names.
QFont boldFont(const QWidget* parent);

} // namespace velmora::guild_look
