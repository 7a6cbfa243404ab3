#pragma once
// The pet window `tovik-pet`: made to follow the settings file (created hidden, resized, destroyed), the
// page it shows, and when it first becomes visible.
#include <optional>
#include <string>
#include <string_view>

#include "host/app.h"
#include "host/geometry.h"
#include "host/window.h"
#include "pet/pet_settings.h"

namespace pelicorva::pet {

inline constexpr std::string_view kPetWindowLabel = "tovik-pet";
inline constexpr std::string_view kMainWindowLabel = "main";

// Logical size of the pet window for a size text; unknown texts take the medium row.
host::Size pet_window_size(std::string_view size);

// Where the window first stands, in physical pixels: bottom edge on the bottom of the monitor's work
// area, right edge 24 logical pixels inside it.
host::Point pet_window_position(const host::Monitor& monitor, host::Size logical_size);

// Everything the pet window is created with.
host::WindowOptions pet_window_options(const PetSettings& settings,
                                       const std::optional<host::Monitor>& primary, std::string url);

struct PetPage {
  std::string url;
  bool external = false;  // the web version's host, not the embedded pages
};

// The pet page under the web version's address, or the embedded page when that does not parse.
PetPage pet_page_url(std::string_view app_url);
PetPage pet_page_url(const host::App& app);

// Brings the window and the pages in line with the settings file. Never fails.
void apply_pet_window(host::App& app);

// Points an existing pet window at the web version's pet page again; nothing for the embedded page.
void reload_pet_page(host::App& app);

// The pet page has placed itself: it may be shown now, unless a full-screen program is in front.
void pet_ready(host::App& app, host::Window& window);

// Shows the window 4 seconds after creation for a page that never reported ready.
void pet_first_show(host::App& app);
// Starts it as a task whose handle nobody keeps.
void start_pet_first_show(host::App& app);

}  // namespace pelicorva::pet
