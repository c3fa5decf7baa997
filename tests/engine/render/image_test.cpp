#include "engine/render/image.h"

#include <gtest/gtest.h>

namespace wm {
namespace {

constexpr int kWidth = 7;
constexpr int kHeight = 5;

// Every channel differs across and down, and alpha runs from clear to opaque, so that a row out of place or
// a colour rounded otherwise shows.
Image Varied() {
    Image image = Image::Filled(kWidth, kHeight, {});
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = &image.pixels[std::size_t{Image::kChannels} * (y * kWidth + x)];
            pixel[0] = static_cast<std::uint8_t>(255 - (30 * x));
            pixel[1] = static_cast<std::uint8_t>(50 * y);
            pixel[2] = static_cast<std::uint8_t>((37 * x) + (11 * y));
            pixel[3] = static_cast<std::uint8_t>((40 * x) + (7 * y));
        }
    }
    return image;
}

TEST(ImageDecode, PixelsComeOutOfTheDecoderInTheLayoutAskedFor) {
    const std::string png = Varied().EncodePng();
    for (const bool bottomRowFirst : {false, true}) {
        for (const bool premultiplied : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "bottom row first " << bottomRowFirst << ", premultiplied " << premultiplied);
            Image expected = Image::Decode(png);
            if (bottomRowFirst) {
                expected.FlipVertically();
            }
            if (premultiplied) {
                expected.Premultiply();
            }
            const Image decoded =
                Image::Decode(png, {.bottomRowFirst = bottomRowFirst, .premultiplied = premultiplied});
            EXPECT_EQ(decoded.width, kWidth);
            EXPECT_EQ(decoded.height, kHeight);
            EXPECT_EQ(decoded.pixels, expected.pixels);
        }
    }
}

TEST(ImageDecode, PremultiplyingRoundsEachColourTimesAlphaToTheNearest) {
    Image image = Image::Filled(1, 1, {});
    image.pixels = {200, 255, 1, 128};
    image.Premultiply();
    EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{100, 128, 1, 128}));
}

}  // namespace
}  // namespace wm
