// The pet commands as the dispatcher runs them: argument reading, refusals, and the bodies' answers.
#include <gtest/gtest.h>

#include "host/input_idle.h"
#include "main/command_table.h"
#include "pet/pet_flags.h"
#include "pet_fixture.h"

namespace pelicorva::pet {
namespace {

using testing::PetFixture;

class FixedIdle : public host::InputIdleClock {
 public:
  explicit FixedIdle(std::optional<std::uint32_t> ms) : ms_(ms) {}
  std::optional<std::uint32_t> idle_ms() override { return ms_; }

 private:
  std::optional<std::uint32_t> ms_;
};

class PetCommands : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    pet = app.add_window(host::WindowOptions{.label = "tovik-pet"});
    pet->visible = false;
  }
  void TearDown() override {
    app.runtime.wait_idle();
    PetFixture::TearDown();
  }
  Result<nlohmann::json> run(const std::string& name, const nlohmann::json& args,
                             std::shared_ptr<host::Window> window) {
    const auto* spec = shell::find_command(name);
    EXPECT_NE(spec, nullptr) << name;
    EXPECT_EQ(spec->kind, shell::CommandKind::Plain) << name;
    host::CommandArgs reader(name, args);
    shell::CommandCall call{app, std::move(window), reader};
    return spec->run(call);
  }
  Result<nlohmann::json> run(const std::string& name, const nlohmann::json& args = nlohmann::json::object()) {
    return run(name, args, pet);
  }
  std::shared_ptr<testing::FakeWindow> pet;
};

TEST_F(PetCommands, SettingsAnswerTheFileInFieldOrder) {
  auto answer = run("pet_settings");
  ASSERT_TRUE(answer.ok());
  // Command answers travel as sorted JSON objects; the page reads them by key.
  EXPECT_EQ(*answer,
            nlohmann::json::parse(R"({"enabled":false,"mode":"jalan","size":"sedang","gravity":"taskbar"})"));
}

TEST_F(PetCommands, SetNormalisesSavesAndApplies) {
  auto answer = run("pet_set", {{"settings", {{"enabled", true}, {"size", "huge"}}}});
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(*answer,
            nlohmann::json::parse(R"({"enabled":true,"mode":"jalan","size":"sedang","gravity":"taskbar"})"));
  EXPECT_EQ(read_settings(), R"({"enabled":true,"mode":"jalan","size":"sedang","gravity":"taskbar"})");
  EXPECT_EQ(event_names(), (std::vector<std::string>{"pet-settings", "pet-changed"}));

  auto array_form = run("pet_set", {{"settings", nlohmann::json::array({false, "diam"})}});
  ASSERT_TRUE(array_form.ok());
  EXPECT_EQ(read_settings(), R"({"enabled":false,"mode":"diam","size":"sedang","gravity":"taskbar"})");
  EXPECT_TRUE(pet->destroyed);
}

TEST_F(PetCommands, SetRefusesBadSettingsWithoutTouchingTheFile) {
  write_settings(R"({"enabled":true})");
  const std::vector<std::pair<nlohmann::json, std::string>> cases = {
      {{{"settings", {{"enabled", 1}}}},
       "invalid args `settings` for command `pet_set`: invalid type: integer `1`, expected a boolean"},
      {nlohmann::json::object(),
       "invalid args `settings` for command `pet_set`: command pet_set missing required key settings"},
      {{{"settings", "x"}},
       "invalid args `settings` for command `pet_set`: invalid type: string \"x\", expected struct "
       "PetSettings"},
  };
  for (const auto& [args, text] : cases) {
    auto answer = run("pet_set", args);
    ASSERT_FALSE(answer.ok()) << args.dump();
    EXPECT_EQ(answer.error(), text);
  }
  EXPECT_EQ(read_settings(), R"({"enabled":true})");
  EXPECT_TRUE(app.emitted.empty());
}

TEST_F(PetCommands, SetWithoutADataFolderFailsAndLeavesTheWindow) {
  app.data_folder.reset();
  auto answer = run("pet_set", {{"settings", {{"enabled", false}}}});
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "Folder data app tidak ditemukan.");
  EXPECT_FALSE(pet->destroyed);
  EXPECT_TRUE(app.emitted.empty());
}

TEST_F(PetCommands, ReadyShowsTheCallingWindow) {
  auto answer = run("pet_ready");
  ASSERT_TRUE(answer.ok());
  EXPECT_TRUE(answer->is_null());
  EXPECT_TRUE(pet->visible);
  EXPECT_TRUE(pet_flags(app).ready);
}

