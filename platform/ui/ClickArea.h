#pragma once
// Click areas and labels: the buttons of the client's design are mostly invisible areas over a
// background picture, or plain labels, that raise mouse events and Click.
#include "platform/ui/MouseControl.h"

#include <QLabel>
#include <QWidget>

namespace velmora::platform {

// An invisible rectangle that takes the mouse; draws nothing.
class ClickArea : public MouseControl<QWidget> {
public:
    explicit ClickArea(QWidget* parent = nullptr);
};

// A label with mouse events; its caption is plain text.
class ClickLabel : public MouseControl<QLabel> {
public:
    explicit ClickLabel(QWidget* parent = nullptr);
    ClickLabel(const QString& caption, QWidget* parent);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};

// A label drawn as a check box: caption "X" means ticked and "" not ticked. A click toggles it ("X"
// becomes "", anything else becomes "X") before the Click handler runs.
class TickLabel : public ClickLabel {
public:
    explicit TickLabel(QWidget* parent = nullptr);

    bool isTicked() const { return text() == QLatin1String("X"); }
    void setTicked(bool ticked) { setText(ticked ? QStringLiteral("X") : QString()); }

protected:
    void clicked() override;
};

} // namespace velmora::platform
