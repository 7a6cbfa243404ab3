#pragma once
// Starts the sealed installer as a process of its own that outlives this one.
#include <string>
#include <vector>

#include "host/result.h"
#include "host/updater/sealed_package.h"

namespace pelicorva::updater {

// `arguments` includes the program name as its first entry. Returns once the installer has been started
// (its program image replaced ours in the new process), or with the reason it could not be.
Result<void> start_installer(const SealedPackage& package, const std::vector<std::string>& arguments);

}  // namespace pelicorva::updater
