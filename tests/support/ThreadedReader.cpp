/*
 * Runs a one-connection loopback reader. The constructor binds an ephemeral port and starts run()
 * on a thread. That thread accepts a client, spins until go_ is set, reads to the end of the
 * stream and then fulfils the promise that result() waits on.
 */
#include "tests/support/ThreadedReader.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::test {

ThreadedReader::ThreadedReader(int receiveBuffer)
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

ThreadedReader::~ThreadedReader()
{
    // Set here as well, so a reader never told to start does not spin forever and the join can
    // finish.
    go_ = true;
    thread_.join();
    ::close(listener_);
}

void ThreadedReader::run()
{
    std::string data;
    pollfd waitAccept{listener_, POLLIN, 0};
    if (::poll(&waitAccept, 1, 10000) != 1) {
        // With no client within 10 s, the promise gets an empty string, so result() does not block
        // forever.
        received_.set_value(data);
        return;
    }
    const int fd = ::accept(listener_, nullptr, nullptr);
    while (!go_)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    char chunk[65536];
    for (;;) {
        pollfd waitData{fd, POLLIN, 0};
        if (::poll(&waitData, 1, 10000) != 1)
            break;
        const ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
        if (n <= 0)
            break;
        data.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // result() calls get_future, which a promise allows only once, so result() can be called only
    // once.
    received_.set_value(data);
}

} // namespace velmora::test
