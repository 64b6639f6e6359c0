/*
 * Downloads one address into a temporary file beside a destination and replaces the destination
 * only when the whole transfer succeeds. start checks the address against the policy, opens the
 * temporary file, creates a network manager and sends a GET whose redirects are handled by hand.
 * onMetaData vets each response's status, redirect target and announced length; takeBody streams
 * accepted body chunks into the file against the byte limit and reports progress; onFinished
 * checks the totals. Each failure drops the reply and calls finish, which acts once, commits or
 * discards the file and posts onCompleted to a later event loop turn.
 */
#include "platform/net/Download.h"

#include "platform/sys/Ini.h"
#include "platform/sys/Shell.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslSocket>
#endif

Q_LOGGING_CATEGORY(lcDownload, "velmora.net.download")

namespace velmora::platform::net {
namespace {

// The reply's read buffer: the network thread waits while this much is unread, so a host that does not
// pump for a while never makes the body pile up in memory.
constexpr qint64 kReadBufferBytes = qint64{1} << 20;

bool isLoopbackHost(const QString& host)
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

bool isRedirectStatus(int status)
{
    // A 300 or 304 is not followed here, so it fails below as a status outside 2xx.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The address without user information or query, for log lines.
QString forLog(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

DownloadPolicy DownloadPolicy::fromSettings()
{
    DownloadPolicy policy;
    // Only the exact value 1 allows plain http; an absent key reads as the default 0.
    policy.allowPlainHttp = Ini::getInt(programPath("data/client.ini"), "UPDATE", "AllowPlainHttp", 0) == 1;
    return policy;
}

bool isAllowedDownloadUrl(const QUrl& url, const DownloadPolicy& policy)
{
    // Redirect targets pass through the encoded text, so they get the same printable-ASCII check
    // as the starting address.
    return isAllowedDownloadUrl(std::string_view(url.toEncoded().toStdString()), policy);
}

bool isAllowedDownloadUrl(std::string_view text, const DownloadPolicy& policy)
{
    // Printable ASCII, http or https, something where the host goes.
    if (!isAcceptableWebAddress(text))
        return false;
    const QUrl url(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && (policy.allowPlainHttp || isLoopbackHost(url.host()));
}

Download::Download(std::string url, std::filesystem::path destination, DownloadPolicy policy, QObject* parent)
    : QObject(parent), url_(std::move(url)), file_(std::move(destination)), policy_(policy)
{
}

Download::~Download()
{
    // The reply is dropped first so none of its queued signals reach the object being destroyed.
    dropReply();
    // Deleted from the progress handler: the reply is still inside its signal, so it and its manager
    // go later.
    if (inProgressHandler_ && manager_)
        manager_.release()->deleteLater();
    // file_ removes the temporary file.
}

void Download::start()
{
    // A transfer starts once; a second call does nothing, even after a failure.
    if (started_)
        return;
    started_ = true;
    if (!isAllowedDownloadUrl(url_, policy_)) {
        finish(false, "address refused");
        return;
    }
    if (!file_.open()) {
        finish(false, "cannot create a temporary file beside " + file_.target().native());
        return;
    }
    // The manager exists only once the address and file are good, so a refused address never
    // touches the network.
    manager_ = std::make_unique<QNetworkAccessManager>();
    request(QUrl(QString::fromLatin1(url_.data(), static_cast<qsizetype>(url_.size())), QUrl::StrictMode));
}

void Download::cancel()
{
    if (!running())
        return;
    dropReply();
    finish(false, "cancelled");
}

void Download::request(const QUrl& url)
{
    current_ = url;
    // Reset for each hop, so the body of a redirect response is never written to the file.
    bodyAccepted_ = false;
    QNetworkRequest request(url);
    // Redirects are checked here, one by one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache"); // proxies fetch afresh too
    request.setRawHeader("Pragma", "no-cache");
    // Setting it ourselves also keeps Qt from decompressing, so Content-Length counts the bytes we get.
    request.setRawHeader("Accept-Encoding", "identity");
#if QT_CONFIG(ssl)
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);
#endif
    QNetworkReply* reply = manager_->get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    reply_ = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &Download::onMetaData);
    // Wrapped in a lambda because takeBody returns a result that the signal has no use for.
    connect(reply, &QNetworkReply::readyRead, this, [this] { takeBody(); });
    connect(reply, &QNetworkReply::finished, this, &Download::onFinished);
    // sslErrors is left unanswered: a certificate that does not verify fails the transfer.
}

void Download::onMetaData()
{
    if (!reply_ || finished_)
        return;
    // A reply without a status gives 0 here, which fails below as HTTP status 0.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isRedirectStatus(status)) {
        const QByteArray location = reply_->rawHeader("Location");
        const QUrl target = current_.resolved(QUrl::fromEncoded(location, QUrl::StrictMode));
        dropReply();
        if (location.isEmpty() || !target.isValid())
            finish(false, "redirect without a target");
        else if (++redirects_ > policy_.maxRedirects)
            finish(false, "too many redirects");
        else if (!isAllowedDownloadUrl(target, policy_))
            finish(false, "redirect to a refused address " + forLog(target).toStdString());
        else if (current_.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
                 target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
            finish(false, "redirect from https to http");
        else
            // Not from inside the old reply's signal.
            QTimer::singleShot(0, this, [this, target] { follow(target); });
        return;
    }
    if (status < 200 || status > 299) {
        dropReply();
        finish(false, "HTTP status " + std::to_string(status));
        return;
    }
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) {
        announced_ = length.toLongLong();
        // An oversized length fails before any body byte is kept.
        if (*announced_ > policy_.maxBytes) {
            dropReply();
            finish(false, "announced length " + std::to_string(*announced_) + " above the maximum");
            return;
        }
    }
    bodyAccepted_ = true;
}

void Download::follow(const QUrl& target)
{
    // The transfer may have been cancelled or failed between scheduling this hop and the timer
    // firing.
    if (finished_)
        return;
    request(target);
}

bool Download::takeBody()
{
    if (!reply_ || finished_)
        return false;
    if (!bodyAccepted_) {
        reply_->readAll(); // nothing of a response we do not keep
        // Returning true lets onFinished go on, where a response never accepted fails as no
        // response.
        return true;
    }
    bool advanced = false;
    while (reply_->bytesAvailable() > 0) {
        const QByteArray chunk = reply_->read(kReadBufferBytes);
        if (chunk.isEmpty())
            break;
        // Counted before writing so the limit is checked first; e.g. with maxBytes 100, chunks of
        // 60 and 60 fail at 120 with only 60 bytes in the file.
        read_ += chunk.size();
        if (read_ > policy_.maxBytes) {
            dropReply();
            finish(false, "body above the maximum");
            return false;
        }
        if (!file_.write(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())))) {
            dropReply();
            finish(false, "cannot write " + file_.tempPath().native());
            return false;
        }
        advanced = true;
    }
    if (advanced && onProgress) {
        // The handler may cancel or delete this transfer.
        const QPointer<Download> self(this);
        // A copy, so the handler may replace onProgress without destroying the function that is
        // running.
        const Report run = onProgress;
        inProgressHandler_ = true;
        run(read_, announced_.value_or(0));
        // The object is gone; no member may be touched, and the destructor has already seen
        // inProgressHandler_ set and deferred the manager's deletion.
        if (!self)
            return false;
        inProgressHandler_ = false;
        // False when the handler cancelled, so onFinished stops.
        return !finished_;
    }
    return true;
}

