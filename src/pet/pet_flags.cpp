#include "pet/pet_flags.h"

#include <memory>

namespace pelicorva::pet {

PetFlags& pet_flags(host::App& app) {
  // A second registration is refused and keeps the first, so concurrent first uses agree on one value.
  app.manage(std::make_shared<PetFlags>());
  return *app.state<PetFlags>();
}

}  // namespace pelicorva::pet
