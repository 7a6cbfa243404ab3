#pragma once
// The address of the portal's web version, which window `main` and the pet window load when its host is
// reachable.
#include <string>
#include <string_view>

namespace pelicorva::shell {

// PELICORVA_APP_URL when it is set, valid UTF-8 and begins exactly with "https://" or "http://" (taken
// unchanged, not trimmed); otherwise the built-in address on the portal's own host with the path "/app/".
// Reads the environment on every call.
std::string app_url(std::string_view portal_host);

}  // namespace pelicorva::shell
