/*
 * Small factories that create the guild windows' labels and buttons on a parent widget, giving
 * each an object name and placing it with twip coordinates through placeTw.
 */
#include "client/ui/guild/GuildControls.h"

#include "platform/ui/Twips.h"

namespace velmora {

platform::ClickLabel* guildLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h)
{
    // The label is created with a parent, so Qt deletes it together with that parent.
    auto* l = new platform::ClickLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    // Plain text, so a caption with markup characters shows exactly as written.
    l->setTextFormat(Qt::PlainText);
    platform::placeTw(l, x, y, w, h);
    return l;
}

platform::CommandButton* guildButton(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
                                     int h)
{
    auto* b = new platform::CommandButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    platform::placeTw(b, x, y, w, h);
    return b;
}

platform::ClickLabel* guildLabelButton(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
                                       int h)
{
    // Built on guildLabel, then given a pointing cursor, centred alignment and bold underlined
    // text, so it reads as a clickable link.
    platform::ClickLabel* l = guildLabel(parent, name, caption, x, y, w, h);
    l->setCursor(Qt::PointingHandCursor);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setUnderline(true);
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace velmora
