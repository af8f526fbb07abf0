/*
 * Sends requests to a server on the local machine and checks which responses come back and in what
 * order. RawServer answers from its own thread with the exact bytes it was given, which allows
 * broken replies. The callbacks run during Step, not inside Send.
 */
#include "engine/net/http.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "support/engine_test.h"

namespace drav {
namespace {

/// Answers each connection in turn with the next of some raw texts.
class RawServer {
public:
    explicit RawServer(std::vector<std::string> replies) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The port was left at 0, so the system picks a free one, and getsockname writes it back
        // for the url.
        EXPECT_TRUE(bind(_socket, generic, size) == 0 && listen(_socket, 8) == 0 &&
                    getsockname(_socket, generic, &size) == 0);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        _thread = std::thread([this, replies] {
            for (const std::string& reply : replies) {
                const int peer = accept(_socket, nullptr, nullptr);
                char request[4096];
                recv(peer, request, sizeof request, 0);
                send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
                close(peer);
            }
        });
    }

    ~RawServer() {
        // On Linux this wakes an accept that is still waiting, so the join can return.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    std::string url;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    std::thread _thread;
};

using HttpTest = EngineTest;

TEST_F(HttpTest, RepliesKeepTheirOrderAndACutOneIsNone) {
    // The second reply promises 9 bytes but sends 2, and the third closes without a byte; both
    // must arrive as status 0 with a reason.
    const RawServer server({"HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno",
                            "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{}", "",
                            "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"});
    std::vector<HttpResponse> responses;
    const auto keep = [&](const HttpResponse& response) { responses.push_back(response); };
    for (int i = 0; i < 4; ++i) Http::Send({.url = server.url}, nullptr, keep);
    Http::Send({.url = "file:///etc/passwd"}, nullptr, keep);
    EXPECT_TRUE(responses.empty());

    // In lockstep a single Step delivers all five responses.
    Http::SetLockstep(true);
    Step();
    using testing::FieldsAre;
    const auto none = FieldsAre(0, "", testing::Not(""));
    EXPECT_THAT(responses,
                testing::ElementsAre(FieldsAre(404, "no", "Not Found"), none, none, FieldsAre(200, "{}", "OK"), none));
}

}  // namespace
}  // namespace drav
