#pragma once
// A peer on its own thread: accepts one connection on 127.0.0.1 and runs `talk` on it (with -1 when nobody
// connected within 10 s), then closes it. It works without the test's event loop, so a client can be watched
// while the test's own thread is busy inside handlers, or when the client is another process that hands bytes
// to the kernel just before it ends.
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace velmora::test {

class ThreadedPeer {
public:
    // receiveBuffer > 0 makes the accepted connection's receive buffer about that small, so the kernel holds
    // little of what the client sends while `talk` is not reading.
    explicit ThreadedPeer(std::function<void(int fd)> talk, int receiveBuffer = 0);
    // Waits for `talk` to end.
    ~ThreadedPeer();
    ThreadedPeer(const ThreadedPeer&) = delete;
    ThreadedPeer& operator=(const ThreadedPeer&) = delete;

    std::uint16_t port() const { return port_; }

private:
    void run();

    std::function<void(int)> talk_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

// Reads from `fd` until the end of the stream, or until nothing came for 10 s ("" for fd -1).
std::string readAll(int fd);

} // namespace velmora::test
