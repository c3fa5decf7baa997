/*
 * Checks the helpers that turn values into text and back, plus arithmetic and angles at their
 * awkward points. Formatting goes through a table of results and expected texts; the rest are
 * direct checks. The usual rule is that bad input gives an empty result, a clamped value or an
 * Error, and not undefined behaviour.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

#include "engine/base/checked.h"
#include "engine/base/math.h"
#include "engine/base/text.h"

namespace wm {
namespace {

enum eWeather : int { eW_Unknown = -1, eW_Sun, eW_Rain = 200 };
enum class Side : std::uint8_t { Left, Right };

TEST(Format, FillsPlaceholders) {
    // Rounding goes by the shortest decimal: 2.675F is stored a little below 2.675 and still gives
    // 2.68. Halves round away from zero, and -0.01 loses its sign at one decimal. Widths count
    // characters, so the two-byte "é" gets three spaces. Placeholders that cannot be filled stay
    // as text, and text put in is not expanded again.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}-{0}-{1}", 1, "a"), "a-1-a"},
        {Format("{0:D2}:{1:D2} {2:D3}", 5, 59U, -7), "05:59 -007"},
        {Format("{0:F2} {1:F0} {2:F1} {3:F1}", 2.675F, 2.5, 3, -0.01F), "2.68 3 3.0 0.0"},
        {Format("{0:N0} {1:N0} {2:X2} {3:P0}", 1234567, -123, 10, 0.25F), "1,234,567 -123 0A 25%"},
        {Format("{0:00} {1:0.##} {2:0.0}", 7, 1.50F, 2), "07 1.5 2.0"},
        {Format("[{0,4}][{0,-4}]", "é"), "[   é][é   ]"},
        {Format("{{{0}}}", 0.1F), "{0.1}"},
        {Format("{0} {1}", true, std::uint64_t{18446744073709551615U}), "True 18446744073709551615"},
        {Format("{0} {1} {2} {3}", eW_Rain, eW_Unknown, Side::Right, eWeather(7)),
         "eW_Rain eW_Unknown Right 7"},
        {Format("{0} {1} {x} {0,99999999} %s {", "{0}"), "{0} {1} {x} {0,99999999} %s {"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Text, ParsesOnlyWholeValues) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    // The last of these is one above the largest int.
    for (const char* bad : {"", "12x", "1.5", "+-1", "2147483648"}) {
        EXPECT_FALSE(TryParse<int>(bad)) << bad;
    }
    EXPECT_THROW(Parse<std::uint32_t>("-1"), Error);
    EXPECT_EQ(ParseEnum<eWeather>("eW_Rain"), eW_Rain);
    EXPECT_FALSE(ParseEnum<Side>("Up"));
}

TEST(Text, CountsCharactersOfBrokenText) {
    // The final byte opens a three-byte character that never comes. It counts as one character by
    // itself.
    EXPECT_EQ(CharCount("a森\xE6"), 3);
    EXPECT_EQ(CharSubstring("a森林b", 1, 2), "森林");
    EXPECT_EQ(CharSubstring("ab", 5, 2), "");
}

TEST(Checked, NeverTraps) {
    EXPECT_THROW(Divide(1, 0), Error);
    // The quotient of this pair does not fit in an int, so the plain operator is undefined and
    // traps on some processors.
    EXPECT_THROW(Remainder(std::numeric_limits<int>::min(), -1), Error);
    EXPECT_EQ(Truncate(-1.9F), -1);
    // A plain cast is undefined for values out of range and for NaN. Here they clamp to the
    // nearest limit, and NaN gives 0.
    EXPECT_EQ(Truncate(1e20F), std::numeric_limits<int>::max());
    EXPECT_EQ(Truncate<std::uint32_t>(-1.0F), 0U);
    EXPECT_EQ(Truncate(std::nanf("")), 0);
}

TEST(Math, FollowsTheAngleConvention) {
    constexpr float kTolerance = 1e-3F;
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), kTolerance);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), kTolerance);
    // Angles come back from 0 to 360, so 250 and 340 are not returned as -110 and -20.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 340})), Vec3(20, 250, 340)), kTolerance);
    // Straight up and down are parallel to the up axis, where no sideways axis can be derived from
    // the two.
    for (const Vec3 direction : {Vec3(1, 2, -3), kUp, -kUp}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * kForward, Normalized(direction)), kTolerance);
    }
}

}  // namespace
}  // namespace wm
