#include "pet/pet_area.h"

#include <cstdint>

#include "pet/pet_settings_file.h"

namespace pelicorva::pet {
namespace {

// A common laptop screen without its taskbar, when the desktop tells nothing about monitors.
constexpr host::Monitor kFallbackMonitor{{0, 0, 1366, 728}, {0, 0, 1366, 728}, 1.0};
constexpr host::Size kFallbackWindowSize{120, 144};

std::uint32_t unsigned_size(int value) {
  return static_cast<std::uint32_t>(value < 0 ? 0 : value);
}

}  // namespace

nlohmann::json pet_area(host::App& app, host::Window& window, host::InputIdleClock* idle) {
  const PetSettings settings = load_pet_settings(app);
  auto monitor = window.current_monitor();
  if (!monitor) monitor = app.primary_monitor();
  if (!monitor) monitor = kFallbackMonitor;
  const host::Size outer = window.outer_size().value_or(kFallbackWindowSize);
  const std::uint32_t idle_seconds = idle ? idle->idle_ms().value_or(0) / 1000 : 0;

  nlohmann::json area;
  area["x"] = monitor->work_area.x;
  area["y"] = monitor->work_area.y;
  area["w"] = unsigned_size(monitor->work_area.width);
  area["h"] = unsigned_size(monitor->work_area.height);
  area["scale"] = monitor->scale_factor;
  area["ww"] = unsigned_size(outer.width);
  area["wh"] = unsigned_size(outer.height);
  area["idle"] = idle_seconds;
  area["mode"] = settings.mode;
  area["size"] = settings.size;
  area["gravity"] = settings.gravity;
  return area;
}

void pet_move(host::Window& window, int x, int y) {
  (void)window.set_position({x, y});
}

}  // namespace pelicorva::pet
