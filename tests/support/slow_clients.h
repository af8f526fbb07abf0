#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace drav {

/// Sends the bytes to a server on this machine, ends the sending side, and returns what comes back until the server
/// closes the connection or has been silent for 10 seconds. Empty when there is no connection.
std::string Exchange(int port, std::string_view bytes);

/// Connections to a server on this machine that send the start of a request a byte at a time and never finish it.
/// Each stops when the server closes it, and all stop by themselves after `lifetime`.
class SlowClients {
public:
    SlowClients(int port, int count, std::chrono::milliseconds period, std::chrono::seconds lifetime);
    ~SlowClients();

    /// Whether every connection was opened and none has been closed by the server yet.
    bool AllDribble() const { return _open == _count; }
    /// How many the server has closed.
    int Closed() const { return _closed; }
    /// Waits until the server has closed them all, or their lifetime is over.
    void Join();

private:
    void Dribble(int port, std::chrono::milliseconds period, std::chrono::seconds lifetime);

    const int _count;
    std::atomic<int> _open = 0;
    std::atomic<int> _closed = 0;
    std::atomic<bool> _started = false;
    std::thread _thread;
};

/// Connections to a server on this machine that each send `opening` as fast as the server takes it and then hold the
/// connection open; one that the server closes or answers is opened again at once, until this is destroyed.
class Crowd {
public:
    Crowd(int port, int count, std::string opening);
    ~Crowd();

    /// How many times the server has closed or answered one.
    int Cut() const { return _cut; }

private:
    void Hold(int port, int count);

    const std::string _opening;
    std::atomic<int> _cut = 0;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

/// The start of a request whose head never ends.
std::string HalfAHead();
/// The head of a chunked POST and `size` bytes of its chunks, which never end.
std::string AChunkedBody(size_t size);

}  // namespace drav
