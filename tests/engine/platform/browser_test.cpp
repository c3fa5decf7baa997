/*
 * Checks which addresses reach the opener, replaced here by a recorder so that no browser starts.
 */
#include "engine/platform/browser.h"

#include <gmock/gmock.h>

#include "support/log_check.h"

namespace wm {
namespace {

TEST(Browser, OpensWebAddressesOnly) {
    std::vector<std::string> opened;
    Browser::SetOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* url :
         {"file:///etc/passwd", "--help", "/bin/sh", "", "https://a.test/\nb", " http://a.test"}) {
        EXPECT_FALSE(Browser::OpenUrl(url)) << url;
    }
    EXPECT_EQ(test::ExpectError("not a web address"), 6);
    // The scheme matches in any case, and the space is escaped, so the opener receives one
    // unbroken word.
    EXPECT_TRUE(Browser::OpenUrl("HTTPS://a.test/x --y"));
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.test/x%20--y"));
}

}  // namespace
}  // namespace wm
