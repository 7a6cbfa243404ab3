#pragma once
// The settings file `tovik.json` in the application's data folder: the only store of the pet settings.
// Nothing keeps a copy; every operation reads the file again.
#include <filesystem>
#include <optional>

#include "host/app.h"
#include "host/result.h"
#include "pet/pet_settings.h"

namespace pelicorva::pet {

// None when the data folder cannot be resolved.
std::optional<std::filesystem::path> pet_settings_path(const host::App& app);

// Never fails: a missing, unreadable or malformed file gives the defaults; what is read is normalised.
PetSettings load_pet_settings(const host::App& app);

// Writes the record as it is (callers normalise first), compact, keys in field order.
Result<void> save_pet_settings(const host::App& app, const PetSettings& settings);

}  // namespace pelicorva::pet
