/*
 * setInk copies the control's palette, recolours the text and ground roles of each part set in
 * ink.parts, and sets the palette back.
 */
#include "platform/ui/Ink.h"

#include <QPalette>
#include <QWidget>

namespace velmora::platform {

namespace {

struct RolePair {
    InkPart part;
    QPalette::ColorRole text;
    QPalette::ColorRole ground;
};

// A part missing from this table colours nothing.
constexpr RolePair kRoles[] = {
    {CaptionInk, QPalette::WindowText, QPalette::Window},
    {BoxInk, QPalette::Text, QPalette::Base},
    {ButtonInk, QPalette::ButtonText, QPalette::Button},
};

} // namespace

void setInk(QWidget* control, const Ink& ink)
{
    QPalette p = control->palette();
    for (const RolePair& roles : kRoles) {
        if ((ink.parts & roles.part) == 0)
            continue;
        if (ink.fore) {
            p.setColor(QPalette::Active, roles.text, *ink.fore);
            p.setColor(QPalette::Inactive, roles.text, *ink.fore);
            // A steady ink also writes `fore` into Disabled, so `dimmed` is skipped for it.
            if (ink.steady)
                p.setColor(QPalette::Disabled, roles.text, *ink.fore);
        }
        if (ink.dimmed && !ink.steady)
            p.setColor(QPalette::Disabled, roles.text, *ink.dimmed);
        // No colour group is given, so the ground is the same in every state.
        if (ink.back)
            p.setColor(roles.ground, *ink.back);
    }
    control->setPalette(p);
    // Without an auto-filled background, a caption's Window colour would not be painted.
    if (ink.back && (ink.parts & CaptionInk) != 0)
        control->setAutoFillBackground(true);
}

} // namespace velmora::platform
