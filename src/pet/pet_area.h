#pragma once
// What the pet page needs to move: the work area of its monitor, its window's size, the employee's idle
// time and the settings, in one answer. Also moving the pet window.
#include <nlohmann/json.hpp>

#include "host/app.h"
#include "host/input_idle.h"

namespace pelicorva::pet {

// Never fails: missing monitor or size information falls back to fixed values. Keys in byte order.
nlohmann::json pet_area(host::App& app, host::Window& window, host::InputIdleClock* idle);

// Moves the window to the physical position; a failure is dropped.
void pet_move(host::Window& window, int x, int y);

}  // namespace pelicorva::pet
