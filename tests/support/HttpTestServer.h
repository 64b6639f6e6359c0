#pragma once
// A small HTTP/1.1 server on 127.0.0.1 and a free port, for tests of downloads. It runs on threads of
// its own (one per connection), so it answers while the test's thread pumps events, blocks in a wait,
// or waits for a child program that downloads from it. Every answer ends with "Connection: close".
//
//   HttpTestServer server;
//   server.serve("/file.zip", HttpReply::fixed(bytes));
//   control.Download(server.url("/file.zip"), destination);
//
// Paths not served get 404 with a short body. The destructor stops everything, also a drip in progress.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace velmora::test {

struct HttpReply {
    int status = 200;
    std::string body;
    bool announceLength = true;                   // Content-Length, else the end is the closed connection ...
    bool chunked = false;                         // ... or, with this, the last chunk of a chunked body
    std::optional<std::uint64_t> announcedLength; // Content-Length to send instead of the body's size
    std::optional<std::size_t> cutAfter;          // send only this many body bytes, then close
    std::size_t dripChunk = 0;                    // send the body in chunks of this size ...
    std::chrono::milliseconds dripDelay{0};       // ... with this pause before each
    std::optional<std::size_t> stallAfter;        // send this many body bytes, then nothing until the server ends
    std::vector<std::pair<std::string, std::string>> headers;

    // The body with its length.
    static HttpReply fixed(std::string body);
    // The body without a length: the server closes the connection after it.
    static HttpReply unsized(std::string body);
    // The body without a length, in chunks (Transfer-Encoding: chunked) that mark its end.
    static HttpReply chunkedBody(std::string body);
    // Any status with a body (404, 500 ...).
    static HttpReply withStatus(int status, std::string body);
    // Announces the whole body's length but closes after `after` bytes.
    static HttpReply cut(std::string body, std::size_t after);
    // The body with its length, sent slowly.
    static HttpReply drip(std::string body, std::size_t chunk, std::chrono::milliseconds delay);
    // Announces the whole body's length, sends `after` bytes at once and then waits until the server ends:
    // a transfer that is certainly still running whatever the machine's load.
    static HttpReply stall(std::string body, std::size_t after);
    // A redirect to `location` (absolute, or relative to the request).
    static HttpReply redirect(std::string location, int status = 302);
};

struct HttpRequest {
    std::string method;
    std::string target;                         // as sent, e.g. "/file.zip"
    std::map<std::string, std::string> headers; // names in lower case

    std::string header(const std::string& lowerName) const;
};

class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by path.
    std::string url(std::string_view path) const;

    // What to answer for a request target (replaces an earlier answer). Thread-safe.
    void serve(const std::string& path, HttpReply reply);

    // Every request received so far, in order. Thread-safe.
    std::vector<HttpRequest> requests() const;
    // Connections being answered right now.
    int activeConnections() const;

private:
    void acceptLoop();
    void handle(int fd);
    bool pause(std::chrono::milliseconds delay);

    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    std::thread acceptor_;

    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, HttpReply> replies_;
    std::vector<HttpRequest> requests_;
    std::set<int> connections_;
    std::vector<std::thread> workers_;
};

} // namespace velmora::test
