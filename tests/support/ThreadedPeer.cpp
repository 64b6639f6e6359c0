/*
 * Runs a one-connection loopback server. The constructor binds an ephemeral port, reads the chosen
 * port back with getsockname and starts run() on a thread. That thread accepts at most one client,
 * hands the socket to talk and closes it afterwards.
 */
#include "tests/support/ThreadedPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velmora::test {

ThreadedPeer::ThreadedPeer(std::function<void(int fd)> talk, int receiveBuffer) : talk_(std::move(talk))
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Set on the listening socket, so the accepted one has it from its first byte on.
    if (receiveBuffer > 0)
        ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(listener_, 1);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

ThreadedPeer::~ThreadedPeer()
{
    // Blocks until run() has ended, which can take up to 10 s of waiting for a client plus however
    // long talk takes.
    thread_.join();
    ::close(listener_);
}

void ThreadedPeer::run()
{
    pollfd waitAccept{listener_, POLLIN, 0};
    // Without a client within 10 s, talk still runs, with -1.
    const int fd = ::poll(&waitAccept, 1, 10000) == 1 ? ::accept(listener_, nullptr, nullptr) : -1;
    talk_(fd);
    if (fd >= 0)
        ::close(fd);
}

std::string readAll(int fd)
{
    std::string data;
    std::vector<char> chunk(65536);
    for (;;) {
        pollfd waitData{fd, POLLIN, 0};
        if (fd < 0 || ::poll(&waitData, 1, 10000) != 1)
            break;
        const ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
        // recv returns 0 once the client closes its side, which ends the read.
        if (n <= 0)
            break;
        data.append(chunk.data(), static_cast<std::size_t>(n));
    }
    return data;
}

} // namespace velmora::test
