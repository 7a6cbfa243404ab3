/*
 * Checks parse_version: ordering of releases and pre-releases by semantic versioning rules, build
 * metadata ignored in comparison, and rejection of text that is not a full major.minor.patch
 * version.
 */
#include <gtest/gtest.h>

#include "host/updater/version.h"

namespace pelicorva::updater {
namespace {

TEST(UpdateVersion, OrdersBySemanticVersioningRules) {
  // Each entry is lower than the next.
  const char* ascending[] = {"0.4.5",        "0.4.6-alpha",   "0.4.6-alpha.1", "0.4.6-alpha.beta",
                             "0.4.6-beta.2", "0.4.6-beta.11", "0.4.6-rc.1",    "0.4.6",
                             "0.4.7",        "0.4.10",        "0.10.0",        "1.0.0"};
  // Only neighbouring entries are compared; "beta.2" below "beta.11" shows numeric identifiers
  // compare as numbers, not text.
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    auto lower = parse_version(ascending[i]), higher = parse_version(ascending[i + 1]);
    ASSERT_TRUE(lower && higher) << ascending[i] << " " << ascending[i + 1];
    EXPECT_LT(*lower, *higher) << ascending[i] << " < " << ascending[i + 1];
  }
  EXPECT_EQ(*parse_version("0.4.6+build.5"), *parse_version("0.4.6"));
}

TEST(UpdateVersion, RejectsWhatIsNotAReleaseVersion) {
  // Leading zeros in a number or a numeric pre-release part, empty identifiers, a trailing "-" or
  // "+", surrounding spaces and a 20-digit major part are all rejected.
  for (const char* text : {"", "0.4", "0.4.6.1", "v0.4.6", "0.04.6", "0.4.x", "0.4.6-", "0.4.6-a..b",
                           "0.4.6-01", "0.4.6+", " 0.4.6", "99999999999999999999.0.0"})
    EXPECT_FALSE(parse_version(text)) << text;
}

}  // namespace
}  // namespace pelicorva::updater
