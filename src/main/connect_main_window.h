#pragma once
// Points window `main` at the portal's web version as soon as its host answers; until then the window shows
// the built-in pages and the host is asked again every 60 seconds.
#include <optional>
#include <string>
#include <string_view>

#include "host/app.h"

namespace pelicorva::shell {

// A background task on the runtime; ends once the window has been sent to the web version (or at once when
// window `main` does not exist).
void connect_main_window(host::App& app);

// `relative` resolved against the absolute address `base` (a file name in base's folder); none when base
// has no scheme and host.
std::optional<std::string> resolve_sibling(std::string_view base, std::string_view relative);

}  // namespace pelicorva::shell
