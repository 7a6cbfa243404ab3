#include "main/invoke_handler.h"

#include <memory>

#include "main/command_table.h"

namespace pelicorva::shell {
namespace {

void run_and_answer(host::App& app, const CommandSpec& spec, host::InvokeCall& call) {
  host::CommandArgs args(call.command, call.args, call.bytes_payload);
  CommandCall command{app, call.window, args, call.page_url};
  call.responder.answer(spec.run(command));
}

}  // namespace

bool invoke_handler(host::App& app, host::InvokeCall& call) {
  const CommandSpec* spec = find_command(call.command);
  if (!spec) return false;
  if (spec->kind == CommandKind::Plain) {
    run_and_answer(app, *spec, call);
    return true;
  }
  auto moved = std::make_shared<host::InvokeCall>(std::move(call));
  app.tasks().spawn([&app, spec, moved] { run_and_answer(app, *spec, *moved); });
  return true;
}

}  // namespace pelicorva::shell
