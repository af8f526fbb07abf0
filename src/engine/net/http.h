#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace drav {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpResponse {
    /// 0 when no complete response came.
    int status = 0;
    std::string body;
    /// The status line's words, or why there is no response.
    std::string message;

    bool Arrived() const { return status != 0; }
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// An HTTP client that is pumped by the frame loop. It verifies TLS, follows no redirect, never repeats a request and
/// gives one up after 15 seconds. Requests to one host go out one after another, in the order they were sent.
namespace Http {

/// `done` runs once, at the beginning of a later frame.
void Send(HttpRequest request, Callback<const HttpResponse&> done);

template <class Owner, class Function>
void Send(HttpRequest request, Owner owner, Function done) {
    Send(std::move(request), {owner, std::move(done)});
}

/// Whether every request has been answered.
bool IsIdle();

/// Makes each frame wait for the replies that are due, so that a game without a window, whose frames take no time,
/// gets every reply in the frame after its request.
void SetLockstep(bool lockstep);

/// Sees every request as it is sent, and may answer it in place of the network.
using Interceptor = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
void SetInterceptor(Interceptor interceptor);

}  // namespace Http
}  // namespace drav
