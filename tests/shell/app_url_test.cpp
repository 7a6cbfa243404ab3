// Which address window `main` and the pet window load as the web version.
#include <gtest/gtest.h>

#include <cstdlib>

#include "main/app_url.h"

namespace pelicorva::shell {
namespace {

constexpr const char* kPortalHost = "portal.pelicorva.id";
constexpr const char* kBuiltIn = "https://portal.pelicorva.id/app/";

class AppUrlTest : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("PELICORVA_APP_URL"); }
};

TEST_F(AppUrlTest, WithoutTheVariableTheBuiltInAddressIsUsed) {
  unsetenv("PELICORVA_APP_URL");
  EXPECT_EQ(app_url(kPortalHost), kBuiltIn);
}

TEST_F(AppUrlTest, TheVariableCountsOnlyWhenItBeginsExactlyWithHttpOrHttpsAndIsUtf8) {
  struct Case {
    const char* value;
    const char* expected;  // nullptr: the value itself
  };
  for (auto [value, expected] : {
           Case{"https://h.test/app/", nullptr}, Case{"http://127.0.0.1:8080/web", nullptr},
           Case{"https://h.test/app/ ", nullptr},  // taken as it is, never trimmed
           Case{"https://bad host/", nullptr},     // not tested further
           Case{"https://h.test/ruang-\xC3\xB1/", nullptr}, Case{"HTTPS://h.test/app/", kBuiltIn},
           Case{" https://h.test/app/", kBuiltIn}, Case{"Http://h.test/app/", kBuiltIn},
           Case{"https:/h.test/app/", kBuiltIn}, Case{"ftp://h.test/app/", kBuiltIn}, Case{"", kBuiltIn},
           Case{"https://h.test/\xFF/", kBuiltIn},          // not UTF-8
           Case{"https://h.test/\xC0\xAF/", kBuiltIn},      // an overlong form
           Case{"https://h.test/\xED\xA0\x80/", kBuiltIn},  // a surrogate
       }) {
    setenv("PELICORVA_APP_URL", value, 1);
    EXPECT_EQ(app_url(kPortalHost), expected ? expected : value) << value;
  }
}

}  // namespace
}  // namespace pelicorva::shell
