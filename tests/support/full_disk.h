#pragma once

#include <sys/resource.h>

#include <csignal>

namespace drav {

/// While it lasts, every write of this process to a file fails past `room` bytes, as it does on a disk that is full or
/// nearly so (with "File too large" for the reason). Folders and empty files can still be made, as they can on a full
/// disk that has entries to spare.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : _signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit full{room, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _limit{};
    void (*_signal)(int);
};

}  // namespace drav
