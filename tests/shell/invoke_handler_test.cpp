// The dispatcher as pages meet it: exact names only, plain commands answered inside the dispatch, task
// commands answered later from the task runtime, and argument refusals before any body runs.
#include "main/invoke_handler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "portal/portal_state.h"
#include "support/fake_app.h"

namespace pelicorva::shell {
namespace {

using nlohmann::json;
using testing::FakeApp;

// Holds what the responder was given; when it is empty, the dispatcher never answered.
struct Answer {
  std::optional<Result<json>> outcome;
};

host::InvokeCall make_call(std::string command, json args, std::shared_ptr<host::Window> window,
                           std::shared_ptr<Answer> answer) {
  host::InvokeCall call;
  call.command = std::move(command);
  call.args = std::move(args);
  call.window = std::move(window);
  // The responder writes into the shared Answer, so a case can read it after the dispatch returns
  // or after the runtime has run a task.
  call.responder = host::Responder([answer](Result<json> outcome) { answer->outcome = std::move(outcome); });
  return call;
}

class InvokeHandler : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name includes the process id, so runs in separate processes do not share files.
    folder_ = std::filesystem::temp_directory_path() / ("invoke-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    ::unsetenv("PELICORVA_API_BASE");
    ::unsetenv("PELICORVA_TOKEN");
    app_.data_folder = folder_;
    // The portal state built on the same folder is registered with the app, so the commands reach
    // it.
    app_.manage(portal::init_portal_state(folder_, app_.clock));
    main_ = app_.add_window({.label = "main", .url = "pelicorva://localhost/index.html"});
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // invoke_handler returns whether it took the call; when it returns false, the host answers
  // instead.
  std::shared_ptr<Answer> dispatch(std::string command, json args, bool expect_handled = true) {
    auto answer = std::make_shared<Answer>();
    auto call = make_call(std::move(command), std::move(args), main_, answer);
    EXPECT_EQ(invoke_handler(app_, call), expect_handled);
    return answer;
  }

  std::filesystem::path folder_;
  FakeApp app_;
  std::shared_ptr<testing::FakeWindow> main_;
};

TEST_F(InvokeHandler, OnlyExactNamesMatch) {
  // These names differ by case, by a trailing space or by a prefix, or are unknown, and none of
  // them is taken.
  for (const char* name : {"Portal_status", "portal_status ", "portal", "pet_se", "submit_program_updates",
                           "quit", "", "PET_SET"}) {
    auto answer = dispatch(name, json::object(), /*expect_handled=*/false);
    EXPECT_FALSE(answer->outcome.has_value()) << name << ": the host answers, not the dispatcher";
  }
}

TEST_F(InvokeHandler, PlainCommandIsAnsweredInsideTheDispatch) {
  // The answer, a null value, is already present when invoke_handler returns, without waiting on
  // the runtime.
  auto answer = dispatch("set_tracking_paused", {{"paused", false}});
  ASSERT_TRUE(answer->outcome.has_value());
  ASSERT_TRUE(answer->outcome->ok()) << answer->outcome->error();
  EXPECT_EQ(answer->outcome->value(), json(nullptr));
}

TEST_F(InvokeHandler, RefusedArgumentStopsTheCallBeforeTheBody) {
  // Argument keys are camelCase, so api_base is refused as a missing apiBase and no portal.json is
  // written.
  auto answer = dispatch("desktop_session", {{"api_base", "https://kantor.example"}});
  ASSERT_TRUE(answer->outcome.has_value());
  EXPECT_EQ(
      answer->outcome->error(),
      "invalid args `apiBase` for command `desktop_session`: command desktop_session missing required key "
      "apiBase");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "portal.json"));

  // A fractional number is refused for an i32 argument before the window moves.
  auto moved = dispatch("pet_move", {{"x", 12.5}});
  ASSERT_TRUE(moved->outcome.has_value());
  EXPECT_EQ(moved->outcome->error(),
            "invalid args `x` for command `pet_move`: invalid type: floating point `12.5`, expected i32");
  EXPECT_TRUE(main_->operations().empty()) << "the window does not move";
}

TEST_F(InvokeHandler, TaskCommandIsAnsweredFromTheRuntime) {
  // hub_summary runs on the runtime, and wait_idle lets it finish before the answer is read. With
  // no connection saved, it answers with an error.
  auto answer = dispatch("hub_summary", json::object());
  app_.runtime.wait_idle();
  ASSERT_TRUE(answer->outcome.has_value());
  EXPECT_EQ(answer->outcome->error(), "Belum tersambung ke server kantor.");

  // A task reads its arguments on the runtime too: the refusal arrives the same way.
  auto refused = dispatch("portal_api", {{"method", "GET"}});
  app_.runtime.wait_idle();
  ASSERT_TRUE(refused->outcome.has_value());
  EXPECT_EQ(refused->outcome->error(),
            "invalid args `path` for command `portal_api`: command portal_api missing required key path");
}

// desktop_session is checked against call.page_url, the page that made the call, not the window's
// current_url. Another site's address is refused, while the page's own origin with a trailing
// slash is accepted.
TEST_F(InvokeHandler, HandOverIsJudgedByTheCallingDocumentNotTheWindowsNextAddress) {
  // The window has started loading another site; the call came from the portal page still shown.
  main_->current_url = "https://evil.example/";
  auto from_page = [&](std::string api_base) {
    auto answer = std::make_shared<Answer>();
    auto call = make_call("desktop_session", {{"apiBase", api_base}, {"token", "t"}}, main_, answer);
    call.page_url = "https://kantor.example/app/beranda";
    EXPECT_TRUE(invoke_handler(app_, call));
    return answer;
  };
  auto evil = from_page("https://evil.example");
  ASSERT_TRUE(evil->outcome.has_value());
  EXPECT_EQ(evil->outcome->error(), "Alamat server tidak valid.");
  auto own = from_page("https://kantor.example/");
  ASSERT_TRUE(own->outcome.has_value());
  EXPECT_TRUE(own->outcome->ok()) << own->outcome->error();
}

TEST_F(InvokeHandler, WindowArgumentNeedsAWindow) {
  auto answer = std::make_shared<Answer>();
  // A command that needs a window fails when the call has none, but the call still counts as
  // handled.
  auto call = make_call("pet_ready", json::object(), nullptr, answer);
  ASSERT_TRUE(invoke_handler(app_, call));
  ASSERT_TRUE(answer->outcome.has_value());
  EXPECT_EQ(answer->outcome->error(), "current webview is not a WebviewWindow");
}

}  // namespace
}  // namespace pelicorva::shell
