#include "pet/pet_menu.h"

#include <gtest/gtest.h>

#include "pet/main_view.h"
#include "pet/pet_settings_file.h"
#include "pet_fixture.h"

namespace pelicorva::pet {
namespace {

using testing::PetFixture;

std::vector<std::string> labels(const host::Menu& menu) {
  std::vector<std::string> out;
  for (const auto& item : menu.items) out.push_back(item.separator ? "---" : item.id + " " + item.text);
  return out;
}

TEST(PetMenuItems, FollowTheSettings) {
  const std::string chat = "pet-chat Ngobrol dengan Tovik", open = "pet-open Buka portal";
  const std::string hide = "pet-hide Sembunyikan Tovik (nyalakan lagi di Pengaturan)";
  struct Case {
    std::string mode, gravity;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"diam", "bebas", {chat, open, "---", "pet-ground Turun ke taskbar", hide}},
      {"jalan", "bebas", {chat, open, "---", "pet-ground Turun ke taskbar", hide}},
      {"jalan",
       "taskbar",
       {chat, open, "---", "pet-float Melayang bebas di layar", "pet-stay Diam di pojok saja", hide}},
      {"diam",
       "taskbar",
       {chat, open, "---", "pet-float Melayang bebas di layar", "pet-walk Jalan-jalan lagi", hide}},
  };
  for (const auto& c : cases) {
    auto menu = pet_menu_items(PetSettings{true, c.mode, "sedang", c.gravity});
    EXPECT_EQ(labels(menu), c.expected) << c.mode << " " << c.gravity;
    for (const auto& item : menu.items) {
      EXPECT_TRUE(item.enabled);
      EXPECT_FALSE(item.checked.has_value());
    }
  }
}

TEST(ViewName, AllowsOnlySmallLettersAndHyphensUpToForty) {
  EXPECT_TRUE(is_view_name("ask-tovik"));
  EXPECT_TRUE(is_view_name(std::string(40, 'a')));
  EXPECT_TRUE(is_view_name("-"));
  for (const std::string& bad : std::vector<std::string>{"", std::string(41, 'a'), "Ask-tovik", "ask tovik",
                                                         "ask2", "ask_tovik", "berita\n", "ber\xC3\xADta"}) {
    EXPECT_FALSE(is_view_name(bad)) << bad;
  }
}

class PetMenuActions : public PetFixture {
 protected:
  void TearDown() override {
    app.runtime.wait_idle();
    PetFixture::TearDown();
  }
};

TEST_F(PetMenuActions, PopsUpTheMenuOfTheCurrentSettings) {
  write_settings(R"({"enabled":true,"gravity":"bebas"})");
  auto pet = app.add_window(host::WindowOptions{.label = "tovik-pet"});
  ASSERT_TRUE(pet_menu(app, *pet).ok());
  ASSERT_EQ(app.popups.size(), 1u);
  EXPECT_EQ(app.popups[0].window, "tovik-pet");
  EXPECT_EQ(app.popups[0].menu.items.size(), 5u);
  app.refuse_menus = true;
  auto refused = pet_menu(app, *pet);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "menu could not be shown");
}

TEST_F(PetMenuActions, ItemsChangeOneSettingSaveAndApply) {
  write_settings(R"({"enabled":true,"size":"besar"})");
  auto pet = app.add_window(host::WindowOptions{.label = "tovik-pet"});
  const std::vector<std::pair<std::string, std::string>> steps = {
      {"pet-float", R"({"enabled":true,"mode":"jalan","size":"besar","gravity":"bebas"})"},
      {"pet-ground", R"({"enabled":true,"mode":"jalan","size":"besar","gravity":"taskbar"})"},
      {"pet-stay", R"({"enabled":true,"mode":"diam","size":"besar","gravity":"taskbar"})"},
      {"pet-walk", R"({"enabled":true,"mode":"jalan","size":"besar","gravity":"taskbar"})"},
  };
  for (const auto& [id, file] : steps) {
    app.emitted.clear();
    handle_pet_menu_item(app, id);
    EXPECT_EQ(read_settings(), file) << id;
    EXPECT_EQ(event_names(), (std::vector<std::string>{"pet-settings", "pet-changed"})) << id;
  }
  EXPECT_EQ(pet->size, (host::Size{160, 232}));

  app.emitted.clear();
  handle_pet_menu_item(app, "pet-hide");
  EXPECT_EQ(read_settings(), R"({"enabled":false,"mode":"jalan","size":"besar","gravity":"taskbar"})");
  EXPECT_TRUE(pet->destroyed);
  EXPECT_EQ(event_names(), std::vector<std::string>{"pet-changed"});
}

TEST_F(PetMenuActions, AFailedSaveChangesNothing) {
  app.data_folder.reset();
  handle_pet_menu_item(app, "pet-float");
  EXPECT_TRUE(app.emitted.empty());
}

TEST_F(PetMenuActions, UnknownIdsAreIgnored) {
  write_settings(R"({"enabled":true})");
  for (auto id : {"open", "PET-FLOAT", "pet-float ", "quit"}) handle_pet_menu_item(app, id);
  EXPECT_EQ(read_settings(), R"({"enabled":true})");
  EXPECT_TRUE(app.emitted.empty());
  EXPECT_TRUE(main_window->operations().empty());
}

TEST_F(PetMenuActions, ChatAndOpenBringThePortalForward) {
  main_window->visible = false;
  main_window->minimized = true;
  handle_pet_menu_item(app, "pet-chat");
  EXPECT_EQ(main_window->operations(), (std::vector<std::string>{"unminimize", "show", "set_focus"}));
  ASSERT_EQ(app.events().size(), 1u);
  EXPECT_EQ(app.events()[0].name, "desktop-go");
  EXPECT_EQ(app.events()[0].payload, "ask-tovik");
  handle_pet_menu_item(app, "pet-open");
  EXPECT_EQ(main_window->operations().size(), 6u);
  EXPECT_EQ(app.events().size(), 1u);
}

TEST_F(PetMenuActions, OpenMainViewDoesNothingWithoutThePortalWindow) {
  app.remove_window("main");
  open_main_view(app, "ask-tovik");
  EXPECT_TRUE(app.emitted.empty());
}

}  // namespace
}  // namespace pelicorva::pet
