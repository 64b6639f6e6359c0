#include "platform/ui/ClickArea.h"

namespace velmora::platform {

ClickArea::ClickArea(QWidget* parent) : MouseControl<QWidget>(parent) {}

ClickLabel::ClickLabel(QWidget* parent) : MouseControl<QLabel>(parent) {}

ClickLabel::ClickLabel(const QString& caption, QWidget* parent) : MouseControl<QLabel>(parent)
{
    setText(caption);
}

TickLabel::TickLabel(QWidget* parent) : ClickLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void TickLabel::clicked()
{
    setTicked(!isTicked());
    ClickLabel::clicked();
}

} // namespace velmora::platform
