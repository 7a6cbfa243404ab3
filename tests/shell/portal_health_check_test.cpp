// The web version's health check: the address it asks, and its answer for each kind of reply.
#include <gtest/gtest.h>

#include "main/portal_health_check.h"
#include "support/shell_http_server.h"

namespace pelicorva::shell {
namespace {

// Traced for ".../app/app/app//": the trailing slashes go first, leaving ".../app/app/app", then
// each trailing segment equal to `app` is dropped, leaving the bare host, and "/api/health" is
// appended; "myapp" and "app/x" keep their path because their last whole segment is not `app`.
TEST(HealthAddress, DropsTrailingSlashesThenEveryTrailingAppPiece) {
  struct Case {
    const char* app_url;
    const char* health;
  };
  for (auto [app_url, health] : {
           Case{"https://portal.pelicorva.id/app/", "https://portal.pelicorva.id/api/health"},
           Case{"https://portal.pelicorva.id/app", "https://portal.pelicorva.id/api/health"},
           Case{"https://portal.pelicorva.id", "https://portal.pelicorva.id/api/health"},
           Case{"https://portal.pelicorva.id/", "https://portal.pelicorva.id/api/health"},
           Case{"https://portal.pelicorva.id/app/app/app//", "https://portal.pelicorva.id/api/health"},
           Case{"https://h.test/portal/app/", "https://h.test/portal/api/health"},
           Case{"https://h.test/web/", "https://h.test/web/api/health"},
           Case{"https://h.test/myapp", "https://h.test/myapp/api/health"},
           Case{"https://h.test/app/x", "https://h.test/app/x/api/health"},
           Case{"http://127.0.0.1:8080/app/", "http://127.0.0.1:8080/api/health"},
       })
    EXPECT_EQ(health_address(app_url), health) << app_url;
}

TEST(PortalHealthCheck, OnlyASuccessStatusMeansReachable) {
  testing::ShellHttpServer server;
  struct Case {
    int status;
    bool reachable;
  };
  // Reachability is decided by the status alone, with 299 still inside the success range and 301
  // outside it.
  for (auto [status, reachable] : {Case{200, true}, Case{204, true}, Case{299, true}, Case{404, false},
                                   Case{500, false}, Case{301, false}, Case{401, false}}) {
    server.status = status;
    EXPECT_EQ(portal_health_check(server.base() + "/app/"), reachable) << status;
  }
  // The check is given base() + "/app/" and the request arrives at "/api/health", so the address
  // goes through the same rewrite as health_address.
  EXPECT_EQ(server.paths().back(), "/api/health");
}

TEST(PortalHealthCheck, FollowsRedirectsAndCountsTheFinalStatus) {
  testing::ShellHttpServer server;
  for (auto [status, reachable] : {std::pair{204, true}, std::pair{404, false}}) {
    server.status = status;
    EXPECT_EQ(portal_health_check(server.base() + "/old/app/"), reachable) << status;
  }
  // Each check asks "/old/api/health" and the server sends it on to "/api/health", giving two
  // requests per check; the status served there, not the redirect, decides the result.
  EXPECT_EQ(server.paths(),
            (std::vector<std::string>{"/old/api/health", "/api/health", "/old/api/health", "/api/health"}));
}

TEST(PortalHealthCheck, NoAnswerInTimeOrNoServerOrABadAddressMeansUnreachable) {
  testing::ShellHttpServer server;
  server.delay_ms = 1500;
  // The server answers after 1,500 ms but the check gives up at 300 ms, so a slow answer counts as
  // unreachable.
  EXPECT_FALSE(portal_health_check(server.base() + "/app/", std::chrono::milliseconds(300)));

  // A server is started only to read the port it bound from base(); it is destroyed at the closing
  // brace, and the test expects nothing to answer on that port afterwards.
  int free_port;
  {
    testing::ShellHttpServer closed;
    free_port = std::stoi(closed.base().substr(closed.base().rfind(':') + 1));
  }
  EXPECT_FALSE(portal_health_check("http://127.0.0.1:" + std::to_string(free_port) + "/app/"));
  // An empty host, a host with spaces, an ftp scheme and an empty string each yield false.
  for (const char* bad : {"https://", "https:// bad host/app/", "ftp://127.0.0.1/app/", ""})
    EXPECT_FALSE(portal_health_check(bad)) << bad;
}

}  // namespace
}  // namespace pelicorva::shell
