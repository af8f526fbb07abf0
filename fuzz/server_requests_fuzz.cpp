// The local server's handling of a request, from the bytes that reach its port to the reply, with a player signed in.
// No reply may be much longer than the longest thing that the server holds, the table file.

#include "game_requests.h"
#include "harness.h"
#include "server/http_listener.h"
#include "support/slow_clients.h"

namespace drav::fuzz {
namespace {

struct Listening {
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
    const std::string reply = drav::Exchange(listening.port, bytes);
    if (reply.size() > listening.longestReply) Fail("a reply longer than anything the server holds");
    if (!reply.empty() && !reply.starts_with("HTTP/1.1 ")) Fail("a reply that is no HTTP");
    return 0;
}
