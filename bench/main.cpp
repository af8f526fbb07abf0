#include "benches.h"
#include "engine/core/log.h"

#include <cstdlib>

int main() {
    try {
        drav::bench::BenchLobby();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        drav::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
