#include "pet/pet_settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "pet_fixture.h"

namespace pelicorva::pet {
namespace {

using testing::PetFixture;

using PetSettingsFile = PetFixture;

TEST_F(PetSettingsFile, MissingOrBrokenFilesLoadAsDefaults) {
  EXPECT_EQ(load_pet_settings(app), default_pet_settings());
  write_settings(R"({"enabled":"true"})");
  EXPECT_EQ(load_pet_settings(app), default_pet_settings());
  write_settings(R"({"enabled":true,"mode":"Diam","size":"huge"})");
  EXPECT_EQ(load_pet_settings(app), (PetSettings{true, "jalan", "sedang", "taskbar"}));
  app.data_folder.reset();
  EXPECT_EQ(load_pet_settings(app), default_pet_settings());
}

TEST_F(PetSettingsFile, SavesTheWholeRecordPrivatelyAndDropsUnknownKeys) {
  write_settings(R"({"enabled":true,"extra":1})");
  auto settings = load_pet_settings(app);
  settings.size = "besar";
  ASSERT_TRUE(save_pet_settings(app, settings).ok());
  EXPECT_EQ(read_settings(), R"({"enabled":true,"mode":"jalan","size":"besar","gravity":"taskbar"})");
  struct stat info {};
  ASSERT_EQ(stat(settings_file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Only the settings file is left in the folder: no temporary files behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(*app.data_folder), {}), 1);
}

TEST_F(PetSettingsFile, CreatesAMissingDataFolder) {
  ASSERT_TRUE(save_pet_settings(app, default_pet_settings()).ok());
  struct stat info {};
  ASSERT_EQ(stat(app.data_folder->c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(PetSettingsFile, ReportsWhyItCouldNotSave) {
  app.data_folder.reset();
  auto no_folder = save_pet_settings(app, default_pet_settings());
  ASSERT_FALSE(no_folder.ok());
  EXPECT_EQ(no_folder.error(), "Folder data app tidak ditemukan.");

  // A plain file where the data folder should be: the folder cannot exist, the write fails.
  app.data_folder = root / "blocked";
  std::ofstream(*app.data_folder) << "x";
  auto blocked = save_pet_settings(app, default_pet_settings());
  ASSERT_FALSE(blocked.ok());
  EXPECT_EQ(blocked.error(), "Pengaturan Tovik gagal disimpan: Not a directory");
}

}  // namespace
}  // namespace pelicorva::pet
