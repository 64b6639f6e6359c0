#pragma once
// A frame: a titled border around controls. Its Caption can change at run time; disabling it disables
// everything inside (a control inside keeps its own Enabled, shown again when the frame is enabled), and
// option buttons inside form one group of their own. Controls are placed in the frame's coordinates
// (its top-left corner, the title line included, as in the design).
#include <QGroupBox>

namespace velmora::platform {

class Frame : public QGroupBox {
public:
    explicit Frame(QWidget* parent = nullptr);
    Frame(const QString& caption, QWidget* parent);

    QString Caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
    bool Enabled() const { return isEnabled(); }
};

// A line control: a straight line from (X1, Y1) to (X2, Y2) in pixels of its parent, BorderWidth pixels
// wide. It takes no input. Elements of a Line control array loaded at run time start hidden, like every
// loaded element; the window sets their ends.
class Line : public QWidget {
public:
    explicit Line(QWidget* parent = nullptr);

    void setEnds(int x1, int y1, int x2, int y2);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    QColor BorderColor() const { return color_; }
    void setBorderColor(const QColor& color);
    int BorderWidth() const { return width_; }
    void setBorderWidth(int width);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void place();
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int width_ = 1;
    QColor color_ = QColor(Qt::black);
};

} // namespace velmora::platform
