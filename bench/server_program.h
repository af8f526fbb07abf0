#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace drav::bench {

/// The release server beside this program, on a free port and in a process of its own, so that its memory is its
/// own, for as long as this lives. Throws `std::runtime_error` when it does not start.
class ServerProgram {
public:
    explicit ServerProgram(const std::filesystem::path& dataDir);
    ServerProgram(const ServerProgram&) = delete;
    ~ServerProgram();

    /// The address that it printed once it answered.
    const std::string& Url() const { return _url; }
    int Port() const { return _port; }
    /// The most memory that it has held at once.
    double PeakMb() const;

private:
    void Stop();

    pid_t _pid = 0;
    std::string _url;
    int _port = 0;
};

}  // namespace drav::bench
