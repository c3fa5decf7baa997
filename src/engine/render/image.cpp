#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/render/image_start.h"
#include "engine/render/packed_image.h"

namespace wm {
namespace {

constexpr std::string_view kPngStart = "\x89PNG";
constexpr std::string_view kPngEnd = "IEND";
constexpr std::string_view kJpegStart = "\xFF\xD8";

const stbi_uc* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// Reads the header only.
std::optional<Image> SizeOf(std::string_view bytes) {
    Image image;
    if (bytes.size() > INT_MAX || !stbi_info_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()),
                                                         &image.width, &image.height, nullptr)) {
        return std::nullopt;
    }
    if (image.width > Image::kLargestSide || image.height > Image::kLargestSide) {
        throw Error(Format("An image of {0} by {1} pixels is too large", image.width, image.height));
    }
    return image;
}

void CopyRow(const std::uint8_t* from, std::uint8_t* to, std::size_t bytes, bool premultiplied) {
    if (premultiplied) {
        Image::Premultiply(from, to, bytes);
    } else {
        std::copy_n(from, bytes, to);
    }
}

}  // namespace

Image Image::Filled(int width, int height, Color color) {
    Image image{width, height, std::vector<std::uint8_t>(std::size_t{kChannels} * width * height)};
    const Vec4 channels = color.ToVec4() * 255.0F;
    for (std::size_t index = 0; index < image.pixels.size(); ++index) {
        image.pixels[index] = Truncate<std::uint8_t>(channels[static_cast<int>(index % kChannels)] + 0.5F);
    }
    return image;
}

std::optional<Image> SizeFromStart(std::string_view start) {
    if (PackedImage::IsPacked(start)) {
        return PackedImage::SizeOf(start);
    }
    if (!start.starts_with(kPngStart) && !start.starts_with(kJpegStart)) {
        return std::nullopt;
    }
    return SizeOf(start);
}

Image Image::DecodeSize(std::string_view bytes) {
    if (PackedImage::IsPacked(bytes)) {
        if (std::optional<Image> image = PackedImage::SizeOf(bytes)) {
            return *std::move(image);
        }
        throw Error("The image is damaged");
    }
    const bool isWholePng = bytes.starts_with(kPngStart) && bytes.rfind(kPngEnd) != std::string_view::npos;
    std::optional<Image> image;
    if (isWholePng || bytes.starts_with(kJpegStart)) {
        image = SizeOf(bytes);
    }
    if (!image) {
        throw Error("Not a whole PNG or JPEG image");
    }
    return *image;
}

Image Image::Decode(std::string_view bytes) {
    return Decode(bytes, Layout{});
}

Image Image::Decode(std::string_view bytes, Layout layout) {
    if (PackedImage::IsPacked(bytes)) {
        return PackedImage::Decode(bytes, layout);
    }
    Image image = DecodeSize(bytes);
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()), &image.width, &image.height,
                              nullptr, kChannels),
        stbi_image_free);
    if (!decoded) {
        throw Error("The image is damaged");
    }
    const std::size_t rowSize = std::size_t{kChannels} * image.width;
    image.pixels.resize(rowSize * image.height);
    for (int row = 0; row < image.height; ++row) {
        const int target = layout.bottomRowFirst ? image.height - 1 - row : row;
        CopyRow(decoded.get() + (rowSize * row), image.pixels.data() + (rowSize * target), rowSize,
                layout.premultiplied);
    }
    return image;
}

namespace {

std::string EncodePngOf(int width, int height, int channels, const std::uint8_t* pixels) {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, width, height, channels, pixels, width * channels)) {
        throw Error("Cannot encode the image");
    }
    return bytes;
}

}  // namespace

std::string Image::EncodePng() const {
    return EncodePngOf(width, height, kChannels, pixels.data());
}

std::string Image::EncodePngRgb() const {
    constexpr int kRgb = 3;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * kRgb);
    for (std::size_t pixel = 0; pixel < rgb.size() / kRgb; ++pixel) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(pixel * kChannels), kRgb,
                    rgb.begin() + static_cast<std::ptrdiff_t>(pixel * kRgb));
    }
    return EncodePngOf(width, height, kRgb, rgb.data());
}

Color Image::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw Error(Format("The pixel {0}, {1} lies outside the image", x, y));
    }
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::FlipVertically() {
    const std::ptrdiff_t rowSize = std::ptrdiff_t{kChannels} * width;
    for (int row = 0; row < height / 2; ++row) {
        const auto upper = pixels.begin() + row * rowSize;
        std::swap_ranges(upper, upper + rowSize, pixels.begin() + (height - 1 - row) * rowSize);
    }
}

void Image::Arrange(Layout layout) {
    if (!layout.bottomRowFirst) {
        if (layout.premultiplied) {
            Premultiply();
        }
        return;
    }
    if (!layout.premultiplied) {
        FlipVertically();
        return;
    }
    const std::size_t rowSize = std::size_t{kChannels} * width;
    std::vector<std::uint8_t> upper(rowSize);
    for (int row = 0; row < height / 2; ++row) {
        std::uint8_t* top = pixels.data() + (rowSize * row);
        std::uint8_t* bottom = pixels.data() + (rowSize * (height - 1 - row));
        Premultiply(top, upper.data(), rowSize);
        Premultiply(bottom, top, rowSize);
        std::copy_n(upper.data(), rowSize, bottom);
    }
    if (height % 2 == 1) {
        std::uint8_t* middle = pixels.data() + (rowSize * (height / 2));
        Premultiply(middle, middle, rowSize);
    }
}

void Image::Premultiply() {
    Premultiply(pixels.data(), pixels.data(), pixels.size());
}

// Red and blue are worked on together in one word, and green beside them, each product rounded to the nearest
// as (c * a + 127) / 255 would round it. A block is copied out and back, so that the compiler takes several
// pixels at a time also when the pixels are premultiplied in place.
void Image::Premultiply(const std::uint8_t* from, std::uint8_t* to, std::size_t bytes) {
    static_assert(std::endian::native == std::endian::little, "A pixel's red is its word's lowest byte");
    constexpr std::uint32_t kRedBlue = 0x00FF00FFU;
    constexpr std::uint32_t kAlpha = 0xFF000000U;
    constexpr std::size_t kBlock = 16;
    const std::size_t count = bytes / kChannels;
    for (std::size_t first = 0; first < count; first += kBlock) {
        const std::size_t size = std::min(kBlock, count - first) * kChannels;
        std::array<std::uint32_t, kBlock> block{};
        std::memcpy(block.data(), from + (first * kChannels), size);
        for (std::uint32_t& pixel : block) {
            const std::uint32_t alpha = pixel >> 24;
            std::uint32_t redBlue = ((pixel & kRedBlue) * alpha) + 0x00800080U;
            redBlue = ((redBlue + ((redBlue >> 8) & kRedBlue)) >> 8) & kRedBlue;
            std::uint32_t green = (((pixel >> 8) & 0xFFU) * alpha) + 0x80U;
            green = ((green + (green >> 8)) >> 8) & 0xFFU;
            pixel = redBlue | (green << 8) | (pixel & kAlpha);
        }
        std::memcpy(to + (first * kChannels), block.data(), size);
    }
}

}  // namespace wm
