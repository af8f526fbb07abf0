// The local server's handling of a request, from the bytes that reach its port to the reply, with a player signed in.
// No reply may be much longer than the longest thing that the server holds, the table file, and no request, however
// long or however it is framed or compressed, may make the server hold more than a few times its limits.

#include <fmt/core.h>
#include <sanitizer/allocator_interface.h>

#include <atomic>

#include "game_requests.h"
#include "harness.h"
#include "server/http_listener.h"
#include "server/request_frame.h"
#include "support/slow_clients.h"

namespace drav::fuzz {
namespace {

/// A whole head and body as sent and as read, the reply, and what answering takes, with room to spare.
constexpr int64_t MOST_HELD = 16 << 20;

/// The bytes allocated and not yet freed, by every thread, counted since the harness began, and their peak.
std::atomic<int64_t> held = 0;
std::atomic<int64_t> peak = 0;

void OnAllocated(const volatile void*, size_t size) {
    const int64_t now = held += static_cast<int64_t>(size);
    for (int64_t before = peak; now > before && !peak.compare_exchange_weak(before, now);) {
    }
}

void OnFreed(const volatile void* pointer) {
    held -= static_cast<int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(pointer)));
}

struct Listening {
    Listening() { __sanitizer_install_malloc_and_free_hooks(OnAllocated, OnFreed); }

    SignedInServer server;
    server::HttpListener listener{*server.backend, 0};
    size_t longestReply = server.Answer({"GET", "/content/drav/drav-spec-1.json"}).body.size() + (64 << 10);
    int port = std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1));
};

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const server::Request& request : GameRequests()) seeds.push_back(HttpText(request));
    seeds.push_back("GET /content/drav/drav-spec-1.json HTTP/1.1\r\nRange: bytes=0-9,5-20,-3\r\n\r\n");
    seeds.push_back("POST /chapter/end HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n{\"ui\r\n0\r\n\r\n");
    // Past each of the server's limits, so that the fuzzer starts beside them.
    seeds.push_back("PATCH /users/1 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n" + std::string(16, 'a') +
                    "\r\n0\r\n\r\n");
    seeds.push_back("GET /version HTTP/1.1\r\n" + std::string(server::LONGEST_HEAD, 'h') + ": x\r\n\r\n");
    seeds.push_back(fmt::format("PUT /users/1 HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n[{}0]",
                                TOKEN, server::LONGEST_BODY - 1, std::string(server::LONGEST_BODY - 3, ' ')));
    return seeds;
}

}  // namespace
}  // namespace drav::fuzz

DRAV_FUZZ_SEEDS(drav::fuzz::Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace drav::fuzz;
    static Listening listening;
    std::string bytes(Text(data, size));
    for (size_t at; (at = bytes.find(TOKEN)) != std::string::npos;)
        bytes.replace(at, TOKEN.size(), listening.server.token);
    const int64_t before = peak = held.load();
    const std::string reply = drav::Exchange(listening.port, bytes);
    if (peak - before - static_cast<int64_t>(bytes.size()) > MOST_HELD) Fail("a request that swells the server");
    if (reply.size() > listening.longestReply) Fail("a reply longer than anything the server holds");
    if (!reply.empty() && !reply.starts_with("HTTP/1.1 ")) Fail("a reply that is no HTTP");
    // A login ends the token before it, so the inputs after it carry the one that it gave.
    constexpr std::string_view GIVEN = R"("token":")";
    if (const size_t at = reply.find(GIVEN); at != std::string::npos && reply.starts_with("HTTP/1.1 200")) {
        const size_t from = at + GIVEN.size();
        if (const size_t end = reply.find('"', from); end != std::string::npos) {
            listening.server.token = reply.substr(from, end - from);
        }
    }
    return 0;
}
