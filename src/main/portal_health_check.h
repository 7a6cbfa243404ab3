#pragma once
// Whether the portal's web version is up: a GET of its health address through a client of its own.
#include <chrono>
#include <string>
#include <string_view>

namespace pelicorva::shell {

// The web version's address without its trailing "/" characters and then without its trailing "/app"
// pieces, followed by "/api/health".
std::string health_address(std::string_view app_address);

// True exactly when the health address answers with a status from 200 to 299 (after redirects) within the
// time limit; every problem means false.
bool portal_health_check(std::string_view app_address,
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(6000));

}  // namespace pelicorva::shell
