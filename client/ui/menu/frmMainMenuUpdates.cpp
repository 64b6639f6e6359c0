// Two panels of the start window that the server opens: the acceptance of changed terms and conditions
// (after a log-in) and the download of a fresh updater program (during the version check).
#include "client/net/modAccountRequests.h"
#include "client/net/modClientTCP.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/menu/frmMainMenuPanels.h"
#include "client/ui/menu/frmTermsConditions.h"
#include "client/ui/menu/modMenuActions.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QLocale>
#include <limits>

namespace velmora {

namespace build = platform::build;

namespace {

// The updater panel's progress bar as the window saves it: flat, window colours, a black fill (so the
// filled part shows inverted), the bare percentage.
platform::PropertyBag updaterBarProperties()
{
    platform::PropertyBag bag;
    bag.WriteProperty<std::int16_t>("Appearance", 0);
    bag.WriteProperty<std::int32_t>("ForeColor", static_cast<std::int32_t>(platform::kSystemWindowText));
    bag.WriteProperty<std::int32_t>("BackColor", static_cast<std::int32_t>(platform::kSystemWindow));
    bag.WriteProperty<std::int32_t>("FillColor", 0);
    bag.WriteProperty<std::string>("Caption", "");
    bag.WriteProperty("CaptionFont", platform::StoredFont{"MS Sans Serif", 8.25});
    return bag;
}

// bytesRead as a whole percentage of bytesTotal, halves to even; counts are 64-bit, so any size works.
std::int32_t percentOf(std::int64_t bytesRead, std::int64_t bytesTotal)
{
    const double percent =
        platform::roundHalfEven(static_cast<double>(bytesRead) * 100.0 / static_cast<double>(bytesTotal));
    constexpr double top = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(percent > top ? top : percent);
}

} // namespace

void frmMainMenu::buildUpdatePanels()
{
    // Terms update: why the panel came, the box with its link, Ok and Cancel.
    QWidget* terms = picTermsConditionsUpdate;
    build::label(terms, "", QStringLiteral("Update"), kTitlePlace, panelTitleLook());
    QLabel* why = build::label(
        terms, "",
        QStringLiteral("The terms and conditions have recently been updated. You must accept them to continue."),
        {120, 450, 3330, 720}, panelCaptionLook());
    why->setWordWrap(true);
    why->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chkTermsConditions2 = new platform::TickLabel(terms);
    build::place(chkTermsConditions2, "chkTermsConditions2", {120, 1590, kTickWidthTw, kTickHeightTw});
    dressPanelTick(chkTermsConditions2);
    build::label(terms, "", QStringLiteral("agree to"), {405, 1590, 750, 240}, panelCaptionLook());
    lblTermsConditions2 = build::clickLabel(terms, "lblTermsConditions2", QStringLiteral("terms and conditions"),
                                            {1200, 1590, 1830, kLinkHeightTw}, panelLinkLook());
    lblTermsConditionsUpdateOk =
        dressPanelCommand(build::clickLabel(terms, "lblTermsConditionsUpdateOk", QStringLiteral("Ok"),
                                            commandPlace(kOkCommandLeftTw, kCommandTopTw), panelCommandLook()));
    lblTermsConditionsUpdateCancel =
        dressPanelCommand(build::clickLabel(terms, "lblTermsConditionsUpdateCancel", QStringLiteral("Cancel"),
                                            commandPlace(kCancelCommandLeftTw, kCommandTopTw), panelCommandLook()));
    lblTermsConditions2->onClick = [this] { lblTermsConditions2_Click(); };
    lblTermsConditionsUpdateOk->onClick = [this] { lblTermsConditionsUpdateOk_Click(); };
    lblTermsConditionsUpdateCancel->onClick = [this] { lblTermsConditionsUpdateCancel_Click(); };

    // Updater: the status line, the file, the bar, the amounts and one command.
    QWidget* updater = picUpdater;
    // The updater's lines are centred across the panel.
    const platform::build::TextLook centred = panelCaptionLook({.align = Qt::AlignCenter});
    lblUpdater1 =
        build::label(updater, "lblUpdater1", {}, {120, 300, 3330, 330},
                     panelCaptionLook({.align = Qt::AlignCenter, .font = platform::designFont("Verdana", 13)}));
    lblFileName = build::label(updater, "lblFileName", {}, {120, 780, 3330, 240}, centred);
    const platform::PropertyBag saved = updaterBarProperties();
    PB = new velmora::PB(updater, &saved);
    build::place(PB, "PB", {240, 1155, 3090, 330});
    lblUpdater2 = build::label(updater, "lblUpdater2", {}, {120, 1635, 3330, 240}, centred);
    cmdOk = dressPanelCommand(build::clickLabel(
        updater, "cmdOk", QStringLiteral("Cancel"),
        commandPlace((menu_layout::Panel.width - kCommandWidthTw) / 2, kCommandTopTw), panelCommandLook()));
    cmdOk->onClick = [this] { cmdOk_Click(); };
    // Downloads the files; never shown, it keeps the place every new control has.
    DL = new platform::net::DownloadControl(updater);
    build::place(DL, "DL", platform::RectTw::fromPixels(DL->geometry()));
    DL->hide();
    DL->onProgress = [this](std::int64_t read, std::int64_t total, const std::string& key) {
        DL_Progress(read, total, key);
    };
    DL->onCompleted = [this](std::int64_t read, std::int64_t total, const std::string& key) {
        DL_Completed(read, total, key);
    };
}

// ---- Terms update ----------------------------------------------------------------------------------------

void frmMainMenu::lblTermsConditions2_Click()
{
    ShowTermsAndConditions();
}

void frmMainMenu::lblTermsConditionsUpdateOk_Click()
{
    if (!chkTermsConditions2->isTicked()) {
        platform::MsgBox(QStringLiteral("You must agree to the terms and conditions!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::None, QStringLiteral("Velmora"));
        return;
    }
    SendAcceptTerms();
    platform::DoEvents();
    EnableButtons();
    picCharsMenu->show();
    picLoginMenu->hide();
    picCharSprite_Click(0);
    picTermsConditionsUpdate->hide();
    chkTermsConditions2->setTicked(false);
}

void frmMainMenu::lblTermsConditionsUpdateCancel_Click()
{
    EnableButtons();
    picLoginMenu->show();
    picTermsConditionsUpdate->hide();
    chkTermsConditions2->setTicked(false);
    DropConnection();
}

// ---- Updater download ------------------------------------------------------------------------------------

void frmMainMenu::Download_File(const std::string& downloadPath, const std::string& filename)
{
    CurrentDownloadFile = filename;
    cmdOk->setText(QStringLiteral("Cancel"));
    // The server's name only ends the address: the file is the one the client sums and starts, made a
    // program as it is put in place. The old one stays until then, so a failed download leaves it working.
    DL->Download(downloadPath + filename, platform::programPath(UpdaterProgramFile), {}, platform::FileAccess::Program);
    lblUpdater1->setText(QStringLiteral("Connecting..."));
}

void frmMainMenu::DL_Progress(std::int64_t bytesRead, std::int64_t bytesTotal, const std::string&)
{
    if (bytesRead < 1)
        return;
    lblUpdater1->setText(QStringLiteral("Downloading file"));
    lblFileName->setText(platform::toUnicode(CurrentDownloadFile));
    // Without an announced length there is no share to show: the bar stays and the amount read is given.
    if (bytesTotal <= 0) {
        lblUpdater2->setText(platform::kilobytesText(bytesRead) + QStringLiteral(" KB"));
        return;
    }
    PB->setValue(percentOf(bytesRead, bytesTotal));
    lblUpdater2->setText(platform::kilobytesText(bytesRead) + QStringLiteral(" KB / ") +
                         platform::kilobytesText(bytesTotal) + QStringLiteral(" KB"));
}

void frmMainMenu::DL_Completed(std::int64_t bytesRead, std::int64_t bytesTotal, const std::string&)
{
    if (bytesRead >= 1 && bytesRead == bytesTotal) {
        lblUpdater1->setText(QStringLiteral("Finished."));
        platform::DoEvents();
        // The version check runs again with the new updater; PendingMenuAction still holds the request the
        // player started, which the server's acceptance then sends.
        RunMenuAction(MenuActionConnect);
    } else if (bytesRead == 0) {
        lblUpdater1->setText(QStringLiteral("Couldn't connect"));
        cmdOk->setText(QStringLiteral("Ok"));
        platform::DoEvents();
    } else if (bytesRead > 0) {
        lblUpdater1->setText(QStringLiteral("Connection lost"));
        platform::DoEvents();
    }
}

void frmMainMenu::cmdOk_Click()
{
    // A download under way goes on; its completion is still reported.
    show();
    picUpdater->hide();
}

} // namespace velmora
