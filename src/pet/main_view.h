#pragma once
// Bringing the portal window forward, optionally on one of its views.
#include <optional>
#include <string>
#include <string_view>

#include "host/app.h"

namespace pelicorva::pet {

// A view name the pages may be asked to open: 1 to 40 characters, each "a" to "z" or "-".
bool is_view_name(std::string_view name);

// Unminimizes, shows and focuses window `main`, then asks its pages to open the view when the name is
// a view name. Nothing at all when the window does not exist.
void open_main_view(host::App& app, const std::optional<std::string>& view);

}  // namespace pelicorva::pet
