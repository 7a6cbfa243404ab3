#include <gtest/gtest.h>

#include "portal/day.h"

namespace pelicorva::portal {
namespace {

TEST(DayFile, WritesCompactJsonInFieldOrderWithUtf8AsIs) {
  Day day = empty_day("2026-03-02");
  day.first_seen = 3;
  day.last_seen = 40;
  day.apps["Zoom"] = {"work", 10};
  day.apps["Café \"Ü\""] = {"work", 5};
  day.apps["VLC"] = {"other", 25};
  day.segments = {{"work", 0, 3}, {"idle", 20, 40}};
  EXPECT_EQ(write_day(day),
            R"({"date":"2026-03-02","first_seen":3,"last_seen":40,"apps":{"Café \"Ü\"":["work",5],)"
            R"("VLC":["other",25],"Zoom":["work",10]},"segments":[{"kind":"work","start":0,"end":3},)"
            R"({"kind":"idle","start":20,"end":40}]})");
  EXPECT_EQ(write_day(empty_day("2026-03-02")),
            R"({"date":"2026-03-02","first_seen":null,"last_seen":null,"apps":{},"segments":[]})");
  EXPECT_EQ(parse_day(write_day(day)), day);
}

TEST(DayFile, ReadsAcceptableFiles) {
  struct Case {
    const char* content;
    std::optional<std::uint32_t> first_seen;
  };
  for (auto [content, first_seen] : {
           Case{R"({"date":"d","apps":{},"segments":[]})", std::nullopt},
           Case{R"({"date":"d","first_seen":null,"apps":{},"segments":[]} )"
                "\r\n\t",
                std::nullopt},
           Case{R"({"date":"d","first_seen":4294967295,"apps":{},"segments":[],"extra":[1,{"x":1,"x":2}]})",
                4294967295u},
           Case{R"({"date":"d","first_seen":0,"apps":{"A":["work",18446744073709551615]},)"
                R"("segments":[{"kind":"k","start":1,"end":0,"more":true}]})",
                0u},
       }) {
    auto day = parse_day(content);
    ASSERT_TRUE(day) << content;
    EXPECT_EQ(day->first_seen, first_seen) << content;
  }
  auto later_wins = parse_day(R"({"date":"d","apps":{"A":["work",1],"A":["other",2]},"segments":[]})");
  ASSERT_TRUE(later_wins);
  EXPECT_EQ(later_wins->apps.at("A"), (AppTime{"other", 2}));
}

TEST(DayFile, RefusesAnythingElseAsAWhole) {
  for (const char* content : {
           "",
           "[]",
           R"({"date":"d","apps":{}})",
           R"({"date":1,"apps":{},"segments":[]})",
           R"({"date":"d","apps":[],"segments":[]})",
           R"({"date":"d","apps":{},"segments":[]} x)",
           R"({"date":"d","apps":{},"segments":[]}{})",
           R"({"date":"d","first_seen":-1,"apps":{},"segments":[]})",
           R"({"date":"d","first_seen":4294967296,"apps":{},"segments":[]})",
           R"({"date":"d","first_seen":5.0,"apps":{},"segments":[]})",
           R"({"date":"d","first_seen":"5","apps":{},"segments":[]})",
           R"({"date":"d","apps":{"A":["work",1,2]},"segments":[]})",
           R"({"date":"d","apps":{"A":["work",-1]},"segments":[]})",
           R"({"date":"d","apps":{"A":[1,1]},"segments":[]})",
           R"({"date":"d","apps":{},"segments":[{"kind":"work","start":-5,"end":3}]})",
           R"({"date":"d","apps":{},"segments":[{"kind":"work","start":1}]})",
           R"({"date":"d","apps":{},"segments":[{"kind":"work","start":1,"end":2,"end":3}]})",
           R"({"date":"d","apps":{},"segments":[{"kind":"work","start":1,"end":2,"x":1,"x":1}]})",
           R"({"date":"d","date":"e","apps":{},"segments":[]})",
           R"({"date":"d","apps":{},"segments":[],"other":1,"other":2})",
           "\xEF\xBB\xBF{\"date\":\"d\",\"apps\":{},\"segments\":[]}",
           "{\"date\":\"\xFF\",\"apps\":{},\"segments\":[]}",
       }) {
    EXPECT_FALSE(parse_day(content)) << content;
  }
}

TEST(DayFile, SegmentJsonHasKindAndTimes) {
  EXPECT_EQ(segment_to_json({"idle", 7, 9}).dump(), R"({"end":9,"kind":"idle","start":7})");
}

}  // namespace
}  // namespace pelicorva::portal
