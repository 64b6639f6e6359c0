#pragma once
// The updater's window. Its start timer runs the update once: the archives named on the command line are
// downloaded into updates/, the client's process is waited for, every archive is unpacked into the program
// folder all or nothing, and Close then starts the client again when versions.txt is present.
//
// One thread: the procedure runs inside the timer's tick and waits in nested event loops (no spinning), in
// which the download events and the clicks on the two buttons arrive.
#include "platform/ui/Form.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace velmora::platform {
class PictureBox;
class ProgressBar;
class Timer;
namespace net {
class DownloadControl;
}
} // namespace velmora::platform

namespace velmora::updater {

// The client's program file in the program folder, and what its process's executable name ends with.
inline constexpr const char* ClientProgramFile = "velmora";

class frmMain : public platform::Form {
    Q_OBJECT
public:
    frmMain();

    // Ends the program at once when the command line holds nothing; otherwise shows the Cancel face and the
    // inactive notes button and switches the start timer on.
    void Form_Load() override;
    // The close box ends the updater (not while files are being unpacked).
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // State.
    std::string UpdateBaseUrl;
    std::vector<std::string> UpdateFileList;
    std::int32_t ClientProcessId = 0;
    bool UpdateFinished = false;

    // Controls.
    QPlainTextEdit* txtInfo;
    QLabel* lblFileProg;
    platform::ProgressBar* pgBar;
    platform::net::DownloadControl* DL;
    platform::PictureBox* picClose;
    platform::PictureBox* picUpdateInfo;
    QWidget* shapeUpdateinfo;
    platform::PictureBox* picCancel_up;
    platform::PictureBox* picCancel_down;
    platform::PictureBox* picClose_up;
    platform::PictureBox* picClose_down;
    platform::PictureBox* picUpdateInfo_up;
    platform::PictureBox* picUpdateInfo_down;
    platform::Timer* tmrStart;

    // Starts downloading `filename` (base URL followed by the name) into updates/ of the program folder,
    // making the folder when it is missing.
    void Download_File(const std::string& filename);
    // Appends a line to the log and keeps the newest line in view.
    void AddStatusLine(const std::string& text);
    // True while a process with this id runs whose executable name ends with `exeName` (ignoring case). A
    // process list that cannot be read shows the process error box and ends the updater.
    bool IsProcessRunning(const std::string& exeName, std::int32_t processId);
    // The update procedure; runs once, from the start timer.
    void RunUpdate();

    // Handlers.
    void tmrStart_Timer();
    void DL_Progress(std::int64_t read, std::int64_t total);
    void DL_Completed(std::int64_t read, std::int64_t total);
    void picClose_Click();
    void picUpdateInfo_Click();

    // What ending the updater does after the window has gone; by default it quits the event loop (main then
    // releases the windows, which removes any unfinished download). Tests replace it.
    std::function<void()> onEndProgram;
    // True once the updater has been ended.
    bool isEnding() const { return ending_; }

    // How often the wait for the client's end looks at the process list.
    static constexpr int kProcessPollMs = 100;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // "Stop": the Close face; nothing further happens.
    void stop();
    void showFace(platform::PictureBox* button, const platform::PictureBox* face);
    bool notesActive() const;
    // Runs the event loop until `done` says so, waking at least every `pollMs`; false when the updater was
    // ended meanwhile.
    bool waitUntil(const std::function<bool()>& done, int pollMs);
    // Returns a running wait to its check at once.
    void wake();
    void endUpdater(bool startClient);
    bool unpackArchives();

    QImage background_;
    bool ending_ = false;
    bool unpacking_ = false;
    class QEventLoop* waitLoop_ = nullptr;
};

} // namespace velmora::updater
