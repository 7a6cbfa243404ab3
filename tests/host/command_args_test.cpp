#include "host/command_args.h"

#include <gtest/gtest.h>

namespace pelicorva::host {
namespace {

using nlohmann::json;

TEST(CommandArgs, RequiredAndOptionalKeys) {
  json args = {{"apiBase", "https://kantor"}, {"token", nullptr}, {"paused", false}, {"x", -5}};
  CommandArgs reader("desktop_session", args);
  EXPECT_EQ(reader.string("apiBase").value(), "https://kantor");
  EXPECT_FALSE(reader.optional_string("token").value().has_value());  // null is none
  EXPECT_FALSE(reader.optional_string("word").value().has_value());   // missing is none
  EXPECT_FALSE(reader.boolean("paused").value());
  EXPECT_EQ(reader.int32("x").value(), -5);
  EXPECT_FALSE(reader.optional_any("body").value().has_value());
}

struct Refusal {
  const char* name;
  const char* command;
  json args;
  const char* key;
  const char* expected;
};

class CommandArgsRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CommandArgsRefusal, GivesTheFrameworkText) {
  const auto& c = GetParam();
  CommandArgs reader(c.command, c.args);
  std::string key = c.key;
  Result<bool> outcome = [&]() -> Result<bool> {
    if (key == "paused") {
      auto r = reader.boolean(key);
      if (!r) return r.failure();
      return true;
    }
    if (key == "x" || key == "y") {
      auto r = reader.int32(key);
      if (!r) return r.failure();
      return true;
    }
    if (key == "milestones") {
      auto r = reader.array(key);
      if (!r) return r.failure();
      return true;
    }
    auto r = reader.string(key);
    if (!r) return r.failure();
    return true;
  }();
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.error(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandArgsRefusal,
    ::testing::Values(
        Refusal{"missing_key",
                "desktop_session",
                {{"api_base", "x"}},
                "apiBase",
                "invalid args `apiBase` for command `desktop_session`: command desktop_session missing "
                "required key apiBase"},
        Refusal{"fraction",
                "pet_move",
                {{"x", 12.5}, {"y", 1}},
                "x",
                "invalid args `x` for command `pet_move`: invalid type: floating point `12.5`, expected i32"},
        Refusal{"too_large",
                "pet_move",
                {{"x", 3000000000LL}, {"y", 1}},
                "x",
                "invalid args `x` for command `pet_move`: invalid value: integer `3000000000`, expected i32"},
        Refusal{
            "too_small",
            "pet_move",
            {{"x", -2147483649LL}},
            "x",
            "invalid args `x` for command `pet_move`: invalid value: integer `-2147483649`, expected i32"},
        Refusal{"missing_y",
                "pet_move",
                {{"x", 1}},
                "y",
                "invalid args `y` for command `pet_move`: command pet_move missing required key y"},
        Refusal{"string_for_bool",
                "set_tracking_paused",
                {{"paused", "true"}},
                "paused",
                "invalid args `paused` for command `set_tracking_paused`: invalid type: string \"true\", "
                "expected a boolean"},
        Refusal{"null_required",
                "portal_login",
                {{"email", nullptr}},
                "email",
                "invalid args `email` for command `portal_login`: invalid type: null, expected a string"},
        Refusal{
            "number_for_string",
            "portal_login",
            {{"email", 5}},
            "email",
            "invalid args `email` for command `portal_login`: invalid type: integer `5`, expected a string"},
        Refusal{
            "object_for_array",
            "submit_program_update",
            {{"milestones", json::object()}},
            "milestones",
            "invalid args `milestones` for command `submit_program_update`: invalid type: map, expected a "
            "sequence"}),
    [](const auto& info) { return info.param.name; });

TEST(CommandArgs, BoundaryIntegersAreAccepted) {
  json args = {{"x", 2147483647}, {"y", -2147483648LL}, {"z", 3.0}};
  CommandArgs reader("pet_move", args);
  EXPECT_EQ(reader.int32("x").value(), 2147483647);
  EXPECT_EQ(reader.int32("y").value(), -2147483647 - 1);
  // A float that happens to be whole is still a float to the reader.
  EXPECT_FALSE(reader.int32("z").ok());
}

TEST(CommandArgs, BytesPayloadIsRefusedAtTheFirstKey) {
  CommandArgs reader("pet_open", json(nullptr), /*bytes_payload=*/true);
  auto view = reader.optional_string("view");
  ASSERT_FALSE(view.ok());
  EXPECT_EQ(
      view.error(),
      "invalid args `view` for command `pet_open`: command pet_open expected a value for key view but the "
      "IPC call used a bytes payload");
}

}  // namespace
}  // namespace pelicorva::host
