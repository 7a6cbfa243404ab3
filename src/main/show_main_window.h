#pragma once
#include "host/app.h"

namespace pelicorva::shell {

// Brings window `main` back: un-minimized, shown and focused, each step tried even when one before failed.
void show_main_window(host::App& app);

}  // namespace pelicorva::shell
