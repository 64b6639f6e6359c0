#include "platform/ui/ClickArea.h"

namespace velmora::platform {

ClickArea::ClickArea(QWidget* parent) : MouseControl<QWidget>(parent) {}

ClickLabel::ClickLabel(QWidget* parent) : ClickLabel(QString(), parent) {}

ClickLabel::ClickLabel(const QString& caption, QWidget* parent) : MouseControl<QLabel>(parent)
{
    // Captions are shown as they are (names from the server among them), never read as markup.
    setTextFormat(Qt::PlainText);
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
