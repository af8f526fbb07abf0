#pragma once

namespace drav {

/// Discards standard error while it lives. Graphics drivers write a dozen lines there for each device that they try in
/// vain, and would bury the one line that tells the player what is wrong. It silences the whole process, the game's log
/// too, so it is only for a moment in which the game waits.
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
