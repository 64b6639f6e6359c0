#pragma once
// One HTTP(S) transfer of a URL into a file, in the background on the window thread.
//
// The body goes into a temporary file (mode 0600) beside the destination. Only a clean end of a 2xx
// response with at least one byte, and with exactly the announced length when one came, renames it over
// the destination; any other end removes it and leaves the destination as it was.
//
// Progress and the one completion report are raised from the event loop (DoEvents, a nested loop or a
// modal window all deliver them), never inside start() or cancel().
//
// Counts are 64-bit. What the reports carry:
//   progress      (bytes read so far, announced length or 0 when none was announced)
//   success       (read, read)
//   failure       never two equal counts above 0: a refused address, no connection, an HTTP error status,
//                 an announced length above the maximum or a local file fault report (0, announced or 0);
//                 a transfer broken off after some bytes (cut, cancelled, too long) reports
//                 (read, announced or 0).
//
// Safety: only http and https URLs with a host; certificates are checked; plain http only to a loopback
// host unless the policy allows it; redirects are followed at most maxRedirects times, each target
// checked by the same rules, never from https to http. Every request bypasses caches and asks for the
// bytes as stored (no transfer compression), so the counts are the file's bytes.
#include "platform/sys/Paths.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QNetworkAccessManager;
class QNetworkReply;

namespace velmora::platform::net {

struct DownloadPolicy {
    static constexpr std::int64_t kDefaultMaxBytes = std::int64_t{1} << 30; // 1 GiB
    static constexpr int kDefaultMaxRedirects = 5;

    bool allowPlainHttp = false; // plain http also to hosts other than loopback
    std::int64_t maxBytes = kDefaultMaxBytes;
    int maxRedirects = kDefaultMaxRedirects;

    // The policy of this installation: allowPlainHttp from [UPDATE] AllowPlainHttp=1 in data/client.ini
    // under the program folder (read at each call), the other fields at their defaults.
    static DownloadPolicy fromSettings();
};

// Whether a transfer may fetch `url` under `policy` (also applied to every redirect target).
bool isAllowedDownloadUrl(const QUrl& url, const DownloadPolicy& policy);
bool isAllowedDownloadUrl(std::string_view url, const DownloadPolicy& policy);

class Download : public QObject {
public:
    using Report = std::function<void(std::int64_t read, std::int64_t total)>;

    Download(std::string url, std::filesystem::path destination, DownloadPolicy policy, QObject* parent = nullptr);
    // Abandons a running transfer silently and removes its temporary file.
    ~Download() override;
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    Report onProgress;
    Report onCompleted; // exactly once per start(); the destination is already in place on success

    // The mode the file gets when it is put in place (default: that of the file it replaces). Before start().
    void setFileAccess(FileAccess access) { access_ = access; }

    // Starts the transfer and returns at once. Call once.
    void start();
    // Stops a running transfer; onCompleted follows from the event loop with the counts so far.
    void cancel();

    bool running() const { return started_ && !finished_; }
    bool succeeded() const { return succeeded_; }
    // Why the transfer failed, for logs ("" after a success).
    const std::string& failure() const { return failure_; }

private:
    void request(const QUrl& url);
    void onMetaData();
    // Moves what has arrived into the file; false once the transfer has been stopped.
    bool takeBody();
    void onFinished();
    void follow(const QUrl& target);
    // Abandons the current reply (no further signals from it).
    void dropReply();
    // Ends the transfer: commits or removes the file now, reports from the event loop.
    void finish(bool ok, std::string why);

    std::string url_;
    PendingFile file_;
    FileAccess access_ = FileAccess::Keep;
    DownloadPolicy policy_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    bool inProgressHandler_ = false; // the progress handler runs inside a signal of the reply
    QPointer<QNetworkReply> reply_;
    QUrl current_;
    int redirects_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool succeeded_ = false;
    bool bodyAccepted_ = false; // the current reply is a 2xx response whose body goes into the file
    std::int64_t read_ = 0;
    std::optional<std::int64_t> announced_; // Content-Length of the accepted response
    std::string failure_;
};

} // namespace velmora::platform::net
