/*
 * Feeds ParseField texts for vectors of two, three and four numbers and checks either the value
 * stored or the Error thrown. A table drives the Vec3 cases; the second test covers how many
 * numbers the other sizes take.
 */
#include <gtest/gtest.h>

#include "engine/scene/fields.h"

namespace wm {
namespace {

// A vector's text: the numbers between any white space; those left out are zero.
TEST(VectorFields, ReadTheirNumbersOrSayWhatIsWrong) {
    struct Case {
        std::string_view text;
        Vec3 expected;
        std::string_view error;
    };
    const Case cases[] = {
        {"1 2", {1, 2, 0}, ""},
        {" 1\t-2.5\r\n3  ", {1, -2.5F, 3}, ""},
        {"7", {}, "\"7\" is not a vector of 3 numbers"},
        {"", {}, "\"\" is not a vector of 3 numbers"},
        {"1 2 3 4", {}, "\"1 2 3 4\" is not a vector of 3 numbers"},
        {"1 2 3 4 5", {}, "\"1 2 3 4 5\" is not a vector of 3 numbers"},
        {"1 two", {}, "two"},
    };
    for (const Case& one : cases) {
        // Nines go in first, so the number left out of "1 2" has to be overwritten with zero for
        // the comparison to hold.
        Vec3 value{9, 9, 9};
        try {
            ParseField(one.text, {}, value);
            EXPECT_TRUE(one.error.empty()) << one.text;
            EXPECT_EQ(value, one.expected) << one.text;
        } catch (const Error& error) {
            EXPECT_NE(std::string_view(error.what()).find(one.error), std::string_view::npos)
                << one.text << ": " << error.what();
            // A search for an empty string succeeds at once, so the check above passes when a good
            // text throws; this one fails it.
            EXPECT_FALSE(one.error.empty()) << one.text << ": " << error.what();
        }
    }
}

TEST(VectorFields, TakeTheirOwnCount) {
    Vec2 flat;
    ParseField("3 4", {}, flat);
    EXPECT_EQ(flat, Vec2(3, 4));
    EXPECT_THROW(ParseField("3 4 5", {}, flat), Error);

    Vec4 four;
    ParseField("1 2 3 4", {}, four);
    EXPECT_EQ(four, Vec4(1, 2, 3, 4));
    EXPECT_THROW(ParseField("1 2 3", {}, four), Error);
}

}  // namespace
}  // namespace wm