TEST_F(PetCommands, WindowCommandsRefuseACallerThatIsNotAWindow) {
  for (auto name : {"pet_ready", "pet_area", "pet_menu"}) {
    auto answer = run(name, nlohmann::json::object(), nullptr);
    ASSERT_FALSE(answer.ok()) << name;
    EXPECT_EQ(answer.error(), "current webview is not a WebviewWindow");
  }
}

TEST_F(PetCommands, AreaUsesTheWindowsMonitorThenThePrimaryThenTheFallback) {
  write_settings(R"({"enabled":true,"mode":"diam","gravity":"bebas","size":"kecil"})");
  pet->size = host::Size{186, 276};
  pet->monitor = host::Monitor{{1920, 0, 2880, 1620}, {1920, 0, 2880, 1560}, 1.5};
  app.manage<host::InputIdleClock>(std::make_shared<FixedIdle>(185'900));
  auto on_second = run("pet_area");
  ASSERT_TRUE(on_second.ok());
  EXPECT_EQ(
      on_second->dump(),
      R"({"gravity":"bebas","h":1560,"idle":185,"mode":"diam","scale":1.5,"size":"kecil","w":2880,"wh":276,"ww":186,"x":1920,"y":0})");

  pet->monitor.reset();
  pet->size.reset();
  auto on_primary = run("pet_area");
  EXPECT_EQ((*on_primary)["w"], 1920);
  EXPECT_EQ((*on_primary)["h"], 1040);
  EXPECT_EQ((*on_primary)["ww"], 120);
  EXPECT_EQ((*on_primary)["wh"], 144);

  app.primary.reset();
  auto fallback = run("pet_area");
  EXPECT_EQ((*fallback)["x"], 0);
  EXPECT_EQ((*fallback)["y"], 0);
  EXPECT_EQ((*fallback)["w"], 1366);
  EXPECT_EQ((*fallback)["h"], 728);
  EXPECT_EQ((*fallback)["scale"], 1.0);
}

TEST_F(PetCommands, AreaIdleIsZeroWhenTheDesktopCannotTell) {
  auto answer = run("pet_area");
  EXPECT_EQ((*answer)["idle"], 0);
}

TEST_F(PetCommands, MoveReadsTwoWholeNumbers) {
  auto moved = run("pet_move", {{"x", -12}, {"y", 300}});
  ASSERT_TRUE(moved.ok());
  EXPECT_EQ(pet->position, (host::Point{-12, 300}));

  const std::vector<std::pair<nlohmann::json, std::string>> refused = {
      {{{"x", 12.5}, {"y", 1}},
       "invalid args `x` for command `pet_move`: invalid type: floating point `12.5`, expected i32"},
      {{{"x", 3000000000}, {"y", 1}},
       "invalid args `x` for command `pet_move`: invalid value: integer `3000000000`, expected i32"},
      {{{"x", 1}}, "invalid args `y` for command `pet_move`: command pet_move missing required key y"},
  };
  for (const auto& [args, text] : refused) {
    auto answer = run("pet_move", args);
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error(), text);
  }
  EXPECT_EQ(pet->position, (host::Point{-12, 300}));
}

TEST_F(PetCommands, MenuAnswersTheDesktopsRefusal) {
  EXPECT_TRUE(run("pet_menu")->is_null());
  EXPECT_EQ(app.popups.size(), 1u);
  app.refuse_menus = true;
  auto refused = run("pet_menu");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "menu could not be shown");
}

TEST_F(PetCommands, OpenTakesAnOptionalView) {
  for (const auto& args : {nlohmann::json::object(), nlohmann::json{{"view", nullptr}}}) {
    EXPECT_TRUE(run("pet_open", args)->is_null());
  }
  EXPECT_TRUE(app.emitted.empty());
  EXPECT_TRUE(run("pet_open", {{"view", "ask-tovik"}}).ok());
  EXPECT_TRUE(run("pet_open", {{"view", "Ask-tovik"}}).ok());
  ASSERT_EQ(app.events().size(), 1u);
  EXPECT_EQ(app.events()[0].payload, "ask-tovik");
  EXPECT_EQ(main_window->operations().size(), 12u);
  EXPECT_FALSE(run("pet_open", {{"view", 5}}).ok());
}

}  // namespace
}  // namespace pelicorva::pet
