// Argument reading for the connection and activity commands; their bodies live in src/portal.
#include <array>

#include "main/command_table.h"
#include "portal/activity_summary.h"
#include "portal/checkin.h"
#include "portal/data_commands.h"
#include "portal/portal_state.h"
#include "portal/session_commands.h"
#include "portal/sign_in.h"

namespace pelicorva::shell {
namespace {

using json = nlohmann::json;

// The setup step registers the state before any page can call; a missing one is a start-up fault.
constexpr std::string_view kNoState = "portal state is not available";

// The injected `state`, then the body with it.
template <class Body>
Result<json> with_state(CommandCall& call, Body body) {
  auto state = call.app.state<portal::PortalState>();
  if (!state) return fail(std::string(kNoState));
  return body(*state);
}

Result<json> null_or_failure(Result<void> outcome) {
  if (!outcome) return outcome.failure();
  return json(nullptr);
}

Result<json> run_portal_api(CommandCall& call) {
  return with_state(call, [&](portal::PortalState& state) -> Result<json> {
    auto method = call.args.string("method");
    if (!method) return method.failure();
    auto path = call.args.string("path");
    if (!path) return path.failure();
    auto body = call.args.optional_any("body");
    if (!body) return body.failure();
    return portal::portal_api(state, *method, *path, *body);
  });
}

Result<json> run_hub_summary(CommandCall& call) {
  return with_state(call, [](portal::PortalState& state) { return portal::hub_summary(state); });
}

Result<json> run_list_programs(CommandCall& call) {
  return with_state(call, [](portal::PortalState& state) { return portal::list_programs(state); });
}

Result<json> run_submit_program_update(CommandCall& call) {
  return with_state(call, [&](portal::PortalState& state) -> Result<json> {
    auto id = call.args.string("id");
    if (!id) return id.failure();
    auto progress = call.args.int32("progress");
    if (!progress) return progress.failure();
    auto note = call.args.optional_string("note");
    if (!note) return note.failure();
    auto milestones = call.args.array("milestones");
    if (!milestones) return milestones.failure();
    return portal::submit_program_update(state, *id, *progress, *note, *milestones);
  });
}

Result<json> run_portal_status(CommandCall& call) {
  return with_state(call,
                    [](portal::PortalState& state) -> Result<json> { return portal::portal_status(state); });
}

Result<json> run_portal_login(CommandCall& call) {
  return with_state(call, [&](portal::PortalState& state) -> Result<json> {
    auto api_base = call.args.string("apiBase");
    if (!api_base) return api_base.failure();
    auto email = call.args.string("email");
    if (!email) return email.failure();
    auto password = call.args.string("password");
    if (!password) return password.failure();
    return portal::portal_login(state, *api_base, *email, *password);
  });
}

Result<json> run_submit_checkin(CommandCall& call) {
  return with_state(call, [&](portal::PortalState& state) -> Result<json> {
    auto mood = call.args.string("mood");
    if (!mood) return mood.failure();
    auto word = call.args.optional_string("word");
    if (!word) return word.failure();
    auto note = call.args.optional_string("note");
    if (!note) return note.failure();
    auto selfie = call.args.optional_string("selfie");
    if (!selfie) return selfie.failure();
    return portal::submit_checkin(state, *mood, *word, *note, *selfie);
  });
}

Result<json> run_desktop_session(CommandCall& call) {
  return with_state(call, [&](portal::PortalState& state) -> Result<json> {
    auto api_base = call.args.string("apiBase");
    if (!api_base) return api_base.failure();
    auto token = call.args.optional_string("token");
    if (!token) return token.failure();
    // The document that called, not whatever the window may be loading by now.
    std::optional<std::string> caller_url =
        call.page_url ? call.page_url : (call.window ? call.window->url() : std::nullopt);
    return null_or_failure(portal::desktop_session(state, caller_url, *api_base, *token));
  });
}

Result<json> run_portal_logout(CommandCall& call) {
  return with_state(call, [](portal::PortalState& state) -> Result<json> {
    portal::portal_logout(state);
    return json(nullptr);
  });
}

Result<json> run_set_tracking_paused(CommandCall& call) {
  return with_state(call, [&](portal::PortalState& state) -> Result<json> {
    auto paused = call.args.boolean("paused");
    if (!paused) return paused.failure();
    portal::set_tracking_paused(state, *paused);
    return json(nullptr);
  });
}

Result<json> run_open_external(CommandCall& call) {
  auto url = call.args.string("url");
  if (!url) return url.failure();
  return null_or_failure(portal::open_external(*url));
}

Result<json> run_activity_today(CommandCall& call) {
  return with_state(call,
                    [](portal::PortalState& state) -> Result<json> { return portal::activity_today(state); });
}

constexpr std::array kPortalCommands{
    CommandSpec{"portal_api", CommandKind::Task, &run_portal_api},
    CommandSpec{"hub_summary", CommandKind::Task, &run_hub_summary},
    CommandSpec{"list_programs", CommandKind::Task, &run_list_programs},
    CommandSpec{"submit_program_update", CommandKind::Task, &run_submit_program_update},
    CommandSpec{"portal_status", CommandKind::Task, &run_portal_status},
    CommandSpec{"portal_login", CommandKind::Task, &run_portal_login},
    CommandSpec{"submit_checkin", CommandKind::Task, &run_submit_checkin},
    CommandSpec{"desktop_session", CommandKind::Plain, &run_desktop_session},
    CommandSpec{"portal_logout", CommandKind::Plain, &run_portal_logout},
    CommandSpec{"set_tracking_paused", CommandKind::Plain, &run_set_tracking_paused},
    CommandSpec{"open_external", CommandKind::Plain, &run_open_external},
    CommandSpec{"activity_today", CommandKind::Plain, &run_activity_today},
};

}  // namespace

std::span<const CommandSpec> portal_commands() {
  return kPortalCommands;
}

}  // namespace pelicorva::shell
