#pragma once
// The pet's right-click menu: built afresh from the settings at every call, popped up at the cursor, and
// the actions of its items when the application's menu handler passes a chosen id on.
#include <string_view>

#include "host/app.h"
#include "host/menu.h"
#include "host/result.h"
#include "pet/pet_settings.h"

namespace pelicorva::pet {

// Five entries for a floating pet, six for one on the taskbar.
host::Menu pet_menu_items(const PetSettings& settings);

// Pops the menu up over the window; the failure is the desktop's text.
Result<void> pet_menu(host::App& app, host::Window& window);

// The action of a chosen item; ids of other menus are ignored. Call it for every menu event.
void handle_pet_menu_item(host::App& app, std::string_view id);

// Turns the pet off and removes its window.
void hide_pet(host::App& app);

}  // namespace pelicorva::pet
