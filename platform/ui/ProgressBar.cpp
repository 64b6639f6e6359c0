/*
 * Wraps a Qt progress bar whose Min, Max and Value the setters keep ordered; redraw maps their
 * fraction onto the inner bar's fixed 0..Steps range, or onto an empty range while busy.
 */
#include "platform/ui/ProgressBar.h"

#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora::platform {

namespace {
constexpr int Steps = 10000; // resolution of the drawn bar
}

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent), bar_(new QProgressBar(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_);
    bar_->setRange(0, Steps);
    bar_->setTextVisible(false);
    redraw();
}

void ProgressBar::setMin(int min)
{
    min_ = min;
    // Max is raised first so that std::clamp gets low <= high.
    max_ = std::max(max_, min_);
    value_ = std::clamp(value_, min_, max_);
    redraw();
}

void ProgressBar::setMax(int max)
{
    max_ = max;
    min_ = std::min(min_, max_);
    value_ = std::clamp(value_, min_, max_);
    redraw();
}

void ProgressBar::setValue(int value)
{
    value_ = std::clamp(value, min_, max_);
    redraw();
}

double ProgressBar::fraction() const
{
    if (max_ == min_) {
        return 1.0;
    }
    // For example, Value 25 in 0..200 gives 0.125, drawn as 1250 of 10000 steps.
    return (double(value_) - double(min_)) / (double(max_) - double(min_));
}

void ProgressBar::setBusy(bool busy)
{
    busy_ = busy;
    redraw();
}

void ProgressBar::redraw()
{
    // A range of 0..0 is how the bar shows activity without an amount.
    bar_->setRange(0, busy_ ? 0 : Steps);
    // Truncates, so the bar reaches Steps only when Value equals Max.
    bar_->setValue(busy_ ? 0 : int(fraction() * Steps));
}

} // namespace velmora::platform
