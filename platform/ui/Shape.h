#pragma once
// A shape control: a rectangle filled with one colour that draws nothing else and takes no input (the status
// bars are such shapes inside a frame picture).
#include <QColor>
#include <QWidget>

namespace velmora::platform {

class Shape : public QWidget {
public:
    explicit Shape(QWidget* parent = nullptr);

    void setFillColor(const QColor& color);
    QColor fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor fill_ = QColor(Qt::black);
};

} // namespace velmora::platform
