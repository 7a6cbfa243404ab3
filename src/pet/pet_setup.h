#pragma once
// The pet's part of the setup step: the window in line with its settings, then the full-screen guard.
#include <memory>

#include "host/app.h"
#include "host/fullscreen_probe.h"
#include "host/input_idle.h"

namespace pelicorva::pet {

// Also keeps the idle clock with the application, where the pet page's area command finds it.
void setup_pet(host::App& app, std::shared_ptr<host::FullscreenProbe> fullscreen,
               std::shared_ptr<host::InputIdleClock> idle);

}  // namespace pelicorva::pet
