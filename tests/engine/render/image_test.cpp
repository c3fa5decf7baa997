#include "engine/render/image.h"

#include "engine/render/image_start.h"
#include "engine/render/packed_image.h"

#include <gtest/gtest.h>

#include <array>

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
    const std::string packed = PackedImage::Encode(Varied());
    EXPECT_EQ(Image::Decode(packed).pixels, Varied().pixels);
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
            for (const std::string& bytes : {png, packed}) {
                const Image decoded =
                    Image::Decode(bytes, {.bottomRowFirst = bottomRowFirst, .premultiplied = premultiplied});
                EXPECT_EQ(decoded.width, kWidth);
                EXPECT_EQ(decoded.height, kHeight);
                EXPECT_EQ(decoded.pixels, expected.pixels) << (bytes == png ? "PNG" : "packed");
            }
        }
    }
}

// An opaque picture is left as it is when premultiplied, whatever its size: one alpha short of full anywhere,
// in a whole word of two pixels or in the odd pixel after the last one, and the colours are premultiplied.
TEST(ImageDecode, APackedPictureIsPremultipliedUnlessEveryPixelIsOpaque) {
    for (const int width : {kWidth, kWidth + 1}) {
        Image opaque = Image::Filled(width, kHeight, {});
        for (std::size_t index = 0; index < opaque.pixels.size(); ++index) {
            opaque.pixels[index] = index % Image::kChannels == 3 ? 255 : static_cast<std::uint8_t>(index * 7);
        }
        const std::size_t pixels = opaque.pixels.size() / Image::kChannels;
        for (const std::size_t translucent : {std::size_t{0}, pixels / 2, pixels - 1}) {
            Image picture = opaque;
            picture.pixels[(translucent * Image::kChannels) + 3] = 254;
            for (const Image& source : {opaque, picture}) {
                Image expected = source;
                expected.FlipVertically();
                expected.Premultiply();
                const Image decoded = Image::Decode(PackedImage::Encode(source),
                                                    {.bottomRowFirst = true, .premultiplied = true});
                EXPECT_EQ(decoded.pixels, expected.pixels) << width << " wide, pixel " << translucent;
            }
        }
    }
}

// Without alpha every pixel keeps its colour and comes back opaque.
TEST(ImageDecode, AnRgbPictureKeepsTheColoursAndDropsTheAlpha) {
    const Image decoded = Image::Decode(Varied().EncodePngRgb());
    Image expected = Varied();
    for (std::size_t alpha = 3; alpha < expected.pixels.size(); alpha += Image::kChannels) {
        expected.pixels[alpha] = 255;
    }
    EXPECT_EQ(std::pair(decoded.width, decoded.height), std::pair(kWidth, kHeight));
    EXPECT_EQ(decoded.pixels, expected.pixels);
}

// The size is known from the header alone, as a picture on disk is sized from the start of its file.
TEST(ImageDecode, APackedPicturesSizeIsReadFromItsStart) {
    const std::string packed = PackedImage::Encode(Varied());
    for (const std::optional<Image>& size :
         {SizeFromStart(packed.substr(0, 24)), std::optional(Image::DecodeSize(packed))}) {
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, kWidth);
        EXPECT_EQ(size->height, kHeight);
        EXPECT_TRUE(size->pixels.empty());
    }
    EXPECT_FALSE(SizeFromStart(packed.substr(0, 23)));
}

// The pixels must fill the size from the header exactly, neither short of it nor spilling past it, and a cut
// or a tail counts as damage, never as pixels. Damage that keeps the size (a pixel, width and height swapped)
// is for the bundle that holds the picture to find: its reader checks every file's bytes.
TEST(ImageDecode, APackedPictureWhosePixelsDoNotFillItsSizeIsRefused) {
    const std::string packed = PackedImage::Encode(Varied());
    constexpr std::size_t kWidthAt = 12;
    constexpr std::size_t kHeightAt = 16;
    const auto changed = [&packed](std::size_t at, char to) {
        std::string damaged = packed;
        damaged[at] = to;
        return damaged;
    };
    ASSERT_EQ(Image::Decode(changed(kHeightAt, kHeight)).pixels, Varied().pixels);
    const std::pair<const char*, std::string> cases[] = {
        {"narrower", changed(kWidthAt, kWidth - 1)},
        {"wider", changed(kWidthAt, kWidth + 1)},
        {"fewer rows than its pixels", changed(kHeightAt, kHeight - 1)},
        {"more rows than its pixels", changed(kHeightAt, kHeight + 1)},
        {"cut short", packed.substr(0, packed.size() - 3)},
        {"header only", packed.substr(0, 24)},
        {"more after it", packed + packed},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_THROW(Image::Decode(bytes, {.premultiplied = true}), Error) << what;
    }
}

