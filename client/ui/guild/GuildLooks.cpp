#include "client/ui/guild/GuildLooks.h"

#include "platform/ui/ClickArea.h"

#include <QPalette>

namespace velmora::guild_look {

platform::ClickLabel* asCaption(platform::ClickLabel* label)
{
    label->unsetCursor();
    return label;
}

void setInkAllStates(QWidget* w, const QColor& ink)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ink);
    w->setPalette(p);
}

void dressHeading(platform::ClickLabel* label)
{
    QFont f = label->font();
    f.setBold(true);
    f.setPixelSize(20);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
}

void dressAsButton(platform::ClickLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setUnderline(true);
    f.setBold(true);
    label->setFont(f);
}

} // namespace velmora::guild_look
