#pragma once
// Keeps the installed program current: checks the update manifest 15 s after start and then hourly,
// downloads an offered release, waits (after the first cycle) until the employee is away from window
// `main`, announces the install to the pages and has the update component install it.
#include <functional>
#include <memory>

#include "host/app.h"
#include "host/input_idle.h"
#include "host/result.h"
#include "host/updater/updater.h"

namespace pelicorva::shell {

// Makes the update component from the application's update settings; tests hand in their own.
using UpdaterSource = std::function<Result<updater::Updater>(const host::AppContext&)>;

// Ends when the presence test counts the employee as away, window `main` is gone, hidden or minimized, or
// after 480 tests 30 s apart. A missing idle clock, or one that cannot tell, counts the employee as present.
void wait_until_away(host::App& app, host::InputIdleClock* idle);

// Runs for the life of the process; it ends only when the install ends the process or restarts it.
[[noreturn]] void update_loop(host::App& app, std::shared_ptr<host::InputIdleClock> idle,
                              UpdaterSource source = {});

}  // namespace pelicorva::shell
