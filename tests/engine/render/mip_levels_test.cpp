#include "engine/render/mip_levels.h"

#include <gtest/gtest.h>

namespace wm {
namespace {

// Red grows across and down; green is a checker, whose two by two sums of two show the rounding.
Image Ramp(int width, int height) {
    Image image = Image::Filled(width, height, {0, 0, 0, 1});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &image.pixels[std::size_t{Image::kChannels} * (y * width + x)];
            pixel[0] = static_cast<std::uint8_t>((10 * x) + (40 * y));
            pixel[1] = static_cast<std::uint8_t>((x + y) % 2);
        }
    }
    return image;
}

int Channel(const Image& image, int x, int y, int channel) {
    return image.pixels[(std::size_t{Image::kChannels} * (y * image.width + x)) + channel];
}

TEST(MipLevels, EachLevelIsTheRoundedMeanOfTheTwoByTwoBeneathItAndOddEdgesAreLeftOut) {
    const std::vector<Image> levels = MipLevels(Ramp(5, 3), 8);
    ASSERT_EQ(levels.size(), 3U);
    EXPECT_EQ(levels[0].pixels, Ramp(5, 3).pixels);
    ASSERT_EQ(levels[1].width, 2);
    ASSERT_EQ(levels[1].height, 1);
    EXPECT_EQ(Channel(levels[1], 0, 0, 0), 25);
    EXPECT_EQ(Channel(levels[1], 1, 0, 0), 45);
    EXPECT_EQ(Channel(levels[1], 0, 0, 1), 1);
    EXPECT_EQ(Channel(levels[1], 1, 0, 3), 255);
    ASSERT_EQ(levels[2].width, 1);
    ASSERT_EQ(levels[2].height, 1);
    // The single row is counted twice.
    EXPECT_EQ(Channel(levels[2], 0, 0, 0), 35);
}

// Channels near full and near empty side by side, so that a sum spilling into its neighbour shows. Wide
// enough for the pixels taken several at a time and one left over.
TEST(MipLevels, EveryChannelIsAveragedOnItsOwn) {
    Image image = Image::Filled(11, 5, {});
    for (std::size_t index = 0; index < image.pixels.size(); ++index) {
        image.pixels[index] =
            static_cast<std::uint8_t>(index % 3 == 0 ? 255 - (index % 7) : (index * 37) % 256);
    }
    const Image half = MipLevels(image, 1).at(1);
    ASSERT_EQ(half.width, 5);
    ASSERT_EQ(half.height, 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < Image::kChannels; ++channel) {
                const int sum = Channel(image, 2 * x, 2 * y, channel) +
                                Channel(image, (2 * x) + 1, 2 * y, channel) +
                                Channel(image, 2 * x, (2 * y) + 1, channel) +
                                Channel(image, (2 * x) + 1, (2 * y) + 1, channel);
                EXPECT_EQ(Channel(half, x, y, channel), (sum + 2) / 4) << x << ", " << y << ", " << channel;
            }
        }
    }
}

TEST(MipLevels, AOnePixelWideColumnHalvesDownwardsOnly) {
    const std::vector<Image> levels = MipLevels(Ramp(1, 4), 8);
    ASSERT_EQ(levels.size(), 3U);
    ASSERT_EQ(levels[1].width, 1);
    ASSERT_EQ(levels[1].height, 2);
    EXPECT_EQ(Channel(levels[1], 0, 0, 0), 20);
    EXPECT_EQ(Channel(levels[1], 0, 1, 0), 100);
    EXPECT_EQ(Channel(levels[2], 0, 0, 0), 60);
}

TEST(MipLevels, StopAtTheCountAskedForOrAtOnePixel) {
    EXPECT_EQ(MipLevels(Ramp(8, 8), 0).size(), 1U);
    EXPECT_EQ(MipLevels(Ramp(8, 8), 2).size(), 3U);
    EXPECT_EQ(MipLevels(Ramp(1, 1), 4).size(), 1U);
}

// The rows of `image` from `first` on, `count` of them.
Image Rows(const Image& image, int first, int count) {
    const std::size_t rowSize = std::size_t{Image::kChannels} * image.width;
    const auto begin = image.pixels.begin() + static_cast<std::ptrdiff_t>(rowSize * first);
    return {image.width, count, {begin, begin + static_cast<std::ptrdiff_t>(rowSize * count)}};
}

// Bands that are said to halve on their own give, level by level and one on the other, the whole picture's
// levels; the others are told apart.
TEST(MipLevels, BandsHalveOnTheirOwnOnlyWhenEveryBandButTheTopOneHalvesEvenly) {
    struct Case {
        int width;
        std::vector<int> bottomFirst;
        int count;
        bool halves;
    };
    const std::vector<Case> cases{
        {5, {8, 8, 7}, 2, true}, {6, {4, 5}, 2, true},  {3, {4, 3}, 2, false}, {7, {6, 8}, 2, false},
        {4, {8, 8}, 8, false},   {4, {16, 5}, 2, true}, {1, {8, 4}, 2, true},  {9, {12}, 2, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(test.bottomFirst));
        EXPECT_EQ(HalvesInBands(test.width, test.bottomFirst, test.count), test.halves);
        if (!test.halves) {
            continue;
        }
        int height = 0;
        for (const int band : test.bottomFirst) {
            height += band;
        }
        const Image whole = Ramp(test.width, height);
        const std::vector<Image> expected = MipLevels(whole, test.count);
        std::vector<std::vector<Image>> bands;
        int first = 0;
        for (const int band : test.bottomFirst) {
            bands.push_back(MipLevels(Rows(whole, first, band), test.count));
            first += band;
        }
        for (std::size_t level = 0; level < expected.size(); ++level) {
            std::vector<std::uint8_t> stacked;
            for (const std::vector<Image>& band : bands) {
                ASSERT_EQ(band.size(), expected.size());
                stacked.insert(stacked.end(), band[level].pixels.begin(), band[level].pixels.end());
            }
            EXPECT_EQ(stacked, expected[level].pixels) << "level " << level;
        }
    }
}

}  // namespace
}  // namespace wm
