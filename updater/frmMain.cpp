/*
 * Runs the updater window. After Form_Load enables a timer, RunUpdate reads the command line and
 * checks the process id, base address and file names. It then downloads each archive into
 * updates/, waits for the client process to end, and unpacks every archive into the program
 * folder. Long waits go through waitUntil, a nested event loop that wake or a poll timer ends.
 * ending_ stops every wait, unpacking_ blocks closing, and UpdateFinished switches the close
 * button to its Close faces and allows the notes.
 */
#include "updater/frmMain.h"

#include "platform/archive/ZipExtract.h"
#include "platform/net/DownloadControl.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Processes.h"
#include "platform/sys/Shell.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"
#include "updater/UpdaterCommandLine.h"
#include "updater/frmVersionInfo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velmora::updater {

using platform::PictureBox;
using platform::placeTw;

namespace {

// Pictures come from the program's compiled resources under :/velmora/updater/.
QImage art(const char* name)
{
    return QImage(QStringLiteral(":/velmora/updater/%1.bmp").arg(QLatin1String(name)));
}

// Lies over the notes button while it is inactive: the button shows through, dimmed and hatched.
class Shape : public QWidget {
public:
    // Transparent to the mouse, so presses reach picUpdateInfo below it, whose handlers check
    // notesActive themselves.
    explicit Shape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(40, 40, 48, 150));
        p.fillRect(rect(), QBrush(QColor(20, 20, 24, 90), Qt::BDiagPattern));
    }
};

// Text from outside (the command line) shown in the log on one line.
std::string printable(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return text;
}

bool endsWithIgnoringCase(const std::string& text, const std::string& end)
{
    // Compares the last end.size() characters in ASCII lowercase, so a name ending in "Velmora"
    // matches "velmora".
    return text.size() >= end.size() &&
           platform::asciiLower(text.substr(text.size() - end.size())) == platform::asciiLower(end);
}

// The lines of a text file, whatever its line ends (CR LF, LF or CR).
std::vector<std::string> lines(const std::string& bytes)
{
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            out.push_back(std::move(line));
            line.clear();
            // CR LF counts as one line end. For example, "a\r\nb\rc\n" gives a, b, c, while
            // "a\n\nb" gives a, "", b, where the empty line ends the first block.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line.push_back(c);
        }
    }
    // A last line without an end is kept, and a trailing end adds no empty line.
    if (!line.empty())
        out.push_back(std::move(line));
    return out;
}

} // namespace

frmMain::frmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setCaption(QStringLiteral("Velmora (Updater)"));
    background_ = art("frmMain");
    // The client area takes the background picture's size in twips, and setFixedSize then locks
    // the window to it.
    setClientSizeTw(platform::toTwips(background_.width()), platform::toTwips(background_.height()));
    setFixedSize(size());

    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeTw(txtInfo, 233, 2000, 5280, 1880);

    lblFileProg = new QLabel(this);
    lblFileProg->setObjectName(QStringLiteral("lblFileProg"));
    QPalette labelColours = lblFileProg->palette();
    labelColours.setColor(QPalette::WindowText, QColor(255, 230, 160));
    lblFileProg->setPalette(labelColours);
    placeTw(lblFileProg, 240, 3940, 2775, 255);
    lblFileProg->hide();

    pgBar = new platform::ProgressBar(this);
    pgBar->setObjectName(QStringLiteral("pgBar"));
    placeTw(pgBar, 240, 4200, 2775, 195);
    pgBar->hide();

    // The six faces lie outside the visible area, as the design keeps them.
    const auto facePicture = [this](const char* name, int top) {
        auto* face = new PictureBox(this);
        face->setObjectName(QLatin1String(name));
        face->setPicture(art(name));
        face->setGeometry(platform::tw(6120), platform::tw(top), face->picture().width(), face->picture().height());
        return face;
    };
    // These boxes only hold pictures; showFace copies one of them onto picClose or picUpdateInfo.
    picCancel_up = facePicture("picCancel_up", 0);
    picCancel_down = facePicture("picCancel_down", 480);
    picClose_up = facePicture("picClose_up", 960);
    picClose_down = facePicture("picClose_down", 1440);
    picUpdateInfo_up = facePicture("picUpdateInfo_up", 1920);
    picUpdateInfo_down = facePicture("picUpdateInfo_down", 2400);

    picUpdateInfo = new PictureBox(this);
    picUpdateInfo->setObjectName(QStringLiteral("picUpdateInfo"));
    placeTw(picUpdateInfo, 3180, 4110, 1290, 420);
    shapeUpdateinfo = new Shape(picUpdateInfo);
    shapeUpdateinfo->setObjectName(QStringLiteral("shapeUpdateinfo"));
    placeTw(shapeUpdateinfo, 0, 0, 1335, 420);

    picClose = new PictureBox(this);
    picClose->setObjectName(QStringLiteral("picClose"));
    placeTw(picClose, 4620, 4110, 930, 420);
    for (PictureBox* button : {picClose, picUpdateInfo})
        button->setCursor(Qt::PointingHandCursor);

    DL = new platform::net::DownloadControl(this);
    DL->setObjectName(QStringLiteral("DL"));
    DL->move(platform::tw(6120), platform::tw(2880));
    // Both callbacks ignore the file name the control passes.
    DL->onProgress = [this](std::int64_t read, std::int64_t total, const std::string&) { DL_Progress(read, total); };
    DL->onCompleted = [this](std::int64_t read, std::int64_t total, const std::string&) { DL_Completed(read, total); };

    tmrStart = new platform::Timer(this, 50, false);
    tmrStart->onTick = [this] { tmrStart_Timer(); };

    picClose->onMouseDown = [this](int, int, float, float) {
        // The face follows UpdateFinished: Cancel faces while the update runs, Close faces after
        // stop.
        showFace(picClose, UpdateFinished ? picClose_down : picCancel_down);
    };
    picClose->onMouseUp = [this](int, int, float, float) {
        showFace(picClose, UpdateFinished ? picClose_up : picCancel_up);
    };
    picClose->onClick = [this] { picClose_Click(); };
    picUpdateInfo->onMouseDown = [this](int, int, float, float) {
        // Pressing the notes button changes nothing until notesActive.
        if (notesActive())
            showFace(picUpdateInfo, picUpdateInfo_down);
    };
    picUpdateInfo->onMouseUp = [this](int, int, float, float) {
        if (notesActive())
            showFace(picUpdateInfo, picUpdateInfo_up);
    };
    picUpdateInfo->onClick = [this] { picUpdateInfo_Click(); };

    // endUpdater runs this as its last step.
    onEndProgram = [] { QCoreApplication::quit(); };
}

