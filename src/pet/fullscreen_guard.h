#pragma once
// Keeps the pet out of the way of full-screen programs: every 2 seconds, while the pet window exists, it
// hides the pet when another program's full-screen window is in front and shows it again afterwards.
#include <memory>

#include "host/app.h"
#include "host/fullscreen_probe.h"

namespace pelicorva::pet {

// Starts the guard as a task that runs for the life of the process. Without a probe nothing counts as
// full-screen, so the guard still shows a ready pet and keeps it on top.
void start_pet_fullscreen_guard(host::App& app, std::shared_ptr<host::FullscreenProbe> probe);

// The guard's loop itself; never returns.
[[noreturn]] void pet_fullscreen_guard(host::App& app, host::FullscreenProbe* probe);

// One round of the guard, after its sleep.
void pet_fullscreen_guard_round(host::App& app, host::FullscreenProbe* probe);

}  // namespace pelicorva::pet
