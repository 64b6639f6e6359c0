#include "tests/support/HttpTestServer.h"

#include <algorithm>
#include <cstdio>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::test {
namespace {

// The size check runs before each recv, so a head can grow up to one 4096-byte buffer past this
// limit before it is refused.
constexpr std::size_t kMaxRequestHead = 64 * 1024;
// After answering, how long a connection waits for the client to close its side.
constexpr int kLingerMs = 5000;

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trim(std::string_view text)
{
    // Leading spaces and tabs are dropped, trailing ones along with "\r"; an all-blank input
    // becomes empty, e.g. " gzip \r" gives "gzip".
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Only the codes listed get their phrase; any other status is sent with the phrase "Status".
const char* reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

bool sendAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL stops a client that already closed from raising SIGPIPE in the test
        // process; send fails instead and the function returns false.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Interrupted sends are retried; any other error or a zero-byte send ends the write as
        // failed, and a partial send just advances the view.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The request head (up to and including the blank line), or nothing when the client stopped first.
std::optional<std::string> readHead(int fd)
{
    std::string head;
    char buffer[4096];
    // Reads until the blank line that ends the head; body bytes that arrive in the same recv stay
    // at the end of the string and parseHead ignores them.
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (head.size() > kMaxRequestHead)
            return std::nullopt;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // A return of 0 means the client closed before finishing the head; handle then closes the
        // connection without an answer.
        if (n <= 0)
            return std::nullopt;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    return head;
}

HttpRequest parseHead(const std::string& head)
{
    HttpRequest request;
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const auto space1 = first.find(' ');
    // With one space the target runs to the end of the line, and with none it stays empty; e.g.
    // "GET /a HTTP/1.1" gives method "GET" and target "/a".
    const auto space2 = first.find(' ', space1 == std::string::npos ? first.size() : space1 + 1);
    request.method = first.substr(0, space1);
    if (space1 != std::string::npos)
        request.target =
            first.substr(space1 + 1, space2 == std::string::npos ? std::string::npos : space2 - space1 - 1);
    // Header lines are read up to the empty line; names are trimmed and lower-cased so header()
    // lookups ignore case, and a repeated header keeps only its last value.
    for (std::size_t start = lineEnd + 2; start < head.size();) {
        const std::size_t end = head.find("\r\n", start);
        if (end == std::string::npos || end == start)
            break;
        const std::string line = head.substr(start, end - start);
        const auto colon = line.find(':');
        if (colon != std::string::npos)
            request.headers[lower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
        start = end + 2;
    }
    return request;
}

} // namespace

// The factories build on each other: unsized starts from fixed, chunkedBody from unsized, the rest
// from fixed or withStatus, so each changes only its own fields from the defaults (status 200,
// length announced).
HttpReply HttpReply::fixed(std::string body)
{
    HttpReply reply;
    reply.body = std::move(body);
    return reply;
}

HttpReply HttpReply::unsized(std::string body)
{
    HttpReply reply = fixed(std::move(body));
    reply.announceLength = false;
    return reply;
}

HttpReply HttpReply::chunkedBody(std::string body)
{
    HttpReply reply = unsized(std::move(body));
    reply.chunked = true;
    return reply;
}

HttpReply HttpReply::withStatus(int status, std::string body)
{
    HttpReply reply = fixed(std::move(body));
    reply.status = status;
    return reply;
}

HttpReply HttpReply::cut(std::string body, std::size_t after)
{
    HttpReply reply = fixed(std::move(body));
    reply.cutAfter = after;
    return reply;
}

HttpReply HttpReply::drip(std::string body, std::size_t chunk, std::chrono::milliseconds delay)
{
    HttpReply reply = fixed(std::move(body));
    // Raised to at least 1, since handle treats a chunk of 0 as "send the body at once"; a 0 ms
    // delay still sends piece by piece.
    reply.dripChunk = std::max<std::size_t>(chunk, 1);
    reply.dripDelay = delay;
    return reply;
}

HttpReply HttpReply::stall(std::string body, std::size_t after)
{
    HttpReply reply = fixed(std::move(body));
    reply.stallAfter = after;
    return reply;
}

HttpReply HttpReply::redirect(std::string location, int status)
{
    // A redirect carries the short body "moved" with its length, so the response is complete even
    // for a client that reads it.
    HttpReply reply = withStatus(status, "moved");
    reply.headers.emplace_back("Location", std::move(location));
    return reply;
}

std::string HttpRequest::header(const std::string& lowerName) const
{
    const auto found = headers.find(lowerName);
    // Returns an empty string both for an absent header and for one sent with an empty value; the
    // name must already be lower case.
    return found == headers.end() ? std::string() : found->second;
}

HttpTestServer::HttpTestServer()
{
    // The close-on-exec flags here and on the pipe keep these descriptors out of child programs a
    // test starts, so a child cannot hold the port or pipe open.
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname reads back which one, stored in
    // port_.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // The chain stops at the first failing call, so an invalid socket descriptor never reaches
    // bind.
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 64) != 0 || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(wakeFds_, O_CLOEXEC) != 0) {
        throw std::runtime_error("HttpTestServer: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // The acceptor starts last, once the listening socket and pipe it polls are ready.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

HttpTestServer::~HttpTestServer()
{
    {
        // Setting stopping_ and shutting sockets happen under one lock, so acceptLoop either
        // registers a connection before this, and it gets shut down, or sees stopping_ and closes
        // it.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (int fd : connections_)
            ::shutdown(fd, SHUT_RDWR); // wakes a worker blocked in recv or send
    }
    // notify_all ends any pause() in a drip, stall or linger at once; the byte written to the pipe
    // wakes the acceptor's poll, which then returns.
    stopped_.notify_all();
    const char wake = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFds_[1], &wake, 1);
    // The acceptor is joined first so workers_ no longer grows while it is walked; the listening
    // socket and pipe are closed only after every thread has stopped.
    acceptor_.join();
    for (std::thread& worker : workers_)
        worker.join();
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
}

// path should begin with "/", since it is appended straight after the port.
std::string HttpTestServer::url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void HttpTestServer::serve(const std::string& path, HttpReply reply)
{
    std::lock_guard lock(mutex_);
    // Lookup is by exact target, so "/a?x=1" needs its own entry; a worker copies the reply when
    // the request arrives, so a later serve affects only later requests.
    replies_[path] = std::move(reply);
}

std::vector<HttpRequest> HttpTestServer::requests() const
{
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can read it while workers keep appending.
    return requests_;
}

int HttpTestServer::activeConnections() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(connections_.size());
}

void HttpTestServer::acceptLoop()
{
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        // poll waits without timeout; an interrupted poll goes round again, any other poll error
        // ends accepting.
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        // Any event on the pipe, including its closing, means the destructor wants the loop to
        // end.
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(mutex_);
        // Checked under the lock the destructor holds while shutting sockets, so a connection
        // accepted during shutdown is closed here, not left running.
        if (stopping_) {
            ::close(fd);
            return;
        }
        connections_.insert(fd);
        // Workers are kept for the destructor to join; the descriptor stays in connections_ until
        // handle erases it.
        workers_.emplace_back([this, fd] { handle(fd); });
    }
}

