/*
 * Reports the milliseconds since the last input by asking the X server's screen-saver extension
 * through the class's X11Connection, answering empty when the extension or the query is not
 * available.
 */
#include "host/linux/x11_input_idle.h"

#include <X11/extensions/scrnsaver.h>

#include <limits>
#include <memory>

namespace pelicorva::host {

std::optional<std::uint32_t> X11InputIdle::idle_ms() {
  return x_.with_display(
      [](Display* display) -> std::optional<std::uint32_t> {
        int event_base = 0;
        int error_base = 0;
        if (!XScreenSaverQueryExtension(display, &event_base, &error_base)) return std::nullopt;
        std::unique_ptr<XScreenSaverInfo, int (*)(void*)> info(XScreenSaverAllocInfo(), &XFree);
        if (!info || !XScreenSaverQueryInfo(display, DefaultRootWindow(display), info.get()))
          return std::nullopt;
        // The server's idle count is an unsigned long, which can exceed 32 bits, so larger values
        // are clamped to the uint32 maximum instead of wrapping.
        constexpr unsigned long kMax = std::numeric_limits<std::uint32_t>::max();
        return static_cast<std::uint32_t>(info->idle > kMax ? kMax : info->idle);
      },
      std::optional<std::uint32_t>());
}

}  // namespace pelicorva::host
