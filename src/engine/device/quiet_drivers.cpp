/*
 * Points the process's standard error at /dev/null on construction, keeping a duplicate of the old
 * descriptor for the destructor to put back.
 */
#include "engine/device/quiet_drivers.h"

#include <fcntl.h>
#include <unistd.h>

namespace drav {

QuietDrivers::QuietDrivers() : _standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (_standardError < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietDrivers::~QuietDrivers() {
    if (_standardError < 0) return;
    dup2(_standardError, STDERR_FILENO);
    close(_standardError);
}

}  // namespace drav
