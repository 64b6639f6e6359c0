/*
 * Registers the component libraries listed in Components: each name is looked up as dll/<name> in
 * the program folder, loaded, and its registration routine is run on a worker thread while the
 * caller waits up to a time limit. Progress lines go both to the read-only text box and to log_,
 * and the event loop is pumped after each line so the window updates while the work goes on.
 * trustedComponent decides whether a file may be loaded at all. RegisterComponents returns the
 * number of components that failed and reports that count in a message box.
 */
#include "installer/frmMain.h"

#include "platform/sys/ComponentLibrary.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/MsgBox.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <future>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velmora::installer {

using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

// The tutorial library is the one separate component: the client holds its controls itself.
const std::vector<std::string> Components = {"libVelmoraTutorial.so"};

namespace {

// Message box texts that RegisterComponent shows, one for each way it can fail.
const QString kLoadFailure = QStringLiteral("Failure loading control DLL");
const QString kUnknownCommand = QStringLiteral("Unknown command handle");
const QString kEntryPointFailure =
    QStringLiteral("Error #0xVX804834: Process failed in obtaining entry point or creating thread.");
const QString kTimeOut = QStringLiteral("Error #0xVX873643: Process failed in signaled state or time-out.");

using RegistrationRoutine = std::int32_t (*)();

// A component is loaded only from the program folder's dll/ folder, and only as the file the checks of
// CheckedLibraryFile passed (loading runs its code). The log names the rule that failed.
std::unique_ptr<platform::CheckedLibraryFile> trustedComponent(const fs::path& file)
{
    // Both paths go through canonical, which resolves links and dot segments before the
    // comparison; an error on either side counts as being outside the dll folder.
    std::error_code a, b;
    const fs::path folder = fs::canonical(file.parent_path(), a);
    const fs::path dll = fs::canonical(platform::programPath("dll"), b);
    std::string error;
    std::unique_ptr<platform::CheckedLibraryFile> checked;
    if (a || b || folder != dll)
        error = "is not in the program's dll folder";
    else
        checked = platform::CheckedLibraryFile::open(file, error);
    if (!checked)
        qWarning("%s: %s", file.c_str(), error.c_str());
    return checked;
}

// The hourglass while a registration routine runs.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    // The active_ flag makes restore idempotent, so an early restore followed by the destructor's
    // restore pops the override cursor only once.
    void restore()
    {
        if (active_)
            QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }

private:
    bool active_ = true;
};

} // namespace

int RegistrationTimeoutMs()
{
    // The environment can only shorten the limit. For example, "250" gives 250, while "0", "abc",
    // "12x" or any value above kRegistrationTimeoutMs all fall back to the default.
    const char* value = std::getenv("VELMORA_INSTALL_TIMEOUT_MS");
    if (value == nullptr)
        return kRegistrationTimeoutMs;
    char* end = nullptr;
    const long ms = std::strtol(value, &end, 10);
    if (end == value || *end != '\0' || ms < 1 || ms > kRegistrationTimeoutMs)
        return kRegistrationTimeoutMs;
    return static_cast<int>(ms);
}

frmMain::frmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setCaption(QStringLiteral("Velmora Installer"));
    setClientSizeTw(7200, 4800);
    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(txtMessage);
}

void frmMain::Form_Load()
{
    show();
    RegisterComponents(Components);
}

void frmMain::append(const QString& text)
{
    // log_ keeps the text exactly as written, with "\r\n". The box shows it with "\n" instead, and
    // DoEvents lets the new line paint before the next step.
    log_ += text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtMessage->moveCursor(QTextCursor::End);
    txtMessage->insertPlainText(shown);
    txtMessage->moveCursor(QTextCursor::End);
    platform::DoEvents();
}

int frmMain::RegisterComponents(const std::vector<std::string>& components)
{
    // Each run starts with an empty log and an empty box.
    log_.clear();
    txtMessage->clear();
    append(QStringLiteral("Registering files....\r\n"));
    int failures = 0;
    for (const std::string& file : components) {
        append(QStringLiteral("Looking for ") + platform::toUnicode(file) + QStringLiteral("... "));
        // A missing file is reported but not counted, so only components that were found and then
        // failed to register add to failures.
        if (!FileExist("dll/" + file)) {
            append(QStringLiteral("not found!\r\n"));
            continue;
        }
        append(QStringLiteral("found.\r\n"));
        append(QStringLiteral("Registering... "));
        // The empty command selects DllRegisterServer.
        if (RegisterComponent(platform::programPath("dll/" + file).string(), "")) {
            append(QStringLiteral("success!\r\n"));
        } else {
            append(QStringLiteral("failed!\r\n"));
            ++failures;
        }
    }
    append(QStringLiteral("Process complete.\r\n"));
    if (failures > 0) {
        MsgBox(QString::number(failures) + QStringLiteral(" files failed to register."), MsgButtons::OkOnly,
               MsgIcon::Critical, QStringLiteral("Velmora Installer Error"));
    }
    return failures;
}

bool frmMain::FileExist(const std::string& filename) const
{
    return platform::programFileExists(filename);
}

bool frmMain::RegisterComponent(const std::string& libFileName, const std::string& command)
{
    const fs::path file = platform::resolvePath(libFileName);
    // Held open until the library is released: it is loaded through this open file.
    const std::unique_ptr<platform::CheckedLibraryFile> checked = trustedComponent(file);
    // The library is loaded through checked->loadPath rather than the given path, so the code that
    // runs belongs to the file that passed the checks.
    void* library = checked ? ::dlopen(checked->loadPath().c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (library == nullptr) {
        MsgBox(kLoadFailure);
        return false;
    }
    // An empty command registers, "U" or "u" unregisters, and anything else is refused after the
    // library is closed again.
    const char* routineName = command.empty()                    ? "DllRegisterServer"
                              : command == "U" || command == "u" ? "DllUnregisterServer"
                                                                 : nullptr;
    if (routineName == nullptr) {
        ::dlclose(library);
        MsgBox(kUnknownCommand);
        return false;
    }
    const auto routine = reinterpret_cast<RegistrationRoutine>(::dlsym(library, routineName));
    if (routine == nullptr) {
        ::dlclose(library);
        MsgBox(kEntryPointFailure);
        return false;
    }

    WaitCursor cursor;
    std::promise<std::int32_t> promise;
    std::future<std::int32_t> result = promise.get_future();
    std::thread worker;
    try {
        // The promise is moved into the thread, so the future is the only way the caller sees the
        // routine's return value.
        worker = std::thread([routine, promise = std::move(promise)]() mutable { promise.set_value(routine()); });
    } catch (const std::system_error&) {
        // The cursor is restored before the message box, so the box is not shown under an
        // hourglass.
        cursor.restore();
        ::dlclose(library);
        MsgBox(kEntryPointFailure);
        return false;
    }
    if (result.wait_for(std::chrono::milliseconds(RegistrationTimeoutMs())) != std::future_status::ready) {
        // The routine may still be running: its thread goes on alone and its library stays loaded.
        worker.detach();
        // The checked file must stay open for as long as the library it loaded stays loaded.
        checked->keepOpen();
        cursor.restore();
        MsgBox(kTimeOut);
        return false;
    }
    // The thread is joined before dlclose, so the routine's code is never unloaded while it is
    // still running.
    worker.join();
    ::dlclose(library);
    cursor.restore();
    // Only a return value of 0 from the routine counts as success.
    return result.get() == 0;
}

} // namespace velmora::installer
