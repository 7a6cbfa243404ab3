#pragma once
#include "host/autostart.h"
#include "host/context.h"

namespace pelicorva::host::gtk {

// Launch at login through an XDG autostart entry, `$XDG_CONFIG_HOME/autostart/<identifier>.desktop`, that
// starts this executable without arguments.
class XdgAutostart final : public Autostart {
 public:
  explicit XdgAutostart(Identity identity) : identity_(std::move(identity)) {}
  Result<void> enable() override;
  Result<void> disable() override;
  Result<bool> is_enabled() override;

 private:
  Result<std::filesystem::path> entry_path() const;
  Identity identity_;
};

// The Exec value for a program path, quoted as desktop entries require.
std::string desktop_exec_value(const std::string& program);

}  // namespace pelicorva::host::gtk