// A picture packed in an earlier form, which had no version, or in another version is refused by its start,
// before any of its bytes are taken for a size or pixels.
TEST(ImageDecode, APackedPictureOfAnotherVersionIsRefused) {
    const std::string packed = PackedImage::Encode(Varied());
    std::string other = packed;
    other[8] = static_cast<char>(PackedImage::kVersion + 1);
    // The same picture as it was packed before it carried a version.
    const std::string unversioned = packed.substr(0, 8) + packed.substr(12);
    for (const std::string& bytes : {other, unversioned}) {
        EXPECT_THROW(SizeFromStart(bytes.substr(0, 24)), Error);
        EXPECT_THROW(Image::DecodeSize(bytes), Error);
        EXPECT_THROW(Image::Decode(bytes), Error);
    }
}

TEST(ImageDecode, APackedPictureTooLargeToDrawIsRefusedByItsSize) {
    Image image = Image::Filled(1, 1, {});
    std::string packed = PackedImage::Encode(image);
    packed[13] = 0x7F;  // a width of 32513
    EXPECT_THROW(SizeFromStart(packed), Error);
    EXPECT_THROW(Image::DecodeSize(packed), Error);
}

TEST(ImageDecode, PremultiplyingRoundsEachColourTimesAlphaToTheNearest) {
    Image image = Image::Filled(1, 1, {});
    image.pixels = {200, 255, 1, 128};
    image.Premultiply();
    EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{100, 128, 1, 128}));
    // Every colour at every alpha, each channel in its own place in the word.
    Image every = Image::Filled(256, 256, {});
    for (int colour = 0; colour < 256; ++colour) {
        for (int alpha = 0; alpha < 256; ++alpha) {
            std::uint8_t* pixel = &every.pixels[std::size_t{Image::kChannels} * ((colour * 256) + alpha)];
            pixel[0] = static_cast<std::uint8_t>(colour);
            pixel[1] = static_cast<std::uint8_t>(255 - colour);
            pixel[2] = static_cast<std::uint8_t>(colour ^ 0x5A);
            pixel[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    Image premultiplied = every;
    premultiplied.Premultiply();
    for (std::size_t start = 0; start < every.pixels.size(); start += Image::kChannels) {
        const int alpha = every.pixels[start + 3];
        for (int channel = 0; channel < 3; ++channel) {
            ASSERT_EQ(premultiplied.pixels[start + channel],
                      (every.pixels[start + channel] * alpha + 127) / 255)
                << "colour " << int{every.pixels[start + channel]} << ", alpha " << alpha;
        }
        ASSERT_EQ(premultiplied.pixels[start + 3], alpha);
    }
}

// Four pixels alike in being opaque or clear are taken together; a block not all alike, or a run that starts
// mid-block, is worked pixel by pixel. Either way, in place or into other room, each comes out as the
// rounding makes it.
TEST(ImageDecode, PremultiplyingRunsOfOpaqueOrClearPixelsRoundsAsAnyOther) {
    const std::vector<std::array<std::uint8_t, 4>> blocks = {
        {255, 255, 255, 255}, {0, 0, 0, 0}, {255, 255, 255, 254}, {1, 0, 0, 0}, {255, 0, 255, 0}};
    for (const int shift : {0, 2}) {
        std::vector<std::uint8_t> alphas(shift, 128);
        for (const auto& block : blocks) {
            alphas.insert(alphas.end(), block.begin(), block.end());
        }
        Image image = Image::Filled(static_cast<int>(alphas.size()), 1, {});
        std::vector<std::uint8_t> expected(image.pixels.size());
        for (std::size_t pixel = 0; pixel < alphas.size(); ++pixel) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                const auto colour = static_cast<std::uint8_t>((pixel * 53) + (channel * 91) + 7);
                image.pixels[(pixel * Image::kChannels) + channel] = colour;
                expected[(pixel * Image::kChannels) + channel] =
                    static_cast<std::uint8_t>(((colour * alphas[pixel]) + 127) / 255);
            }
            image.pixels[(pixel * Image::kChannels) + 3] = alphas[pixel];
            expected[(pixel * Image::kChannels) + 3] = alphas[pixel];
        }
        std::vector<std::uint8_t> copied(image.pixels.size());
        Image::Premultiply(image.pixels.data(), copied.data(), image.pixels.size());
        EXPECT_EQ(copied, expected) << "shifted by " << shift;
        image.Premultiply();
        EXPECT_EQ(image.pixels, expected) << "in place, shifted by " << shift;
    }
}

}  // namespace
}  // namespace wm
