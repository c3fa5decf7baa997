/*
 * Checks how the text of a bundle list becomes a dictionary keyed by asset name. Each test parses
 * inline text, where a title line comes first, a line of column names second and tab-separated
 * rows after it. The tests cover the choice of columns and the rows that are left out.
 */
#include <gtest/gtest.h>

#include "assets/asset_bundle_base_info.h"
#include "engine/base/text.h"
#include "support/log_check.h"

namespace wm {
namespace {

TEST(BundleList, FindsColumnsByName) {
    // Columns stand in another order than in the next test, with stray blanks, a blank line and
    // Windows line ends, all of which the parser has to cope with. The flag chooses ABHash with
    // the hashed file name, or Hash with the plain one.
    const std::string text =
        "title\r\nVersion\t ABHash\tHash\tAssetName\tSize\r\n\r\n7\tzipped\tplain\tabc/abc \t12\r\n";
    const auto compressed = AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, text).At("abc/abc");
    EXPECT_EQ(compressed->FileName, "9001-5098/90015098-3CD2-4FB0-D696-3F7D28E17F72");
    EXPECT_EQ(compressed->FileSize, 12);
    EXPECT_EQ(compressed->Version, 7);
    EXPECT_EQ(compressed->ABHash, "zipped");
    const auto plain = AssetBundleBaseInfo::AnalysisAssetBundleInfo(false, text).At("abc/abc");
    EXPECT_EQ(plain->FileName, "abc/abc");
    EXPECT_EQ(plain->ABHash, "plain");
    EXPECT_TRUE(AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, "<html>").empty());
}

TEST(BundleList, LeavesOutFaultyAndUnsafeRows) {
    // A short row ends the list without a word, as any table does.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"first\t9\th\t1", "first last", 1},       {"big\t2147483648\th\t1", "first last", 1},
        {"odd\t1\th\tnew", "first last", 1},       {"../up\t1\th\t1", "first last", 1},
        {"ui/../../up\t1\th\t1", "first last", 1}, {"/etc/x\t1\th\t1", "first last", 1},
        {"ui\\x\t1\th\t1", "first last", 1},       {"short\t1\th", "first", 0},
    };
    for (const auto& [line, expected, errors] : cases) {
        SCOPED_TRACE(line);
        // The tried row stands between two good ones, so that "last" shows whether reading went
        // on. The size 2147483648 is one more than an int holds.
        const auto bundles = AssetBundleBaseInfo::AnalysisAssetBundleInfo(
            true, "\nAssetName\tSize\tABHash\tVersion\nfirst\t1\th\t1\n" + line + "\nlast\t1\th\t1\n");
        if (errors > 0) {
            EXPECT_EQ(test::ExpectError("undle list"), errors);
        }
        EXPECT_EQ(Join(bundles.Keys(), " "), expected);
        // A repeated name keeps its first row: the size stays 1 and does not become 9.
        EXPECT_EQ(bundles.At("first")->FileSize, 1);
    }
}

}  // namespace
}  // namespace wm