void frmMain::Form_Load()
{
    // With no item left after trimming, the window is never shown and the program ends at once.
    if (!ReadCommandLine(CommandLine()).present) {
        endUpdater(false);
        return;
    }
    showFace(picClose, picCancel_up);
    UpdateFinished = false;
    // The notes button starts dimmed under the shape, and stays so until an update completes with
    // versions.txt present.
    showFace(picUpdateInfo, picUpdateInfo_down);
    shapeUpdateinfo->show();
    txtInfo->clear();
    // RunUpdate starts from the timer, so Form_Load returns and the window shows before the long
    // procedure begins.
    tmrStart->setEnabled(true);
    show();
}

void frmMain::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)unloadMode;
    // The window stays loaded: the procedure may still be on the stack. Ending hides it and quits.
    cancel = 1;
    // A close request during unpacking is ignored. Otherwise it ends the updater without starting
    // the client.
    if (!unpacking_)
        endUpdater(false);
}

void frmMain::paintEvent(QPaintEvent* e)
{
    (void)e;
    QPainter(this).drawImage(0, 0, background_);
}

void frmMain::showFace(PictureBox* button, const PictureBox* face)
{
    button->setPicture(face->picture());
}

bool frmMain::notesActive() const
{
    // True only after stop, and only once RunUpdate hid the shape, which happens after a complete
    // update with versions.txt present.
    return UpdateFinished && shapeUpdateinfo->isHidden();
}

void frmMain::AddStatusLine(const std::string& text)
{
    // Moving to the end first keeps each new line at the bottom, even if the cursor was placed
    // elsewhere.
    txtInfo->moveCursor(QTextCursor::End);
    txtInfo->insertPlainText(platform::toUnicode(text) + QLatin1Char('\n'));
    txtInfo->moveCursor(QTextCursor::End);
    txtInfo->ensureCursorVisible();
}

void frmMain::Download_File(const std::string& filename)
{
    DL->setCurrentFile(filename);
    const fs::path folder = platform::programFolder();
    // Looks for an existing updates folder in any letter case before making one.
    if (!platform::findNameIgnoringCase(folder, "updates")) {
        std::error_code error;
        fs::create_directory(folder / "updates", error); // a failure shows as a failed download
    }
    // Base and name are joined as text with no separator added, so a base without a trailing slash
    // runs straight into the name.
    DL->Download(UpdateBaseUrl + filename, platform::programPath("updates/" + filename));
}