void Download::onFinished()
{
    if (!reply_ || finished_)
        return;
    // Drains what is left of the body first; a failure while draining has already called finish
    // and cleared the reply.
    if (!takeBody() || !reply_)
        return;
    const QNetworkReply::NetworkError error = reply_->error();
    const std::string errorText = reply_->errorString().toStdString();
    // Read before dropReply clears the reply.
    const bool accepted = bodyAccepted_;
    dropReply();
    if (error != QNetworkReply::NoError)
        finish(false, errorText);
    else if (!accepted)
        finish(false, "no response");
    else if (announced_ && read_ != *announced_)
        finish(false, "length " + std::to_string(read_) + " instead of " + std::to_string(*announced_));
    else if (read_ == 0)
        finish(false, "empty body");
    else
        finish(true, {});
}

void Download::dropReply()
{
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        reply->disconnect(this);
        // Deleting a reply stops its request. abort() would too, but it reports a second error when the
        // network thread has already queued one.
        reply->deleteLater();
    }
}

void Download::finish(bool ok, std::string why)
{
    if (finished_)
        return;
    finished_ = true;
    // A commit that cannot replace the destination turns success into failure, and the temporary
    // file is then discarded.
    if (ok && !file_.commit(access_)) {
        ok = false;
        why = "cannot replace " + file_.target().native();
    }
    if (!ok)
        file_.discard();
    succeeded_ = ok;
    failure_ = ok ? std::string() : why;

    std::int64_t read = read_;
    // On failure the total is the announced length, or 0 when none came.
    const std::int64_t total = ok ? read_ : announced_.value_or(0);
    if (!ok) {
        qCWarning(lcDownload).noquote() << "download of"
                                        << forLog(current_.isEmpty() ? QUrl(QString::fromStdString(url_)) : current_)
                                        << "failed:" << QString::fromStdString(why);
        // E.g. 500 announced and 500 read but the commit failed: the report becomes 0 of 500, so
        // equal counts always mean success.
        if (read == total)
            read = 0; // a failure never shows two equal counts
    }
    // Deferred so start or cancel returns before onCompleted runs; with this as context the call
    // is dropped if the object is deleted first.
    QTimer::singleShot(0, this, [this, read, total] {
        if (onCompleted) {
            const Report run = onCompleted;
            run(read, total);
        }
    });
}

} // namespace velmora::platform::net
