#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

#include "benches.h"
#include "measure.h"
#include "server/backend.h"
#include "server/http_listener.h"
#include "support/slow_clients.h"

namespace drav::bench {

void BenchServer() {
    using namespace std::chrono_literals;
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("drav-bench-server-{}", getpid());
    std::filesystem::create_directories(folder);
    {
        server::Backend backend({.dataDir = folder});
        const server::HttpListener listener(backend, 0);
        const int port = std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1));
        std::atomic<int> unanswered = 0;
        const auto ask = [&] {
            return Milliseconds([&] {
                if (!Exchange(port, "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").starts_with("HTTP/1.1 200"))
                    ++unanswered;
            });
        };

        // The game asks every 100 ms while clients send their headers a byte a second, for longer than a request may
        // take, and do not stop before the server cuts them off.
        for (const int count : {8, 24, 48, 128, 512}) {
            std::vector<double> beside;
            {
                const SlowClients slow(port, count, 1000ms, 20s);
                for (int i = 0; i < 30; ++i, std::this_thread::sleep_for(100ms)) beside.push_back(ask());
            }
            Report(fmt::format("server_answer_beside_{}_slow_clients_ms_max", count),
                   *std::ranges::max_element(beside));
            Report(fmt::format("server_answer_beside_{}_slow_clients_ms_median", count), Percentile(beside, 0.5));
            Report(fmt::format("server_unanswered_beside_{}_slow_clients", count), unanswered.exchange(0));
        }

        // Sixteen clients at once.
        std::vector<std::future<double>> burst;
        for (int i = 0; i < 16; ++i) burst.push_back(std::async(std::launch::async, ask));
        double slowest = 0;
        for (auto& answer : burst) slowest = std::max(slowest, answer.get());
        Report("server_answer_in_16_at_once_ms_max", slowest);
        Report("server_unanswered_in_16_at_once", unanswered);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace drav::bench