bool HttpTestServer::pause(std::chrono::milliseconds delay)
{
    std::unique_lock lock(mutex_);
    // True when the whole delay passed, false as soon as stopping_ is set; the predicate form also
    // sleeps on through spurious wakeups.
    return !stopped_.wait_for(lock, delay, [this] { return stopping_; });
}

void HttpTestServer::handle(int fd)
{
    if (const std::optional<std::string> head = readHead(fd)) {
        HttpRequest request = parseHead(*head);
        // Unknown targets get 404, and the request is recorded either way, in arrival order, under
        // the same lock as the lookup.
        HttpReply reply = HttpReply::withStatus(404, "not found");
        {
            std::lock_guard lock(mutex_);
            if (const auto found = replies_.find(request.target); found != replies_.end())
                reply = found->second;
            requests_.push_back(std::move(request));
        }

        std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
        // announcedLength overrides the body's size, so a test can claim more or fewer bytes than
        // are sent.
        if (reply.announceLength)
            response += "Content-Length: " + std::to_string(reply.announcedLength.value_or(reply.body.size())) + "\r\n";
        if (reply.chunked)
            response += "Transfer-Encoding: chunked\r\n";
        for (const auto& [name, value] : reply.headers)
            response += name + ": " + value + "\r\n";
        // Every reply closes the connection, so each connection carries exactly one request and
        // answer.
        response += "Connection: close\r\n\r\n";

        std::string framed;
        if (reply.chunked) {
            constexpr std::size_t kChunk = 16 * 1024;
            char size[32];
            for (std::size_t at = 0; at < reply.body.size(); at += kChunk) {
                const std::string_view chunk = std::string_view(reply.body).substr(at, kChunk);
                // Each chunk is its size in lower-case hex, CRLF, the data and CRLF; e.g. a
                // 20000-byte body gives "4000" with 16384 bytes, "e20" with 3616 bytes, then the
                // final "0\r\n\r\n".
                framed.append(size, static_cast<std::size_t>(std::snprintf(size, sizeof size, "%zx\r\n", chunk.size())));
                framed.append(chunk);
                framed.append("\r\n");
            }
            framed.append("0\r\n\r\n");
        }
        std::string_view body(reply.chunked ? framed : reply.body);
        // The cut applies after framing, so for a chunked reply it counts framed bytes, not body
        // bytes; a cut longer than the body sends it all.
        if (reply.cutAfter)
            body = body.substr(0, *reply.cutAfter);
        bool ok = sendAll(fd, response);
        if (reply.stallAfter) {
            // A stall sends its first bytes, then sleeps in one-second pauses until the destructor
            // sets stopping_; a failed send skips the wait.
            ok = ok && sendAll(fd, body.substr(0, std::min(*reply.stallAfter, body.size())));
            while (ok && pause(std::chrono::seconds(1))) {
            }
        } else if (reply.dripChunk == 0) {
            ok = ok && sendAll(fd, body);
        } else {
            // Each piece waits dripDelay first, the first piece included; a stop during a pause
            // sets ok to false, which ends the drip and skips lingering.
            for (std::size_t at = 0; ok && at < body.size(); at += reply.dripChunk)
                ok = pause(reply.dripDelay) && sendAll(fd, body.substr(at, reply.dripChunk));
        }

        // Close politely: our side first, then wait for the client's, so nothing sent is lost to a reset.
        ::shutdown(fd, SHUT_WR);
        char sink[4096];
        // Lingers up to kLingerMs in 100 ms polls, discarding what the client sends, until it
        // closes (recv 0), an error occurs or the server stops.
        for (int waited = 0; ok && waited < kLingerMs; waited += 100) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                const ssize_t n = ::recv(fd, sink, sizeof sink, 0);
                if (n <= 0 && !(n < 0 && errno == EINTR))
                    break;
            }
            std::lock_guard lock(mutex_);
            if (stopping_)
                break;
        }
    }
    std::lock_guard lock(mutex_);
    // The descriptor leaves connections_ before it is closed, under the lock, so the destructor
    // never shuts down a number the system has already handed out again.
    connections_.erase(fd);
    ::close(fd);
}

} // namespace velmora::test
