// The download control against a loopback HTTP server: what arrives in the destination, what the two
// events report and in which order, the addresses it refuses, and that nothing is left behind.
#include "platform/net/DownloadControl.h"
#include "platform/ui/DoEvents.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Golden.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempProgramFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <algorithm>
#include <arpa/inet.h>
#include <filesystem>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

namespace fs = std::filesystem;
using velmora::platform::net::Download;
using velmora::platform::net::DownloadControl;
using velmora::platform::net::DownloadPolicy;
using velmora::platform::net::isAllowedDownloadUrl;
using velmora::test::HttpReply;
using velmora::test::HttpTestServer;
using velmora::test::pumpUntil;
using velmora::test::TempProgramFolder;
using namespace std::chrono_literals;

namespace {

struct Event {
    bool completed;
    std::int64_t read;
    std::int64_t total;
    std::string key;
    bool insideCall; // raised while Download() or Cancel() was still running
};

// Hooks a control's events and keeps them in order.
struct EventLog {
    explicit EventLog(DownloadControl& control)
    {
        control.onProgress = [this](std::int64_t read, std::int64_t total, const std::string& key) {
            events.push_back({false, read, total, key, insideCall});
            if (onProgress)
                onProgress();
        };
        control.onCompleted = [this](std::int64_t read, std::int64_t total, const std::string& key) {
            events.push_back({true, read, total, key, insideCall});
        };
    }
    int completions(const std::string& key) const
    {
        int n = 0;
        for (const Event& e : events)
            n += e.completed && e.key == key;
        return n;
    }
    bool waitForCompletion(const std::string& key = {}, int timeoutMs = 60000)
    {
        return pumpUntil([&] { return completions(key) > 0; }, timeoutMs);
    }
    std::vector<Event> events;
    bool insideCall = false;
    std::function<void()> onProgress;
};

// A body whose every byte depends on its position, so a lost, doubled or reordered chunk shows.
std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + (i >> 9)) & 0xFF);
    return bytes;
}

std::set<std::string> entries(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().native());
    return names;
}

enum class Outcome {
    Success, // Completed(n, n) with n > 0, destination holds the body
    Nothing, // Completed(0, total)
    Broken,  // Completed(read, total) with 0 < read != total
};

struct Case {
    const char* name = "";
    std::function<void(HttpTestServer&)> setUp{}; // serves what the case needs
    std::string path = "/a.zip";                  // requested from the server ...
    std::string url{};                            // ... or this address instead
    Outcome outcome = Outcome::Success;
    std::int64_t total = 0;             // expected total of Completed
    std::optional<std::int64_t> read{}; // expected read of Completed, when exact
    std::int64_t progressTotal = -1;    // total in Progress events, -1: the same as in Completed
    std::string body{};                 // what the destination holds after a success
    bool existing = false;              // the destination holds "old" beforehand
    bool destinationIsFolder = false;   // the destination is a folder, so the file cannot take its place
    bool cancelAtFirstProgress = false;
    std::optional<DownloadPolicy> policy{};
    int requests = 1; // requests the server sees
    std::string destinationFolder = "updates";
    // The server ends the body by closing. Qt's HTTP client (6.4) then now and then sends the GET again on a
    // new connection once the body is in (about one run in twenty on two loaded cores), so here the server
    // may see the same request more than `requests` times; the chunked cases hold the exact count.
    bool closeEndsBody = false;
};

const std::string kSmall = pattern(100000);

DownloadPolicy smallLimit()
{
    DownloadPolicy policy;
    policy.maxBytes = 1000;
    return policy;
}

} // namespace

