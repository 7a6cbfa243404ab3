#pragma once
// A fake application with a private data folder, a primary monitor and window `main`, for the pet tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/fake_app.h"

namespace pelicorva::testing {

class PetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pet-test.XXXXXX";
    root = mkdtemp(pattern);
    app.data_folder = root / "data" / "id.pelicorva.home";
    app.primary = host::Monitor{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0};
    main_window =
        app.add_window(host::WindowOptions{.label = "main", .url = "pelicorva://localhost/desktop.html"});
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  std::filesystem::path settings_file() const { return *app.data_folder / "tovik.json"; }
  void write_settings(const std::string& text) {
    std::filesystem::create_directories(*app.data_folder);
    std::ofstream(settings_file(), std::ios::binary) << text;
  }
  std::string read_settings() const {
    std::ifstream in(settings_file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> event_names() const {
    std::vector<std::string> names;
    for (const auto& event : app.events()) names.push_back(event.name);
    return names;
  }

  std::filesystem::path root;
  FakeApp app;
  std::shared_ptr<FakeWindow> main_window;
};

}  // namespace pelicorva::testing
