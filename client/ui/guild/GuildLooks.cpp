/*
 * Builds the text looks that the guild dialogs pass to the control builders. Each look starts from
 * the parent widget's font: a caption keeps the parent's pointer, a heading is bold at 20 pixels
 * and centred, and a button look is bold and underlined.
 */
#include "client/ui/guild/GuildLooks.h"

#include <QWidget>

namespace velmora::guild_look {

platform::build::TextLook captionLook(const platform::build::TextLook& look)
{
    return platform::build::fillLook(look, {.pointer = platform::build::Pointer::Parent});
}

QFont boldFont(const QWidget* parent)
{
    QFont f = parent->font();
    f.setBold(true);
    return f;
}

platform::build::TextLook headingLook(const QWidget* parent, platform::Ink ink)
{
    QFont f = boldFont(parent);
    f.setPixelSize(20);
    return captionLook({.align = Qt::AlignCenter, .font = f, .ink = ink});
}

platform::build::TextLook buttonLook(const QWidget* parent, platform::Ink ink)
{
    QFont f = boldFont(parent);
    f.setUnderline(true);
    return {.align = Qt::AlignCenter, .font = f, .ink = ink};
}

} // namespace velmora::guild_look
