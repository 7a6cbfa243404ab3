#pragma once
#include "host/context.h"

namespace pelicorva::shell {

// Builds the application context on a thread of its own with an 8 MiB stack and waits for it. A failure
// ends the process with its message and exit status 101.
host::AppContext build_context_or_exit();

}  // namespace pelicorva::shell
