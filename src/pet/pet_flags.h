#pragma once
// The pet's two process-wide switches, kept with the application handle: whether the pet may be shown
// (set once its page placed itself or after the first-show wait) and whether the last guard round found a
// full-screen program in front. Single atomic values, no lock.
#include <atomic>

#include "host/app.h"

namespace pelicorva::pet {

struct PetFlags {
  std::atomic<bool> ready{false};
  std::atomic<bool> fullscreen{false};
};

// The application's flags, registered at first use.
PetFlags& pet_flags(host::App& app);

}  // namespace pelicorva::pet
