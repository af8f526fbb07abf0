#pragma once

#include <memory>
#include <string>

namespace drav::server {

class Backend;

/// Serves a backend over HTTP on 127.0.0.1, on threads of its own, for as long as it exists.
class HttpListener {
public:
    /// Port 0 takes any free one. Throws when the port cannot be had.
    HttpListener(Backend& backend, int port);
    ~HttpListener();

    const std::string& Url() const { return _url; }

private:
    class Server;

    std::unique_ptr<Server> _http;
    std::string _url;
};

/// The port of the game server's address in the game's config assets: where the game looks for a server when it is
/// given none. Throws `AssetError` when the address is missing or names no port.
int ConfiguredPort();

}  // namespace drav::server
