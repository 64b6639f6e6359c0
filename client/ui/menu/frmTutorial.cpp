#include "client/ui/menu/frmTutorial.h"

#include "client/net/modAccountRequests.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/menu/frmNewPlayer.h"
#include "platform/ui/Twips.h"

#include <QLoggingCategory>
#include <limits>

Q_LOGGING_CATEGORY(lcTutorial, "velmora.ui.tutorial")

namespace velmora {

namespace {

constexpr int kClientSizeTw = 6000;

bool startWindowShown()
{
    return platform::forms::isLoaded<frmMainMenu>() && platform::forms::get<frmMainMenu>().isVisible();
}

void reportTutorialEnd()
{
    SendTutorialFinished();
}

} // namespace

frmTutorial::frmTutorial()
{
    setObjectName(QStringLiteral("frmTutorial"));
    setCaption(QStringLiteral("Velmora"));
    // The control's own Close ends the tutorial; the title bar offers no other way.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(platform::tw(kClientSizeTw), platform::tw(kClientSizeTw));
}

frmTutorial::~frmTutorial() = default;

void frmTutorial::Form_Load()
{
    std::string why;
    ctrlVelmoraTutorial1 = TutorialControl::create(this, &why);
    if (!ctrlVelmoraTutorial1) {
        qCWarning(lcTutorial).noquote() << "the tutorial cannot be shown:" << QString::fromStdString(why);
        return;
    }
    ctrlVelmoraTutorial1->onCloseMe = [this] { ctrlVelmoraTutorial1_CloseMe(); };
}

void frmTutorial::ctrlVelmoraTutorial1_CloseMe()
{
    reportOnUnload_ = false;
    platform::unloadForm(this);
    if (startWindowShown())
        reportTutorialEnd();
}

void frmTutorial::Form_QueryUnload(int&, int unloadMode)
{
    // Closed some other way than by the control (the window manager): the tutorial ends all the same.
    if (unloadMode == platform::UnloadByUser)
        reportOnUnload_ = true;
}

void frmTutorial::Form_Unload(int&)
{
    if (reportOnUnload_ && startWindowShown())
        reportTutorialEnd();
    reportOnUnload_ = false;
}

void ShowTutorialPage(std::int32_t page)
{
    auto& tutorial = platform::forms::get<frmTutorial>();
    const bool fromStartWindow = startWindowShown();
    if (!tutorial.ctrlVelmoraTutorial1) {
        // Nothing to show (the reason is logged): from the start window the tutorial counts as closed.
        platform::unloadForm(&tutorial);
        if (fromStartWindow) {
            platform::forms::unload<frmNewPlayer>();
            reportTutorialEnd();
        }
        return;
    }
    // A page number outside 16 bits names no page either.
    if (page >= std::numeric_limits<std::int16_t>::min() && page <= std::numeric_limits<std::int16_t>::max())
        tutorial.ctrlVelmoraTutorial1->GoToIndex(static_cast<std::int16_t>(page));
    if (fromStartWindow) {
        platform::forms::unload<frmNewPlayer>();
        // Over the start window, which waits for it, where the prompt stood; left to the window manager, a
        // window without an owner may open in a far corner of the screen.
        tutorial.centreOver(platform::forms::get<frmMainMenu>());
        tutorial.showModal();
    } else {
        tutorial.showModeless(&platform::forms::get<frmMainVelmora>());
    }
}

} // namespace velmora
