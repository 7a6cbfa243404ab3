#pragma once
#include "host/app.h"
#include "host/invoke.h"

namespace pelicorva::shell {

// Routes an admitted page call to its command: plain commands run here on the main thread, task commands
// move whole to the task runtime before any argument is read. Returns false for a name it does not know,
// leaving the answer to the host.
bool invoke_handler(host::App& app, host::InvokeCall& call);

}  // namespace pelicorva::shell
