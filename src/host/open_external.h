#pragma once
// Hands an address to the desktop's default handler (the system browser for web addresses). The address
// is passed as one argument, never through a shell, and the handler is not waited for.
#include <string>

#include "host/result.h"

namespace pelicorva::host {

// Fails with the system's text when the handler cannot be started.
Result<void> open_with_desktop(const std::string& address);

}  // namespace pelicorva::host
