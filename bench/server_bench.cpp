#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "benches.h"
#include "measure.h"
#include "server_program.h"
#include "support/slow_clients.h"

namespace drav::bench {
namespace {

using namespace std::chrono_literals;

struct Answers {
    std::vector<double> milliseconds;
    int unanswered = 0;
};

/// How long `request` takes to be answered, asked every `period` for `count` times.
/// A request, and how its answer begins.
struct Asked {
    Asked(std::string request, std::string answer = "HTTP/1.1 200") : request(std::move(request)), answer(answer) {}

    std::string request;
    std::string answer;
};

Answers Ask(int port, const std::vector<Asked>& requests, int count, std::chrono::milliseconds period) {
    Answers answers;
    for (int i = 0; i < count; ++i, std::this_thread::sleep_for(period)) {
        const Asked& asked = requests[static_cast<size_t>(i) % requests.size()];
        std::string reply;
        answers.milliseconds.push_back(Milliseconds([&] { reply = Exchange(port, asked.request); }));
        if (!reply.starts_with(asked.answer)) ++answers.unanswered;
    }
    return answers;
}

void ReportAnswers(const std::string& name, const Answers& answers) {
    Report(name + "_ms_max", *std::ranges::max_element(answers.milliseconds));
    Report(name + "_ms_median", Percentile(answers.milliseconds, 0.5));
    Report(name + "_unanswered", answers.unanswered);
    Report(name + "_sent", static_cast<double>(answers.milliseconds.size()));
}

std::string Post(const std::string& path, const std::string& body) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", path, body.size(), body);
}

/// As the game signs in and asks for the version.
std::vector<Asked> GameRequests() {
    return {std::string("GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"),
            Post("/auth/login", R"({"auth_type":"guest","auth_id":"bench"})")};
}

/// Clients that post the longest body of empty objects, one after the other, with no token.
void BesidePosters(const std::filesystem::path& folder, int count) {
    const ServerProgram server(folder / fmt::format("posters-{}", count));
    std::string objects = "[{}";
    while (objects.size() + 4 <= 256 << 10) objects += ",{}";
    objects += "]";
    const std::string request = Post("/item/set_upgrade", objects);

    std::atomic<bool> stopping = false;
    std::vector<std::future<Answers>> posters;
    for (int i = 0; i < count; ++i) {
        posters.push_back(std::async(std::launch::async, [&] {
            Answers answers;
            while (!stopping) {
                std::string reply;
                answers.milliseconds.push_back(Milliseconds([&] { reply = Exchange(server.Port(), request); }));
                if (!reply.starts_with("HTTP/1.1 ")) ++answers.unanswered;
            }
            return answers;
        }));
    }
    std::this_thread::sleep_for(200ms);
    const Answers game = Ask(server.Port(), {GameRequests()[0]}, 40, 50ms);
    stopping = true;
    Answers posted;
    for (auto& poster : posters) {
        const Answers answers = poster.get();
        posted.milliseconds.insert(posted.milliseconds.end(), answers.milliseconds.begin(), answers.milliseconds.end());
        posted.unanswered += answers.unanswered;
    }
    const std::string name = fmt::format("server_beside_{}_posting_empty_objects", count);
    ReportAnswers(name + "_version", game);
    Report(name + "_post_ms_max", *std::ranges::max_element(posted.milliseconds));
    Report(name + "_post_ms_median", Percentile(posted.milliseconds, 0.5));
    Report(name + "_post_unanswered", posted.unanswered);
    Report(name + "_peak_mb", server.PeakMb());
}

/// Clients that hold every place that the server has and more, and come back as soon as they are cut off.
void BesideCrowd(const std::filesystem::path& folder, const std::string& name, const std::string& opening) {
    constexpr int COUNT = 600;
    const ServerProgram server(folder / name);
    Answers game;
    int cut = 0;
    {
        const Crowd crowd(server.Port(), COUNT, opening);
        std::this_thread::sleep_for(500ms);
        // Besides, a request as long as the item save of a full inventory and more, which takes several reads. It
        // names no signed-in player, so its answer is a refusal, and an answer all the same.
        std::vector<Asked> requests = GameRequests();
        requests.emplace_back(fmt::format("PUT /item/1 HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer bench\r\n"
                                          "Content-Length: {0}\r\n\r\n{1:<{0}}",
                                          128 << 10, "{}"),
                              "HTTP/1.1 400");
        game = Ask(server.Port(), requests, 60, 50ms);
        cut = crowd.Cut();
    }
    const std::string prefix = fmt::format("server_beside_{}_{}", COUNT, name);
    ReportAnswers(prefix, game);
    Report(prefix + "_cut_off", cut);
    Report(prefix + "_peak_mb", server.PeakMb());
}

}  // namespace

void BenchServer() {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("drav-bench-server-{}", getpid());
    std::filesystem::create_directories(folder);
    {
        const ServerProgram server(folder / "slow");
        // The game asks every 100 ms while clients send their headers a byte a second, for longer than a request may
        // take, and do not stop before the server cuts them off.
        for (const int count : {8, 24, 48, 128, 512}) {
            const SlowClients slow(server.Port(), count, 1000ms, 20s);
            ReportAnswers(fmt::format("server_answer_beside_{}_slow_clients", count),
                          Ask(server.Port(), {GameRequests()[0]}, 30, 100ms));
        }

        // Sixteen clients at once.
        std::vector<std::future<Answers>> burst;
        for (int i = 0; i < 16; ++i) {
            burst.push_back(std::async(std::launch::async, [&] { return Ask(server.Port(), GameRequests(), 1, 0ms); }));
        }
        Answers all;
        for (auto& answer : burst) {
            const Answers one = answer.get();
            all.milliseconds.push_back(one.milliseconds[0]);
            all.unanswered += one.unanswered;
        }
        ReportAnswers("server_answer_in_16_at_once", all);
    }
    for (const int count : {2, 16}) BesidePosters(folder, count);
    BesideCrowd(folder, "half_heads", HalfAHead());
    BesideCrowd(folder, "chunked_bodies", AChunkedBody(250 << 10));
    std::filesystem::remove_all(folder);
}

}  // namespace drav::bench