void frmMain::tmrStart_Timer()
{
    // Disabled first so it fires only once, even though RunUpdate runs nested event loops.
    tmrStart->setEnabled(false);
    RunUpdate();
}

void frmMain::stop()
{
    // After this, a click on Close ends the updater, and may start the client when the notes are
    // active.
    showFace(picClose, picClose_up);
    UpdateFinished = true;
}

void frmMain::RunUpdate()
{
    AddStatusLine("Preparing to update...");
    const UpdaterCommandLine line = ReadCommandLine(CommandLine());
    UpdateBaseUrl = line.UpdateBaseUrl;
    UpdateFileList = line.UpdateFileList;
    ClientProcessId = line.ClientProcessId;
    // A negative number cannot name the client's process either.
    if (ClientProcessId <= 0) {
        AddStatusLine("ERROR: Client process problem, unable to continue.");
        stop();
        return;
    }
    if (!platform::net::isAllowedDownloadUrl(UpdateBaseUrl, platform::net::DownloadPolicy::fromSettings())) {
        AddStatusLine("ERROR: The update address '" + printable(UpdateBaseUrl) + "' is not allowed.");
        stop();
        return;
    }
    for (const std::string& name : UpdateFileList) {
        // Each name is joined onto updates/ below, so it is checked here first.
        if (!platform::isPlainFileName(name)) {
            AddStatusLine("ERROR: Update file name '" + printable(name) + "' is not a plain file name.");
            stop();
            return;
        }
    }

    for (const std::string& name : UpdateFileList) {
        AddStatusLine("Downloading file " + name + "...");
        lblFileProg->clear();
        lblFileProg->show();
        pgBar->setBusy(false);
        pgBar->setValue(0);
        pgBar->show();
        // Both flags are reset for each file. DL_Completed sets one of them and calls wake; with
        // pollMs 0 nothing else ends a loop turn except the updater ending.
        DL->downloading = true;
        DL->downloadFailed = false;
        Download_File(name);
        // False means the updater is ending; the procedure then leaves without touching the
        // window.
        if (!waitUntil([this] { return DL->downloadFailed || !DL->downloading; }, 0))
            return;
        if (DL->downloadFailed) {
            lblFileProg->hide();
            pgBar->hide();
            stop();
            return;
        }
    }
    lblFileProg->hide();
    pgBar->hide();

    for (const std::string& name : UpdateFileList) {
        // Checks again after downloading that every archive is on disk.
        if (!platform::programFileExists("updates/" + name)) {
            AddStatusLine("ERROR: Update file '" + name + "' not found.");
            stop();
            return;
        }
    }

    AddStatusLine("Checking client conditions...");
    // Polls every kProcessPollMs until no process with this id and a name ending in
    // ClientProgramFile is alive.
    if (!waitUntil([this] { return !IsProcessRunning(ClientProgramFile, ClientProcessId); }, kProcessPollMs))
        return;

    if (!unpackArchives()) {
        // When the failure came from the updater ending, stop is skipped, since the window is
        // already going away.
        if (!ending_)
            stop();
        return;
    }
    AddStatusLine("Client update complete.");
    stop();
    if (platform::programFileExists("versions.txt")) {
        shapeUpdateinfo->hide();
        showFace(picUpdateInfo, picUpdateInfo_up);
    }
}

bool frmMain::unpackArchives()
{
    // Lets pending events run, so a close made just before this point can still end the updater
    // here.
    platform::DoEvents();
    if (ending_)
        return false;
    std::vector<fs::path> archives;
    for (const std::string& name : UpdateFileList) {
        // Both log lines are written once per archive, before anything is unpacked.
        AddStatusLine("Processing update data...");
        archives.push_back(platform::programPath("updates/" + name));
        AddStatusLine("Updating files...");
    }
    // With no archives listed, the update counts as done without unpacking.
    if (archives.empty())
        return true;
    // No cancel from here on: a half-updated folder is worse than waiting for the end.
    unpacking_ = true;
    picClose->setEnabled(false);
    platform::DoEvents(); // the log shows the lines before the work
    platform::archive::ExtractOptions options;
    options.useFolderNames = true;
    // Folder names inside the archives are kept, and existing files are replaced.
    options.overwrite = platform::archive::Overwrite::Always;
    const auto result = platform::archive::extractArchives(archives, platform::programFolder(), options);
    platform::DoEvents(); // clicks made meanwhile reach the disabled button and are dropped
    picClose->setEnabled(true);
    unpacking_ = false;
    if (!result.ok) {
        AddStatusLine("ERROR: " + result.error);
        return false;
    }
    return true;
}

