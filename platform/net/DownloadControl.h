#pragma once
// The download control a window places once (the updater's and the start window's `DL`): it fetches
// URLs into files in the background and reports through two events, each naming the transfer by the
// key given to Download.
//
//   DL->onProgress  = [this](std::int64_t read, std::int64_t total, const std::string& key) { ... };
//   DL->onCompleted = [this](std::int64_t read, std::int64_t total, const std::string& key) { ... };
//   DL->Download(url, programPath("updates/" + name));
//
// Events come from the event loop while the host pumps (DoEvents, nested loops, modal windows), never
// inside Download() or Cancel(). A transfer succeeded exactly when Completed reports read = total above
// 0; then the destination holds the new file. Otherwise the destination is as it was and:
//   read 0                        no connection, refused address, HTTP error status, nothing usable
//   read > 0, read != total       broken off (cut, cancelled, above the size limit); total is the
//                                 announced length, 0 when none was announced
// Progress reports total 0 while no length was announced. The rules a transfer follows (schemes, plain
// http, redirects, size limit) are those of net::Download under the policy in force when it starts.
#include "platform/net/Download.h"

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace velmora::platform::net {

class DownloadControl : public QWidget {
public:
    // The control keeps this size (twips) whatever it is resized to; it draws nothing.
    static constexpr int kSizeTwips = 420;

    using Event = std::function<void(std::int64_t read, std::int64_t total, const std::string& key)>;

    explicit DownloadControl(QWidget* parent = nullptr);
    // Abandons pending transfers without events and removes their temporary files.
    ~DownloadControl() override;

    Event onProgress;
    Event onCompleted;

    // Flags kept for the host; the control never reads or writes them.
    bool downloading = false;
    bool downloadFailed = false;

    // Starts fetching url into destination ("\" or "/"; existing folders found without regard to case)
    // and returns at once. False when a transfer with this key is still pending: nothing starts and no
    // event follows. Otherwise exactly one Completed follows for the key, also when the address is
    // refused or the destination's folder cannot take the file; the key is pending until then. `access` is
    // the mode the file gets when it is put in place (a program the host will start: FileAccess::Program).
    bool Download(const std::string& url, const std::filesystem::path& destination, const std::string& key = {},
                  FileAccess access = FileAccess::Keep);

    // A file name kept for the host ("" until set).
    void setCurrentFile(std::string fileN) { currentFile_ = std::move(fileN); }
    const std::string& currentfile() const { return currentFile_; }

    // Stops a pending transfer; its Completed follows with the counts so far. False when none is pending.
    bool Cancel(const std::string& key = {});
    bool isPending(const std::string& key = {}) const { return pending_.count(key) != 0; }

    // The rules for transfers started from now on. Without one (the default) each Download reads them
    // from the settings when it starts (DownloadPolicy::fromSettings).
    void setPolicy(std::optional<DownloadPolicy> policy) { policy_ = policy; }

private:
    void complete(const std::string& key, std::int64_t read, std::int64_t total);

    std::map<std::string, std::unique_ptr<net::Download>> pending_;
    std::string currentFile_;
    std::optional<DownloadPolicy> policy_;
};

} // namespace velmora::platform::net
