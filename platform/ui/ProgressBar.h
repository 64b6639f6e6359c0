#pragma once
// A progress bar whose Min, Max and Value are always consistent: Value is kept inside Min..Max
// (Value = Max and Min = Max are allowed); moving Min above Max, or Max below Min, moves the other
// bound with it. Out-of-range values are clamped rather than refused, so a count from the server that
// overshoots never stops the caller.
#include <QWidget>

class QProgressBar;

namespace velmora::platform {

class ProgressBar : public QWidget {
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    void setMin(int min);
    void setMax(int max);
    void setValue(int value);

    // The fraction shown, 0..1 (full when Min = Max).
    double fraction() const;

    // While busy the bar shows activity without an amount (for work of unknown size); Value is kept.
    void setBusy(bool busy);
    bool busy() const { return busy_; }

private:
    void redraw();

    QProgressBar* bar_;
    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    bool busy_ = false;
};

} // namespace velmora::platform
