#pragma once
// The installer's window: a log of each component library it registers, and a summary box when any
// failed. Registration is per user: a component's own routine runs on a worker thread, and the window
// thread waits for it at most RegistrationTimeoutMs().
#include "platform/ui/Form.h"

#include <QString>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace velmora::installer {

// The components, in the order they are registered, as their files lie in the program folder's dll/.
extern const std::vector<std::string> Components;

// How long the window thread waits for one registration routine: 10000 ms; the test-only variable
// VELMORA_INSTALL_TIMEOUT_MS (1 to 10000) shortens it.
inline constexpr int kRegistrationTimeoutMs = 10000;
int RegistrationTimeoutMs();

class frmMain : public platform::Form {
    Q_OBJECT
public:
    frmMain();

    // Shows the window and registers Components.
    void Form_Load() override;

    // Logs and registers each component of `components` in order and shows the summary box when any
    // failed; returns how many failed (a missing file does not count).
    int RegisterComponents(const std::vector<std::string>& components);

    // True when `filename` (relative, "/" or "\") names a regular file below the program folder.
    bool FileExist(const std::string& filename) const;

    // Loads the library and runs its DllRegisterServer (command "") or DllUnregisterServer ("U" or "u") on
    // a worker thread. True when the routine returned 0 within RegistrationTimeoutMs(). The library must be
    // a regular file in the program folder's dll/ folder, owned by the user or root and writable by no
    // one else, or it is not loaded. A routine still running at the time-out is left running and its
    // library loaded.
    bool RegisterComponent(const std::string& libFileName, const std::string& command);

    // The log as written, lines ended by CR LF.
    const QString& Log() const { return log_; }

    QPlainTextEdit* txtMessage;

private:
    void append(const QString& text);

    QString log_;
};

} // namespace velmora::installer
