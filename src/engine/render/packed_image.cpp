#include "engine/render/packed_image.h"

#include <zstd.h>
#include <zstd_errors.h>

#include <algorithm>
#include <optional>

#include "engine/base/format.h"
#include "engine/render/pixel_buffers.h"

namespace wm::PackedImage {
namespace {

// Binary from its first byte, and unlike any PNG or JPEG start.
constexpr std::string_view kStart{"\x89WMP\r\n\x1A\n", 8};
// The start, the version of the form, the width, the height, the flags and the compressed pixels. A picture
// of another version, or of none, is refused: its bytes may mean anything. It carries no checksum of its own:
// every picture comes out of a bundle, whose reader checks each file's CRC-32 as it reads it, and a second
// one here took the unpacking worker as long as the inflating.
constexpr std::size_t kVersionAt = kStart.size();
constexpr std::size_t kWidthAt = kVersionAt + 4;
constexpr std::size_t kHeightAt = kWidthAt + 4;
constexpr std::size_t kFlagsAt = kHeightAt + 4;
constexpr std::size_t kHeaderSize = kFlagsAt + 4;
// Every alpha is full: premultiplying would leave the pixels as they are, so nothing looks at them again.
constexpr std::uint32_t kOpaque = 1;
// Against 19, the highest, this packs an atlas page 25 times sooner into a tenth more room, and unpacks
// a fifth faster.
constexpr int kCompression = 9;

void PutNumber(std::string& bytes, std::uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>((number >> shift) & 0xFFU));
    }
}

std::uint32_t NumberAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (int index = 3; index >= 0; --index) {
        number = (number << 8) | static_cast<std::uint8_t>(bytes[at + index]);
    }
    return number;
}

// The pixels are one frame, which a worker unpacks in one call straight into the picture: a stream through a
// window of its own would have the picture's every page touched twice, and fresh pages cost more than
// unpacking them.
std::string Compressed(const std::vector<std::uint8_t>& pixels) {
    std::string compressed(ZSTD_compressBound(pixels.size()), '\0');
    const std::size_t size =
        ZSTD_compress(compressed.data(), compressed.size(), pixels.data(), pixels.size(), kCompression);
    if (ZSTD_isError(size)) {
        throw Error(Format("Cannot pack the image: {0}", ZSTD_getErrorName(size)));
    }
    compressed.resize(size);
    return compressed;
}

// Whether every alpha is full: premultiplying leaves such a picture as it is (a full-screen backdrop).
bool IsOpaque(const std::vector<std::uint8_t>& pixels) {
    for (std::size_t alpha = Image::kChannels - 1; alpha < pixels.size(); alpha += Image::kChannels) {
        if (pixels[alpha] != 0xFF) {
            return false;
        }
    }
    return true;
}

// Turned over and premultiplied, as asked, in place and in one pass: unpacked into room of its own, a fresh
// band's pages were touched twice, which cost the workers more than the copy saved.
void Arrange(Image& image, bool flip, bool premultiply) {
    const std::size_t rowSize = std::size_t{Image::kChannels} * image.width;
    if (!flip) {
        if (premultiply) {
            image.Premultiply();
        }
        return;
    }
    if (!premultiply) {
        image.FlipVertically();
        return;
    }
    std::vector<std::uint8_t> upper(rowSize);
    for (int row = 0; row < image.height / 2; ++row) {
        std::uint8_t* top = image.pixels.data() + (rowSize * row);
        std::uint8_t* bottom = image.pixels.data() + (rowSize * (image.height - 1 - row));
        Image::Premultiply(top, upper.data(), rowSize);
        Image::Premultiply(bottom, top, rowSize);
        std::copy_n(upper.data(), rowSize, bottom);
    }
    if (image.height % 2 == 1) {
        std::uint8_t* middle = image.pixels.data() + (rowSize * (image.height / 2));
        Image::Premultiply(middle, middle, rowSize);
    }
}

// The rows bottom first, as the driver takes them: a picture unpacked for the driver, as every picture
// drawn is, then needs no pass to turn it.
std::vector<std::uint8_t> BottomRowFirst(const Image& image) {
    const std::size_t rowSize = std::size_t{Image::kChannels} * image.width;
    std::vector<std::uint8_t> rows;
    rows.reserve(image.pixels.size());
    for (int row = image.height - 1; row >= 0; --row) {
        const auto first = image.pixels.begin() + static_cast<std::ptrdiff_t>(rowSize * row);
        rows.insert(rows.end(), first, first + static_cast<std::ptrdiff_t>(rowSize));
    }
    return rows;
}

struct Header {
    Image size;
    bool isOpaque = false;
};

std::optional<Header> HeaderOf(std::string_view bytes) {
    if (!IsPacked(bytes) || bytes.size() < kHeaderSize) {
        return std::nullopt;
    }
    if (const std::uint32_t version = NumberAt(bytes, kVersionAt); version != kVersion) {
        throw Error(Format("The packed image is of version {0}, and this client reads version {1}", version,
                           kVersion));
    }
    const std::uint32_t width = NumberAt(bytes, kWidthAt);
    const std::uint32_t height = NumberAt(bytes, kHeightAt);
    if (width > Image::kLargestSide || height > Image::kLargestSide) {
        throw Error(Format("An image of {0} by {1} pixels is too large", width, height));
    }
    if (width == 0 || height == 0) {
        throw Error("The image is damaged");
    }
    return Header{.size = {static_cast<int>(width), static_cast<int>(height), {}},
                  .isOpaque = (NumberAt(bytes, kFlagsAt) & kOpaque) != 0};
}

}  // namespace

bool IsPacked(std::string_view bytes) {
    return bytes.starts_with(kStart);
}

std::string Encode(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t{Image::kChannels} * image.width * image.height) {
        throw Error(Format("Cannot pack an image of {0} by {1} pixels", image.width, image.height));
    }
    std::string bytes(kStart);
    PutNumber(bytes, kVersion);
    PutNumber(bytes, static_cast<std::uint32_t>(image.width));
    PutNumber(bytes, static_cast<std::uint32_t>(image.height));
    PutNumber(bytes, IsOpaque(image.pixels) ? kOpaque : 0);
    return bytes + Compressed(BottomRowFirst(image));
}

std::optional<Image> SizeOf(std::string_view bytes) {
    std::optional<Header> header = HeaderOf(bytes);
    if (!header) {
        return std::nullopt;
    }
    return std::move(header->size);
}

// Unpacked whole, then put in the layout asked for in one pass, or in none.
Image Decode(std::string_view bytes, Image::Layout layout) {
    std::optional<Header> header = HeaderOf(bytes);
    if (!header) {
        throw Error("The image is damaged");
    }
    Image image = std::move(header->size);
    const std::string_view compressed = bytes.substr(kHeaderSize);
    const std::size_t pixelBytes = std::size_t{Image::kChannels} * image.width * image.height;
    image.pixels = PixelBuffers::Room(pixelBytes);
    image.pixels.resize(pixelBytes);
    const std::size_t size =
        ZSTD_decompress(image.pixels.data(), image.pixels.size(), compressed.data(), compressed.size());
    if (ZSTD_isError(size) && ZSTD_getErrorCode(size) == ZSTD_error_dstSize_tooSmall) {
        throw Error("The image is damaged: it holds more pixels than its size");
    }
    if (ZSTD_isError(size) || size != image.pixels.size()) {
        throw Error("The image is damaged");
    }
    Arrange(image, !layout.bottomRowFirst, layout.premultiplied && !header->isOpaque);
    return image;
}

}  // namespace wm::PackedImage
