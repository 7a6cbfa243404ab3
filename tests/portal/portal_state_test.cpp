#include <gtest/gtest.h>

#include "portal/day.h"
#include "portal/portal_state.h"
#include "portal_fixtures.h"

namespace pelicorva::portal {
namespace {

using testing::read_text;
using testing::write_text;

class PortalStateTest : public testing::PortalTest {};

TEST(SavedConnection, ParseConfigAcceptsOnlyTwoStringsOnceEach) {
  EXPECT_EQ(parse_config(R"({"api_base":"https://a","token":"t","extra":1,"extra":2} )"),
            (Config{"https://a", "t"}));
  EXPECT_EQ(parse_config(R"({"token":"","api_base":""})"), (Config{"", ""}));
  for (const char* content : {
           R"({"api_base":"https://a"})",
           R"({"api_base":"https://a","token":5})",
           R"({"api_base":null,"token":"t"})",
           R"({"api_base":"https://a","token":"t","token":"u"})",
           R"({"api_base":"https://a","api_base":"https://a","token":"t"})",
           R"({"api_base":"https://a","token":"t"}x)",
           R"(["https://a","t"])",
           "{\"api_base\":\"\xC3\",\"token\":\"t\"}",
           "",
       }) {
    EXPECT_FALSE(parse_config(content)) << content;
  }
  EXPECT_EQ(write_config({"https://a", "tö"}), "{\"api_base\":\"https://a\",\"token\":\"tö\"}");
}

TEST_F(PortalStateTest, StartsFromTheSavedConnectionWithoutTrailingSlashes) {
  write_text(data("portal.json"), R"({"api_base":"https://a.example//","token":"t/"})");
  auto f = fields(*make_state());
  EXPECT_EQ(f.config, (Config{"https://a.example", "t/"}));
  EXPECT_EQ(f.day, empty_day("2026-03-02"));
  EXPECT_EQ(f.data_dir, folder.path());
  EXPECT_FALSE(f.paused);
  write_text(data("portal.json"), R"({"api_base":"///","token":"t"})");
  EXPECT_EQ(fields(*make_state()).config, (Config{"", "t"}));
}

TEST_F(PortalStateTest, EnvironmentReplacesTheConnectionOnlyWhenBothAreSet) {
  write_text(data("portal.json"), R"({"api_base":"https://saved","token":"s"})");
  ::setenv("PELICORVA_API_BASE", "http://127.0.0.1:9/", 1);
  EXPECT_EQ(fields(*make_state()).config, (Config{"https://saved", "s"}));
  ::setenv("PELICORVA_TOKEN", " tok ", 1);
  EXPECT_EQ(fields(*make_state()).config, (Config{"http://127.0.0.1:9", " tok "}));
  ::setenv("PELICORVA_API_BASE", "", 1);
  ::setenv("PELICORVA_TOKEN", "", 1);
  EXPECT_EQ(fields(*make_state()).config, (Config{"", ""}));
  ::setenv("PELICORVA_TOKEN", "\xFF", 1);
  EXPECT_EQ(fields(*make_state()).config, (Config{"https://saved", "s"}));
  EXPECT_EQ(read_text(data("portal.json")), R"({"api_base":"https://saved","token":"s"})");
}

TEST_F(PortalStateTest, UsesTodaysDayFileOnlyWhenItsDateIsToday) {
  Day today = empty_day("2026-03-02");
  today.first_seen = 10;
  today.last_seen = 20;
  today.segments = {{"work", 5, 20}};
  write_text(data("activity-2026-03-02.json"), write_day(today));
  EXPECT_EQ(fields(*make_state()).day, today);

  std::string wrong_date = R"({"date":"2026-03-01","apps":{},"segments":[]})";
  write_text(data("activity-2026-03-02.json"), wrong_date);
  EXPECT_EQ(fields(*make_state()).day, empty_day("2026-03-02"));
  EXPECT_EQ(read_text(data("activity-2026-03-02.json")), wrong_date);
  write_text(data("activity-2026-03-02.json"), "{broken");
  EXPECT_EQ(fields(*make_state()).day, empty_day("2026-03-02"));
}

TEST_F(PortalStateTest, CreatesAMissingDataFolderOwnerOnly) {
  auto nested = folder.path() / "a" / "b";
  auto state = init_portal_state(nested, clock);
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_EQ(testing::file_mode(nested), 0700u);
  EXPECT_FALSE(fields(*state).config);
}

TEST_F(PortalStateTest, SavedConnectionIsWrittenAtomicallyAndOwnerOnly) {
  ASSERT_TRUE(save_config(folder.path(), {"https://a", "t"}));
  EXPECT_EQ(read_text(data("portal.json")), R"({"api_base":"https://a","token":"t"})");
  EXPECT_EQ(testing::file_mode(data("portal.json")), 0600u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // no temporary left
  auto refused = save_config(folder.path() / "missing", {"https://a", "t"});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "Sambungan tidak bisa disimpan di laptop ini.");
}

}  // namespace
}  // namespace pelicorva::portal
