#pragma once
// Screen geometry in physical pixels, as the desktop reports it.

namespace pelicorva::host {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

struct Monitor {
  Rect geometry;   // the whole screen area of the monitor
  Rect work_area;  // without panels and docks
  double scale_factor = 1.0;
  bool operator==(const Monitor&) const = default;
};

}  // namespace pelicorva::host
