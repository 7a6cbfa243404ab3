#include "pet/pet_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelicorva::pet {
namespace {

struct TextCase {
  std::string text;
  std::optional<PetSettings> expected;  // none: the text is refused
};

PetSettings make(bool enabled, std::string mode, std::string size, std::string gravity) {
  return PetSettings{enabled, std::move(mode), std::move(size), std::move(gravity)};
}

TEST(PetSettingsText, ReadsBothFormsAndRefusesEverythingElse) {
  const std::vector<TextCase> cases = {
      {R"({"enabled":true,"mode":"diam","size":"besar","gravity":"bebas"})",
       make(true, "diam", "besar", "bebas")},
      {R"({"enabled":true})", make(true, "jalan", "sedang", "taskbar")},
      {R"({})", make(false, "jalan", "sedang", "taskbar")},
      {R"({"gravity":"bebas","other":[1,2],"other":3})", make(false, "jalan", "sedang", "bebas")},
      {R"( {"enabled":false} )"
       "\n\r\t",
       make(false, "jalan", "sedang", "taskbar")},
      // Values are kept as read; normalisation is a later step.
      {R"({"mode":"Diam","size":"huge"})", make(false, "Diam", "huge", "taskbar")},
      {R"([true,"diam"])", make(true, "diam", "sedang", "taskbar")},
      {R"([])", make(false, "jalan", "sedang", "taskbar")},
      {R"([false,"diam","kecil","bebas"])", make(false, "diam", "kecil", "bebas")},
      {R"([{"mode":1,"mode":2}])", std::nullopt},
      {R"([true,"diam","kecil","bebas",1])", std::nullopt},
      {R"({"enabled":"true"})", std::nullopt},
      {R"({"enabled":null})", std::nullopt},
      {R"({"mode":1})", std::nullopt},
      {R"({"mode":"diam","mode":"jalan"})", std::nullopt},
      {R"({"enabled":true} x)", std::nullopt},
      {R"({"enabled":true}{})", std::nullopt},
      {R"("jalan")", std::nullopt},
      {R"(null)", std::nullopt},
      {R"(true)", std::nullopt},
      {"", std::nullopt},
      {"\xEF\xBB\xBF{}", std::nullopt},
      {"{\"mode\":\"\xC3\x28\"}", std::nullopt},
  };
  for (const auto& c : cases) {
    auto parsed = parse_pet_settings_text(c.text);
    if (c.expected) {
      ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.error();
      EXPECT_EQ(*parsed, *c.expected) << c.text;
    } else {
      EXPECT_FALSE(parsed.ok()) << c.text;
    }
  }
}

TEST(PetSettingsJson, RefusalsCarryTheReadersText) {
  const std::vector<std::pair<nlohmann::json, std::string>> cases = {
      {nlohmann::json::parse(R"({"enabled":1})"), "invalid type: integer `1`, expected a boolean"},
      {nlohmann::json::parse(R"({"size":false})"), "invalid type: boolean `false`, expected a string"},
      {nlohmann::json::parse(R"([true,"a","b","c","d"])"),
       "invalid length 5, expected fewer elements in array"},
      // Elements are read before the length is judged.
      {nlohmann::json::parse(R"([1,"a","b","c","d"])"), "invalid type: integer `1`, expected a boolean"},
      {nlohmann::json::parse(R"([true,"a","b",null,"d"])"), "invalid type: null, expected a string"},
      {nlohmann::json("x"), "invalid type: string \"x\", expected struct PetSettings"},
      {nlohmann::json(nullptr), "invalid type: null, expected struct PetSettings"},
  };
  for (const auto& [value, text] : cases) {
    auto parsed = pet_settings_from_json(value);
    ASSERT_FALSE(parsed.ok()) << value.dump();
    EXPECT_EQ(parsed.error(), text);
  }
  auto duplicate = parse_pet_settings_text(R"({"mode":"diam","mode":"jalan"})");
  ASSERT_FALSE(duplicate.ok());
  EXPECT_EQ(duplicate.error(), "duplicate field `mode`");
}

TEST(PetSettingsNormalize, ReplacesOnlyTextsOutsideTheirSets) {
  const std::vector<std::pair<PetSettings, PetSettings>> cases = {
      {make(true, "Diam", "huge", "taskbar"), make(true, "jalan", "sedang", "taskbar")},
      {make(false, "diam", "kecil", "bebas"), make(false, "diam", "kecil", "bebas")},
      {make(true, "jalan", "besar", "Bebas"), make(true, "jalan", "besar", "taskbar")},
      {make(true, " diam", "sedang ", ""), make(true, "jalan", "sedang", "taskbar")},
  };
  for (const auto& [given, expected] : cases) EXPECT_EQ(normalize_pet_settings(given), expected);
  EXPECT_EQ(default_pet_settings(), make(false, "jalan", "sedang", "taskbar"));
}

TEST(PetSettingsJson, WritesCompactInFieldOrder) {
  EXPECT_EQ(pet_settings_json(make(true, "diam", "kecil", "bebas")).dump(),
            R"({"enabled":true,"mode":"diam","size":"kecil","gravity":"bebas"})");
}

}  // namespace
}  // namespace pelicorva::pet
