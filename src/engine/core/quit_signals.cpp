#include "engine/core/quit_signals.h"

#include "engine/core/engine.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>

namespace drav {
namespace {

constexpr std::array<int, 2> QUIT_SIGNALS = {SIGINT, SIGTERM};
/// How long a frame may hold up a quit signal before the process ends without it.
constexpr unsigned ANSWER_SECONDS = 1;

/// The signal received, 0 for none. A handler may touch nothing but a lock-free atomic.
std::atomic<int> received = 0;
static_assert(std::atomic<int>::is_always_lock_free);

std::array<struct sigaction, QUIT_SIGNALS.size()> previous;
struct sigaction previousAlarm;

/// A frame may take long (a table file that is being read, say), and the signal is answered only between frames: if
/// none has answered it by the time the alarm rings, the signal ends the process as it would have without a handler.
void OnSignal(int number) {
    received = number;
    alarm(ANSWER_SECONDS);
}

void OnAlarm(int) {
    // The quit signal's own handler was reset when it was delivered.
    raise(received);
}

const char* NameOf(int number) {
    return number == SIGINT ? "SIGINT" : "SIGTERM";
}

}  // namespace

QuitSignals::QuitSignals(Engine& engine) : _engine(engine) {
    received = 0;
    struct sigaction action = {};
    action.sa_handler = &OnSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < QUIT_SIGNALS.size(); ++i) sigaction(QUIT_SIGNALS[i], &action, &previous[i]);
    action.sa_handler = &OnAlarm;
    sigaction(SIGALRM, &action, &previousAlarm);
    engine.On(Phase::Input).Add(this, &QuitSignals::Check);
}

QuitSignals::~QuitSignals() {
    alarm(0);
    sigaction(SIGALRM, &previousAlarm, nullptr);
    for (std::size_t i = 0; i < QUIT_SIGNALS.size(); ++i) sigaction(QUIT_SIGNALS[i], &previous[i], nullptr);
}

void QuitSignals::Check() {
    const int number = received.exchange(0);
    if (number == 0) return;
    alarm(0);
    Log::Info("{} received; the game ends as on a quit.", NameOf(number));
    _engine.Quit();
}

}  // namespace drav