TEST(DownloadControl, TransfersEndAsTheirCountsSayAndOnlySuccessReplacesTheDestination)
{
    const auto serveA = [](HttpReply reply) { return [reply](HttpTestServer& s) { s.serve("/a.zip", reply); }; };
    const std::string large = pattern(30 * 1000 * 1000); // beyond a 32-bit percentage (21,474,836 bytes)
    // The connection stays open after the head: had the server closed it, the network layer could see the early
    // end before the client refuses the length, and it asks again once for a reply cut short (two requests).
    HttpReply tooLong = HttpReply::stall("x", 1);
    tooLong.announcedLength = DownloadPolicy::kDefaultMaxBytes + 1;

    const std::vector<Case> cases = {
        {.name = "fixed length", .setUp = serveA(HttpReply::fixed(kSmall)), .total = 100000, .body = kSmall},
        {.name = "fixed length replaces an existing file",
         .setUp = serveA(HttpReply::fixed(kSmall)),
         .total = 100000,
         .body = kSmall,
         .existing = true},
        {.name = "no length, chunked: total is what was read",
         .setUp = serveA(HttpReply::chunkedBody(kSmall)),
         .total = 100000,
         .progressTotal = 0,
         .body = kSmall},
        {.name = "no length, ended by the closed connection",
         .setUp = serveA(HttpReply::unsized(kSmall)),
         .total = 100000,
         .progressTotal = 0,
         .body = kSmall,
         .closeEndsBody = true},
        {.name = "30 MB", .setUp = serveA(HttpReply::fixed(large)), .total = 30000000, .body = large, .existing = true},
        {.name = "redirect on the loopback host is followed",
         .setUp =
             [](HttpTestServer& s) {
                 s.serve("/old.zip", HttpReply::redirect("/a.zip", 301));
                 s.serve("/a.zip", HttpReply::fixed(kSmall));
             },
         .path = "/old.zip",
         .total = 100000,
         .body = kSmall,
         .requests = 2},
        {.name = "404 with a body",
         .setUp = serveA(HttpReply::withStatus(404, "no such file")),
         .outcome = Outcome::Nothing,
         .existing = true},
        {.name = "empty body", .setUp = serveA(HttpReply::fixed("")), .outcome = Outcome::Nothing, .existing = true},
        {.name = "cut mid-body",
         .setUp = serveA(HttpReply::cut(kSmall, 40000)),
         .outcome = Outcome::Broken,
         .total = 100000,
         .read = 40000,
         .existing = true},
        {.name = "redirect to plain http elsewhere is refused",
         .setUp = serveA(HttpReply::redirect("http://192.0.2.7/a.zip")),
         .outcome = Outcome::Nothing,
         .existing = true},
        {.name = "endless redirects stop",
         .setUp = [](HttpTestServer& s) { s.serve("/loop", HttpReply::redirect("/loop")); },
         .path = "/loop",
         .outcome = Outcome::Nothing,
         .requests = DownloadPolicy::kDefaultMaxRedirects + 1},
        {.name = "announced length above the maximum",
         .setUp = serveA(tooLong),
         .outcome = Outcome::Nothing,
         .total = DownloadPolicy::kDefaultMaxBytes + 1,
         .existing = true},
        {.name = "unannounced body above the maximum",
         .setUp = serveA(HttpReply::chunkedBody(kSmall)),
         .outcome = Outcome::Broken,
         .existing = true,
         .policy = smallLimit()},
        // The rest of the body never comes while the test runs: were it dripped at a steady pace, a client
        // stalled on a loaded machine could see the whole body in its first progress, and its cancel would meet
        // a complete transfer.
        {.name = "cancelled",
         .setUp = serveA(HttpReply::stall(kSmall, 1000)),
         .outcome = Outcome::Broken,
         .total = 100000,
         .existing = true,
         .cancelAtFirstProgress = true},
        {.name = "not a web address", .url = "ftp://127.0.0.1/a.zip", .outcome = Outcome::Nothing, .requests = 0},
        {.name = "plain http elsewhere is refused",
         .url = "http://192.0.2.7/a.zip",
         .outcome = Outcome::Nothing,
         .existing = true,
         .requests = 0},
        {.name = "destination cannot be replaced: a full transfer is still a failure",
         .setUp = serveA(HttpReply::fixed(kSmall)),
         .outcome = Outcome::Nothing,
         .total = 100000,
         .destinationIsFolder = true},
        {.name = "destination folder missing",
         .setUp = serveA(HttpReply::fixed(kSmall)),
         .outcome = Outcome::Nothing,
         .requests = 0,
         .destinationFolder = "missing"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        fs::create_directory(folder.path() / "updates");
        HttpTestServer server;
        if (c.setUp)
            c.setUp(server);
        const fs::path destination = folder.path() / c.destinationFolder / "a.zip";
        if (c.existing)
            folder.write("updates/a.zip", "old");
        if (c.destinationIsFolder)
            fs::create_directory(destination);

        DownloadControl control;
        EventLog log(control);
        control.setPolicy(c.policy);
        if (c.cancelAtFirstProgress) {
            log.onProgress = [&] {
                log.onProgress = nullptr;
                log.insideCall = true;
                EXPECT_TRUE(control.Cancel("k"));
                log.insideCall = false;
            };
        }
        log.insideCall = true;
        ASSERT_TRUE(control.Download(c.url.empty() ? server.url(c.path) : c.url, destination, "k"));
        log.insideCall = false;
        ASSERT_TRUE(log.waitForCompletion("k"));

        // Progress only before the one Completed, counts rising, never an event inside a call.
        ASSERT_FALSE(log.events.empty());
        const Event& done = log.events.back();
        ASSERT_TRUE(done.completed);
        EXPECT_EQ(log.completions("k"), 1);
        std::int64_t last = 0;
        for (const Event& e : log.events) {
            EXPECT_EQ(e.key, "k");
            EXPECT_FALSE(e.insideCall);
            if (!e.completed) {
                EXPECT_GT(e.read, last);
                EXPECT_EQ(e.total, c.progressTotal < 0 ? c.total : c.progressTotal);
                last = e.read;
            }
        }
        EXPECT_FALSE(control.isPending("k"));

        EXPECT_EQ(done.total, c.total);
        if (c.read) {
            EXPECT_EQ(done.read, *c.read);
        }
        switch (c.outcome) {
        case Outcome::Success:
            EXPECT_EQ(done.read, done.total);
            EXPECT_EQ(last, done.read);
            EXPECT_EQ(folder.read("updates/a.zip"), c.body);
            break;
        case Outcome::Nothing:
            EXPECT_EQ(done.read, 0);
            break;
        case Outcome::Broken:
            EXPECT_GT(done.read, 0);
            EXPECT_NE(done.read, done.total);
            break;
        }
        if (c.outcome != Outcome::Success) {
            EXPECT_EQ(folder.read("updates/a.zip"), c.existing ? std::optional<std::string>("old") : std::nullopt);
        }
        // No temporary file stays behind.
        const bool present = c.existing || c.destinationIsFolder || c.outcome == Outcome::Success;
        EXPECT_EQ(entries(folder.path() / "updates"),
                  present ? std::set<std::string>{"a.zip"} : std::set<std::string>{});

        // Every request bypasses caches and asks for the bytes as stored.
        const auto requests = server.requests();
        if (c.closeEndsBody) {
            EXPECT_GE(static_cast<int>(requests.size()), c.requests);
            for (const auto& request : requests)
                EXPECT_EQ(request.target, c.path);
        } else {
            EXPECT_EQ(static_cast<int>(requests.size()), c.requests);
        }
        for (const auto& request : requests) {
            EXPECT_EQ(request.header("cache-control"), "no-cache");
            EXPECT_EQ(request.header("accept-encoding"), "identity");
        }
    }
}

TEST(DownloadControl, APendingKeyRefusesASecondDownloadUntilItsCompletedEvent)
{
    TempProgramFolder folder;
    HttpTestServer server;
    server.serve("/a.zip", HttpReply::fixed("first"));
    server.serve("/b.zip", HttpReply::fixed("second"));
    DownloadControl control;
    EventLog log(control);

    ASSERT_TRUE(control.Download(server.url("/a.zip"), folder.path() / "a.zip"));
    EXPECT_FALSE(control.Download(server.url("/b.zip"), folder.path() / "b.zip")); // nothing starts
    ASSERT_TRUE(control.Download(server.url("/b.zip"), folder.path() / "b.zip", "other"));

    // The host's own wait: pump until the flag its Completed handler clears.
    control.downloading = true;
    control.onCompleted = [&](std::int64_t read, std::int64_t total, const std::string& key) {
        log.events.push_back({true, read, total, key, false});
        if (key.empty())
            control.downloading = false;
    };
    QElapsedTimer clock;
    clock.start();
    while (control.downloading && clock.elapsed() < 10000)
        velmora::platform::DoEvents();
    ASSERT_FALSE(control.downloading);
    ASSERT_TRUE(log.waitForCompletion("other"));

    EXPECT_EQ(log.completions(""), 1);
    EXPECT_EQ(folder.read("a.zip"), "first");
    EXPECT_EQ(folder.read("b.zip"), "second");
    EXPECT_EQ(server.requests().size(), 2u);

    // The empty key is free again.
    ASSERT_TRUE(control.Download(server.url("/b.zip"), folder.path() / "c.zip"));
    ASSERT_TRUE(pumpUntil([&] { return log.completions("") == 2; }));
    EXPECT_EQ(folder.read("c.zip"), "second");
}

namespace {

// The kept self-signed certificate for 127.0.0.1 (a CA of its own) with its key.
struct LoopbackCertificate {
    LoopbackCertificate()
    {
        QFile pem(QString::fromStdString(
            velmora::test::sourcePath("tests/platform/net/data/selfsigned-loopback.pem").native()));
        if (pem.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = pem.readAll();
            certificate = QSslCertificate(bytes);
            key = QSslKey(bytes, QSsl::Rsa);
        }
    }
    QSslCertificate certificate;
    QSslKey key;
};

// A TLS server on the loopback host, in the test's own thread (it answers while the test pumps events). Each
// request gets the raw response kept for its path, then the connection closes. With `trusted`, the client
// side trusts its certificate for as long as the server lives.
class LoopbackTlsServer {
public:
    explicit LoopbackTlsServer(bool trusted) : savedDefault_(QSslConfiguration::defaultConfiguration())
    {
        const LoopbackCertificate kept;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(kept.certificate);
        tls.setPrivateKey(kept.key);
        valid_ = !kept.certificate.isNull() && !kept.key.isNull();
        server_.setSslConfiguration(tls);
        QObject::connect(&server_, &QSslServer::startedEncryptionHandshake, [this] { ++handshakes; });
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] { accept(); });
        if (trusted) {
            QSslConfiguration client = savedDefault_;
            client.addCaCertificate(kept.certificate);
            QSslConfiguration::setDefaultConfiguration(client);
        }
        valid_ = valid_ && server_.listen(QHostAddress::LocalHost);
    }
    ~LoopbackTlsServer() { QSslConfiguration::setDefaultConfiguration(savedDefault_); }
    LoopbackTlsServer(const LoopbackTlsServer&) = delete;
    LoopbackTlsServer& operator=(const LoopbackTlsServer&) = delete;

    bool valid() const { return valid_; }
    std::string url(const std::string& path) const
    {
        return "https://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    void serve(const std::string& path, std::string response) { responses_[path] = std::move(response); }
    static std::string file(const std::string& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
               body;
    }
    static std::string redirect(const std::string& location)
    {
        return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

    int handshakes = 0;
    std::vector<std::string> requested; // request targets in order

private:
    void accept()
    {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            answer(*socket); // the request may have come with the handshake
        }
    }
    void answer(QTcpSocket& socket)
    {
        QByteArray& received = received_[&socket];
        received += socket.readAll();
        if (!received.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
        const std::string target = requestLine.size() >= 2 ? requestLine[1].toStdString() : std::string();
        received_.erase(&socket);
        requested.push_back(target);
        const auto found = responses_.find(target);
        const std::string response =
            found != responses_.end() ? found->second
                                      : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        socket.write(response.data(), static_cast<qint64>(response.size()));
        socket.disconnectFromHost();
    }

    QSslConfiguration savedDefault_;
    QSslServer server_;
    bool valid_ = false;
    std::map<std::string, std::string> responses_;
    std::map<QTcpSocket*, QByteArray> received_;
};

// Runs one Download to completion: its (read, total) report.
std::pair<std::int64_t, std::int64_t> runDownload(Download& download)
{
    std::optional<std::pair<std::int64_t, std::int64_t>> done;
    download.onCompleted = [&](std::int64_t read, std::int64_t total) { done.emplace(read, total); };
    download.start();
    EXPECT_TRUE(pumpUntil([&] { return done.has_value(); }));
    return done.value_or(std::pair<std::int64_t, std::int64_t>{-1, -1});
}

} // namespace

TEST(Download, AServerCertificateThatDoesNotVerifyFailsTheTransfer)
{
    LoopbackTlsServer server(false);
    ASSERT_TRUE(server.valid());
    server.serve("/a.zip", LoopbackTlsServer::file("body"));

    TempProgramFolder folder;
    Download download(server.url("/a.zip"), folder.path() / "a.zip", {});
    EXPECT_EQ(runDownload(download), std::make_pair(std::int64_t{0}, std::int64_t{0}));
    EXPECT_EQ(server.handshakes, 1);
    EXPECT_TRUE(server.requested.empty());
    EXPECT_NE(download.failure().find("SSL handshake failed"), std::string::npos) << download.failure();
    EXPECT_TRUE(entries(folder.path()).count("a.zip") == 0);
}

// A redirect keeps a transfer on https: one to plain http is refused before anything is asked of that
// address, whatever the policy allows for plain http, and the destination stays as it was. The same redirect
// to https is followed, which shows the refusal comes from the scheme and not from the TLS server.
TEST(Download, ARedirectFromHttpsToPlainHttpIsRefused)
{
    struct RedirectCase {
        const char* name;
        bool toPlainHttp;
        bool allowPlainHttp;
    };
    for (const RedirectCase& c : {RedirectCase{"to https on the same host", false, false},
                                  RedirectCase{"to plain http on the loopback host", true, false},
                                  RedirectCase{"to plain http where the policy allows plain http", true, true}}) {
        SCOPED_TRACE(c.name);
        LoopbackTlsServer tls(true);
        ASSERT_TRUE(tls.valid());
        HttpTestServer plain;
        plain.serve("/b.zip", HttpReply::fixed("plain body"));
        tls.serve("/b.zip", LoopbackTlsServer::file("secure body"));
        tls.serve("/a.zip", LoopbackTlsServer::redirect(c.toPlainHttp ? plain.url("/b.zip") : tls.url("/b.zip")));

        TempProgramFolder folder;
        fs::create_directory(folder.path() / "updates");
        folder.write("updates/a.zip", "old");
        DownloadPolicy policy;
        policy.allowPlainHttp = c.allowPlainHttp;
        Download download(tls.url("/a.zip"), folder.path() / "updates" / "a.zip", policy);
        const auto [read, total] = runDownload(download);

        EXPECT_TRUE(plain.requests().empty()) << "the plain http address was asked";
        if (c.toPlainHttp) {
            EXPECT_FALSE(download.succeeded());
            EXPECT_EQ(download.failure(), "redirect from https to http");
            EXPECT_EQ(read, 0);
            EXPECT_EQ(folder.read("updates/a.zip"), "old");
            EXPECT_EQ(tls.requested, std::vector<std::string>{"/a.zip"});
        } else {
            EXPECT_TRUE(download.succeeded()) << download.failure();
            EXPECT_EQ(folder.read("updates/a.zip"), "secure body");
            EXPECT_EQ(tls.requested, (std::vector<std::string>{"/a.zip", "/b.zip"}));
        }
        EXPECT_EQ(entries(folder.path() / "updates"), std::set<std::string>{"a.zip"}); // no temporary file left
    }
}

TEST(DownloadControl, DestroyingItAbandonsTransfersAndTheirTemporaryFiles)
{
    TempProgramFolder folder;
    HttpTestServer server;
    server.serve("/a.zip", HttpReply::drip(pattern(100000), 1000, 20ms));
    const fs::path updates = folder.path() / "updates";
    fs::create_directory(updates);

    // After a progress report, and from inside one (a host unloading its window there).
    for (const bool insideHandler : {false, true}) {
        SCOPED_TRACE(insideHandler ? "inside its Progress handler" : "after a Progress report");
        auto* control = new DownloadControl;
        EventLog log(*control);
        bool progressed = false;
        log.onProgress = [&] {
            progressed = true;
            if (insideHandler) {
                delete control;
                control = nullptr;
            }
        };
        ASSERT_TRUE(control->Download(server.url("/a.zip"), updates / "a.zip"));
        ASSERT_TRUE(pumpUntil([&] { return progressed; }));
        if (control) {
            EXPECT_EQ(entries(updates).size(), 1u); // the temporary file
            delete control;
        }
        EXPECT_TRUE(entries(updates).empty());
        EXPECT_TRUE(pumpUntil([&] { return server.activeConnections() == 0; }));
        EXPECT_TRUE(std::none_of(log.events.begin(), log.events.end(), [](const Event& e) { return e.completed; }));
    }
}

TEST(DownloadPolicy, OnlyWebAddressesWithAHostAndPlainHttpOnlyToLoopbackUnlessAllowed)
{
    struct Row {
        const char* url;
        bool allowed;
        bool allowedWithPlainHttp;
    };
    const Row rows[] = {
        {"https://updates.example.org/a.zip", true, true},
        {"HTTPS://updates.example.org/a.zip", true, true},
        {"http://updates.example.org/a.zip", false, true},
        {"http://127.0.0.1:8080/a.zip", true, true},
        {"http://127.1.2.3/a.zip", true, true},
        {"http://localhost/a.zip", true, true},
        {"http://[::1]/a.zip", true, true},
        {"ftp://updates.example.org/a.zip", false, false},
        {"file:///etc/passwd", false, false},
        {"https:///a.zip", false, false},
        {"https://@/a.zip", false, false},
        {"https://updates.example.org/a b.zip", false, false},
        {"updates.example.org/a.zip", false, false},
        {"", false, false},
    };
    DownloadPolicy strict;
    DownloadPolicy relaxed;
    relaxed.allowPlainHttp = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(isAllowedDownloadUrl(std::string_view(row.url), strict), row.allowed);
        EXPECT_EQ(isAllowedDownloadUrl(std::string_view(row.url), relaxed), row.allowedWithPlainHttp);
    }
}

