#pragma once
// Menus as plain values: the native side builds one afresh whenever it shows it, and menu events come back
// to the application's menu handler with the chosen item's id.
#include <optional>
#include <string>
#include <vector>

namespace pelicorva::host {

struct MenuItem {
  std::string id;
  std::string text;
  bool enabled = true;
  std::optional<bool> checked;  // a check item when set
  bool separator = false;

  static MenuItem separator_item() {
    MenuItem item;
    item.separator = true;
    return item;
  }
};

struct Menu {
  std::vector<MenuItem> items;
};

}  // namespace pelicorva::host
