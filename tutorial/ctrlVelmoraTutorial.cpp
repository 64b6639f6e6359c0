/*
 * Builds the tutorial page viewer. The constructor loads the four page pictures from the library's
 * resources, lays five PageButtons over the labels those pictures draw, and shows page 0. Every
 * page change goes through showPage, which stores the index and schedules a repaint; paintEvent
 * then draws the stored picture at the origin. This holds whether the change comes from GoBack,
 * GoNext, GoToIndex or a button. A shared counter tracks living widgets for the library's unload
 * check, and raising_ marks the time while CloseMe's handler is on the stack.
 */
#include "tutorial/ctrlVelmoraTutorial.h"

#include "platform/ui/Twips.h"

#include <QPainter>
#include <atomic>

using velmora::platform::placeTw;
using velmora::platform::tw;

namespace velmora::tutorial {
namespace {

// Raised in the constructor and lowered in the destructor; read through liveCount.
std::atomic<int> liveControls{0};

// The pages are compiled into the library; nothing is read from loose files.
QImage pagePicture(int index)
{
    QImage picture(QStringLiteral(":/velmora/tutorial/page%1.bmp").arg(index));
    if (picture.isNull()) { // cannot happen with a sound build; an empty page beats a crash
        // The fallback is 6000 twips square, the same size the constructor gives the control.
        picture = QImage(tw(6000), tw(6000), QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
    }
    // Converted so that every page, loaded or filled, has the same pixel format.
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

PageButton::PageButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover); // repaint on entering and leaving
}

void PageButton::paintEvent(QPaintEvent*)
{
    if (!isDown() && !underMouse())
        return; // the page's own label is the face
    QPainter painter(this);
    painter.fillRect(rect(), isDown() ? QColor(0, 0, 0, 70) : QColor(255, 240, 200, 60));
    painter.setPen(QColor(255, 240, 200, 160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ctrlVelmoraTutorial::ctrlVelmoraTutorial(QWidget* parent) : QWidget(parent)
{
    ++liveControls;
    for (int i = 0; i <= LastIndex; ++i)
        picTutorial[std::size_t(i)] = pagePicture(i);

    const auto button = [this](const char* name, int leftTw, int topTw, int widthTw, int heightTw) {
        auto* b = new PageButton(this);
        b->setObjectName(QString::fromLatin1(name));
        placeTw(b, leftTw, topTw, widthTw, heightTw);
        return b;
    };
    // Option i sits at top 615 + 360 * i twips (615, 975, 1335), and clicking it shows page i + 1.
    for (int i = 0; i < 3; ++i) {
        PageButton* option = button("cmdMenuOption", 1665, 615 + 360 * i, 2475, 360);
        option->setProperty("index", i);
        connect(option, &QAbstractButton::clicked, this, [this, i] { cmdMenuOption_Click(i); });
        cmdMenuOption[std::size_t(i)] = option;
    }
    cmdMenu = button("cmdMenu", 0, 5640, 855, 375);
    connect(cmdMenu, &QAbstractButton::clicked, this, [this] { cmdMenu_Click(); });
    cmdClose = button("cmdClose", 5160, 5640, 855, 375);
    connect(cmdClose, &QAbstractButton::clicked, this, [this] { cmdClose_Click(); });

    resize(tw(6000), tw(6000));
    showPage(0);
}

ctrlVelmoraTutorial::~ctrlVelmoraTutorial()
{
    --liveControls;
}

int ctrlVelmoraTutorial::liveCount()
{
    return liveControls;
}

void ctrlVelmoraTutorial::GoBack()
{
    // Each step stops at an end: GoBack on page 0 and GoNext on page LastIndex do nothing. This
    // keeps pageIndex_ within 0..LastIndex.
    if (pageIndex_ > 0)
        showPage(std::int16_t(pageIndex_ - 1));
}

void ctrlVelmoraTutorial::GoNext()
{
    if (pageIndex_ < LastIndex)
        showPage(std::int16_t(pageIndex_ + 1));
}

void ctrlVelmoraTutorial::GoToIndex(std::int16_t Index)
{
    if (Index >= 0 && Index <= LastIndex)
        showPage(Index);
}

void ctrlVelmoraTutorial::cmdMenuOption_Click(int Index)
{
    showPage(std::int16_t(Index + 1));
}

void ctrlVelmoraTutorial::cmdMenu_Click()
{
    showPage(0);
}

void ctrlVelmoraTutorial::cmdClose_Click()
{
    // A copy: the handler may clear onCloseMe or release the control.
    const auto handler = onCloseMe;
    if (!handler)
        return;
    // raisingEvent reads true only between these two steps, and destroy uses it to choose
    // deleteLater over delete.
    ++raising_;
    handler();
    // Still valid if the handler released the control, because destroy defers the deletion while
    // this counter is above zero.
    --raising_;
}

void ctrlVelmoraTutorial::showPage(std::int16_t index)
{
    pageIndex_ = index;
    update();
}

void ctrlVelmoraTutorial::paintEvent(QPaintEvent*)
{
    // The index is always within the array: every caller of showPage either checks its range or
    // passes a fixed valid page.
    QPainter(this).drawImage(0, 0, picTutorial[std::size_t(pageIndex_)]);
}

} // namespace velmora::tutorial