TEST(DownloadPolicy, PlainHttpIsAllowedOnlyByTheSettingSetToOne)
{
    TempProgramFolder folder;
    EXPECT_FALSE(DownloadPolicy::fromSettings().allowPlainHttp);
    folder.write("data/client.ini", "[UPDATE]\r\nAllowPlainHttp=yes\r\n");
    EXPECT_FALSE(DownloadPolicy::fromSettings().allowPlainHttp);
    folder.write("data/client.ini", "[update]\r\nallowplainhttp = 1\r\n");
    EXPECT_TRUE(DownloadPolicy::fromSettings().allowPlainHttp);
    EXPECT_EQ(DownloadPolicy::fromSettings().maxBytes, DownloadPolicy::kDefaultMaxBytes);
}

namespace {

// One blocking request without any event loop, as a child program would make it: the whole answer.
std::string fetchRaw(std::uint16_t port, const std::string& path)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
                answer.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return answer;
}

} // namespace

TEST(HttpTestServer, AnswersFromItsOwnThreadsWhileTheTestBlocks)
{
    HttpTestServer server;
    server.serve("/fixed", HttpReply::fixed("hello"));
    server.serve("/unsized", HttpReply::unsized("hello"));
    server.serve("/cut", HttpReply::cut("hello", 2));
    server.serve("/moved", HttpReply::redirect("/fixed", 307));
    server.serve("/chunked", HttpReply::chunkedBody("hello"));
    EXPECT_EQ(fetchRaw(server.port(), "/fixed"),
              "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
    EXPECT_EQ(fetchRaw(server.port(), "/unsized"), "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello");
    EXPECT_EQ(fetchRaw(server.port(), "/cut"), "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhe");
    EXPECT_EQ(
        fetchRaw(server.port(), "/moved"),
        "HTTP/1.1 307 Temporary Redirect\r\nContent-Length: 5\r\nLocation: /fixed\r\nConnection: close\r\n\r\nmoved");
    EXPECT_EQ(fetchRaw(server.port(), "/chunked"),
              "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n5\r\nhello\r\n0\r\n\r\n");
    EXPECT_EQ(fetchRaw(server.port(), "/other"),
              "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
    ASSERT_EQ(server.requests().size(), 6u);
    EXPECT_EQ(server.requests()[5].target, "/other");
    EXPECT_EQ(server.requests()[5].header("host"), "127.0.0.1");
}
