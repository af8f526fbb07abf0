#pragma once

namespace drav {

/// Discards standard error while it lives. Sound and graphics drivers write a dozen lines there for each device that
/// they try in vain, and would bury the one line that tells the player what is wrong.
class QuietDrivers {
public:
    QuietDrivers();
    QuietDrivers(const QuietDrivers&) = delete;
    QuietDrivers& operator=(const QuietDrivers&) = delete;
    ~QuietDrivers();

private:
    int _standardError;
};

}  // namespace drav
