#include "client/ui/game/frmQuitMenu.h"

#include "client/core/modGameLogic.h"
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "client/ui/game/frmOptions.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

namespace qm = game_layout::quit_menu;

const QColor kHovered(0, 192, 0);
constexpr int kFrame = 8; // the brown frame of the menu's picture

// Stands in for the picture while it is missing: a dark panel inside a brown frame.
QImage plainMenu()
{
    QImage image(qm::Picture.w, qm::Picture.h, QImage::Format_RGB32);
    image.fill(QColor(96, 62, 30));
    QPainter painter(&image);
    painter.fillRect(image.rect().adjusted(6, 6, -6, -6), QColor(24, 22, 26));
    return image;
}

} // namespace

frmQuitMenu::frmQuitMenu()
{
    setObjectName(QStringLiteral("frmQuitMenu"));
    setCaption(QStringLiteral("Form2"));
    setBorderlessFixedSizeTw(qm::ClientWidthTw, qm::ClientHeightTw);
    background_ = LoadWindowPicture("frmQuitMenu");
    if (background_.isNull())
        background_ = plainMenu();

    platform::ClickLabel** targets[] = {&lblOptions, &lblMainMenu, &lblQuit, &lblCancel};
    for (std::size_t i = 0; i < std::size(qm::Labels); ++i) {
        const qm::LabelTw& d = qm::Labels[i];
        // Points at 96 pixels an inch; the text sits on the label's bottom edge so no descender is cut.
        auto* l = platform::build::clickLabel(
            this, d.name, QString::fromLatin1(d.caption), {d.left, d.top, d.width, d.height},
            {.align = Qt::AlignHCenter | Qt::AlignBottom,
             .font = platform::designFont("Arial", int(std::lround(d.points * 96 / 72)))});
        // The design's font does not fit " Return to Main Menu" into its 176 pixels: a caption wider than its
        // label grows the label about its centre, within the frame, so no letter is cut.
        const int needed = QFontMetrics(l->font()).horizontalAdvance(l->text()) + 4;
        if (needed > l->width()) {
            const int width = std::min(needed, qm::Picture.w - 2 * kFrame);
            l->setGeometry(l->x() + l->width() / 2 - width / 2, l->y(), width, l->height());
        }
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->onMouseMove = [this, l](int, int, float, float) { label_MouseMove(l); };
        *targets[i] = l;
    }
    lblOptions->onClick = [this] { lblOptions_Click(); };
    lblMainMenu->onClick = [this] { lblMainMenu_Click(); };
    lblQuit->onClick = [this] { lblQuit_Click(); };
    lblCancel->onClick = [this] { lblCancel_Click(); };
    onMouseMove = [this](int, int, float, float) { Form_MouseMove(); };
}

void frmQuitMenu::Form_Load()
{
    Form_MouseMove();
}

void frmQuitMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
}

void frmQuitMenu::label_MouseMove(platform::ClickLabel* label)
{
    platform::setInk(label, platform::steady(kHovered));
}

void frmQuitMenu::Form_MouseMove()
{
    for (QWidget* l : {lblOptions, lblMainMenu, lblQuit, lblCancel})
        platform::setInk(l, platform::steady(platform::colorFromOle(platform::kSystemButtonFace)));
}

void frmQuitMenu::lblOptions_Click()
{
    LoadOptionsIntoDialog(); // a second modal level: the menu stays open beneath it
}

void frmQuitMenu::lblMainMenu_Click()
{
    platform::unloadForm(this);
    RequestLogout(1);
}

void frmQuitMenu::lblQuit_Click()
{
    platform::unloadForm(this);
    RequestLogout(0);
}

void frmQuitMenu::lblCancel_Click()
{
    platform::unloadForm(this);
}

void ShowQuitMenu()
{
    auto& game = platform::forms::get<frmMainVelmora>();
    auto& menu = platform::forms::get<frmQuitMenu>();
    menu.centreOver(game);
    menu.showModal(&game);
}

} // namespace velmora
