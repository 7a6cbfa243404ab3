#include "pet/pet_settings_file.h"

#include <string>

#include "portal/atomic_file.h"

namespace pelicorva::pet {
namespace {

constexpr const char* kFileName = "tovik.json";
constexpr const char* kNoDataFolder = "Folder data app tidak ditemukan.";
constexpr const char* kSaveFailed = "Pengaturan Tovik gagal disimpan: ";

}  // namespace

std::optional<std::filesystem::path> pet_settings_path(const host::App& app) {
  auto folder = app.data_dir();
  if (!folder) return std::nullopt;
  return *folder / kFileName;
}

PetSettings load_pet_settings(const host::App& app) {
  auto path = pet_settings_path(app);
  if (!path) return default_pet_settings();
  auto text = portal::read_whole_file(*path);
  if (!text) return default_pet_settings();
  // The strict parse also refuses text that is not UTF-8.
  auto parsed = parse_pet_settings_text(*text);
  if (!parsed) return default_pet_settings();
  return normalize_pet_settings(std::move(parsed).value());
}

Result<void> save_pet_settings(const host::App& app, const PetSettings& settings) {
  auto path = pet_settings_path(app);
  if (!path) return fail(kNoDataFolder);
  // A folder that cannot be made shows up as the write's failure below.
  (void)portal::create_private_folder(path->parent_path());
  auto written = portal::write_file_atomically(*path, pet_settings_json(settings).dump());
  if (!written) return fail(kSaveFailed + written.error());
  return {};
}

}  // namespace pelicorva::pet