bool frmMain::IsProcessRunning(const std::string& exeName, std::int32_t processId)
{
    const std::vector<platform::ProcessEntry> processes = platform::listProcesses();
    // The list always holds this program; without it the list could not be read.
    const int self = static_cast<int>(::getpid());
    // If this program's own id is missing, the list counts as unreadable. A message is shown and
    // the updater ends; the false result then lets waitUntil see ending_ and return false.
    if (std::none_of(processes.begin(), processes.end(), [self](const auto& p) { return p.pid == self; })) {
        platform::MsgBox(QStringLiteral("A process error has occurred."), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::Exclamation, QStringLiteral("Velmora (Auto-Updater)"));
        endUpdater(false);
        return false;
    }
    for (const platform::ProcessEntry& process : processes) {
        // The name is cut at its first NUL before comparing.
        const std::string name = process.exeName.substr(0, process.exeName.find('\0'));
        // Both id and name must match, so an id held by a process of another name counts as not
        // running.
        if (process.pid == processId && endsWithIgnoringCase(name, exeName))
            return platform::isProcessAlive(process.pid);
    }
    return false;
}

void frmMain::DL_Progress(std::int64_t read, std::int64_t total)
{
    // Progress reports before any byte arrives change nothing.
    if (read < 1)
        return;
    if (total > 0) {
        pgBar->setBusy(false);
        // Percent is read * 100 / total, capped at 100. For example, 512 of 2048 bytes gives 25.
        pgBar->setValue(static_cast<int>(std::min<std::int64_t>(read * 100 / total, 100)));
        lblFileProg->setText(platform::kilobytesText(read) + QStringLiteral(" KB / ") + platform::kilobytesText(total) +
                             QStringLiteral(" KB"));
    } else {
        // No length was announced: the bar shows activity, the label what has arrived.
        pgBar->setBusy(true);
        lblFileProg->setText(platform::kilobytesText(read) + QStringLiteral(" KB"));
    }
}

void frmMain::DL_Completed(std::int64_t read, std::int64_t total)
{
    // Success needs the full length and at least one byte. Read 0 means nothing arrived; any other
    // count is a broken download.
    if (read == total && read > 0) {
        AddStatusLine("Download completed.");
        DL->downloading = false;
    } else if (read == 0) {
        AddStatusLine("Couldn't connect");
        DL->downloadFailed = true;
    } else {
        AddStatusLine("Connection lost");
        DL->downloadFailed = true;
    }
    // Ends the nested loop in waitUntil so that RunUpdate checks the flags again.
    wake();
}

void frmMain::picClose_Click()
{
    // Starts the client only when the notes are active, meaning after a complete update with
    // versions.txt present. Otherwise it only ends the updater.
    endUpdater(notesActive());
}

void frmMain::picUpdateInfo_Click()
{
    if (!notesActive())
        return;
    const auto notes = platform::readFile(platform::programPath("versions.txt"));
    // Without the file's contents the notes window is not opened.
    if (!notes)
        return;
    auto& window = platform::forms::get<frmVersionInfo>();
    // The first block: every line up to the first blank one (or the end of the file).
    for (const std::string& line : lines(*notes)) {
        if (platform::trimBlanks(line).empty())
            break;
        window.txtVersionInfo->moveCursor(QTextCursor::End);
        window.txtVersionInfo->insertPlainText(platform::toUnicode(line) + QLatin1Char('\n'));
    }
    window.showModal(this);
}

bool frmMain::waitUntil(const std::function<bool()>& done, int pollMs)
{
    while (!ending_ && !done()) {
        QEventLoop loop;
        // waitLoop_ lets wake reach the loop that is currently running.
        waitLoop_ = &loop;
        // A positive pollMs also ends each turn after that many milliseconds, so done is checked
        // again. With 0, only wake or the application quitting does.
        if (pollMs > 0)
            QTimer::singleShot(pollMs, &loop, &QEventLoop::quit);
        // -1: the application is quitting and no loop runs any more.
        const int result = loop.exec();
        waitLoop_ = nullptr;
        if (result == -1)
            ending_ = true;
    }
    // True when done became true; false once the updater is ending.
    return !ending_;
}

void frmMain::wake()
{
    if (waitLoop_ != nullptr)
        waitLoop_->quit();
}

void frmMain::endUpdater(bool startClient)
{
    // A second call does nothing, so repeated close requests cannot start the client twice.
    if (ending_)
        return;
    ending_ = true;
    if (startClient)
        platform::startProgram(platform::programPath(ClientProgramFile), {}, platform::programFolder());
    hide();
    // Lets a running wait see ending_ and return false.
    wake();
    if (onEndProgram)
        onEndProgram();
}

} // namespace velmora::updater
