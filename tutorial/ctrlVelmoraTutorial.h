#pragma once
// The tutorial page viewer: four 400 x 400 pages (0 the menu, 1 Movement, 2 Attacking, 3 Reading Signs)
// shown as the control's background, and five caption-less buttons over the labels the pages draw. All
// five stay in place and active on every page.
#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

namespace velmora::tutorial {

// A button without a caption over a label that the page picture draws: it only lights the label up while
// the mouse is over it and darkens it while pressed.
class PageButton : public QAbstractButton {
public:
    explicit PageButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ctrlVelmoraTutorial : public QWidget {
public:
    static constexpr std::int16_t LastIndex = 3;

    // Sizes itself to 6000 x 6000 twips and shows page 0.
    explicit ctrlVelmoraTutorial(QWidget* parent);
    ~ctrlVelmoraTutorial() override;

    void GoBack();
    void GoNext();
    // Only 0..LastIndex; anything else (negative too) changes nothing.
    void GoToIndex(std::int16_t Index);
    std::int16_t pageIndex() const { return pageIndex_; }

    // The event CloseMe. Its handler may release the control: see raisingEvent().
    std::function<void()> onCloseMe;
    // True while CloseMe is being raised: whoever deletes the control then must use deleteLater().
    bool raisingEvent() const { return raising_ > 0; }

    // Controls that still live (for DllCanUnloadNow).
    static int liveCount();

    std::array<QImage, LastIndex + 1> picTutorial;
    std::array<PageButton*, 3> cmdMenuOption{};
    PageButton* cmdMenu = nullptr;
    PageButton* cmdClose = nullptr;

    void cmdMenuOption_Click(int Index);
    void cmdMenu_Click();
    void cmdClose_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPage(std::int16_t index);

    std::int16_t pageIndex_ = 0;
    int raising_ = 0;
};

} // namespace velmora::tutorial
