#pragma once
// A peer on its own thread that accepts one connection on 127.0.0.1, waits for startReading(), then reads
// until the end of the stream. It reads without the test's event loop, so what a client hands to the
// kernel before it ends (a flush on exit) can be watched even when the client is another process.
#include <atomic>
#include <cstdint>
#include <future>
#include <string>
#include <thread>

namespace velmora::test {

class ThreadedReader {
public:
    // receiveBuffer > 0 makes the accepted connection's receive buffer about that small, so the kernel holds
    // little of what the client sends before the reader starts.
    explicit ThreadedReader(int receiveBuffer = 0);
    ~ThreadedReader();
    ThreadedReader(const ThreadedReader&) = delete;
    ThreadedReader& operator=(const ThreadedReader&) = delete;

    std::uint16_t port() const { return port_; }
    void startReading() { go_ = true; }
    // Everything read, once the client's side has ended (or after ten quiet seconds).
    std::string result() { return received_.get_future().get(); }

private:
    void run();

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> go_{false};
    std::promise<std::string> received_;
    std::thread thread_;
};

} // namespace velmora::test
