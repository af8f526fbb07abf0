#pragma once

#include <memory>

#include "server/backend.h"

namespace drav::fuzz {

/// Where an input carries this, the token of the signed-in player goes.
constexpr std::string_view TOKEN = "@token@";

/// The local server on the shipped tables, in the scratch folder, with one player signed in as user 1.
struct SignedInServer {
    SignedInServer();

    /// Signs the player in again when the request is a login.
    server::Reply Answer(server::Request request);

    std::unique_ptr<server::Backend> backend;
    std::string token;
};

/// The requests that the game makes in one sitting, from the title through a run and the lobby, in order. Their
/// authorization is the bearer `TOKEN`.
std::vector<server::Request> GameRequests();

/// As it goes over the wire.
std::string HttpText(const server::Request& request);

}  // namespace drav::fuzz
