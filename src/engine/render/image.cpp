/*
 * Turns PNG, JPEG and packed bytes into RGBA pixels, writes pixels out as PNG, and flips or
 * premultiplies them in place. Decoding first asks PackedImage whether the bytes are its own;
 * other bytes go to stb_image once DecodeSize has accepted their header and size. FromRows then
 * copies the decoded rows into the order and form that the layout asks for. Premultiplying takes
 * groups of four pixels with SSE2 where that is compiled in and leaves the remainder to
 * PremultiplyWords; both round alike, so the result does not depend on which one ran.
 */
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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/render/image_start.h"
#include "engine/render/packed_image.h"

namespace wm {
namespace {

// These marks are only a first sieve: stb_image still has to make sense of the header behind them.
constexpr std::string_view kPngStart = "\x89PNG";
constexpr std::string_view kPngEnd = "IEND";
constexpr std::string_view kJpegStart = "\xFF\xD8";

// Nothing is copied, so the view's bytes must outlive the stb_image call that reads them.
const stbi_uc* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// Reads the header only.
std::optional<Image> SizeOf(std::string_view bytes) {
    Image image;
    // stb_image takes the length as an int, so the size is checked before the cast can cut it
    // short.
    if (bytes.size() > INT_MAX || !stbi_info_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()),
                                                         &image.width, &image.height, nullptr)) {
        return std::nullopt;
    }
    // Too large is an error of its own, while an unreadable header is an empty result that the
    // caller may handle. At the limit, 8192 by 8192 pixels take 8192 * 8192 * 4 bytes, or 256 MiB.
    if (image.width > Image::kLargestSide || image.height > Image::kLargestSide) {
        throw Error(Format("An image of {0} by {1} pixels is too large", image.width, image.height));
    }
    return image;
}

}  // namespace

Image Image::Filled(int width, int height, Color color) {
    // The product starts with a std::size_t, so that it is not worked out in int.
    Image image{width, height, std::vector<std::uint8_t>(std::size_t{kChannels} * width * height)};
    const Vec4 channels = color.ToVec4() * 255.0F;
    for (std::size_t index = 0; index < image.pixels.size(); ++index) {
        // Adding a half before cutting to a byte rounds to the nearest: a channel of 0.5 gives
        // 127.5, then 128. The index modulo four picks the channel.
        image.pixels[index] = Truncate<std::uint8_t>(channels[static_cast<int>(index % kChannels)] + 0.5F);
    }
    return image;
}

// Unlike DecodeSize, this does not look for the end of a PNG, since only the start of the file is
// at hand.
std::optional<Image> SizeFromStart(std::string_view start) {
    if (PackedImage::IsPacked(start)) {
        return PackedImage::SizeOf(start);
    }
    if (!start.starts_with(kPngStart) && !start.starts_with(kJpegStart)) {
        return std::nullopt;
    }
    return SizeOf(start);
}

// Decode relies on this check before it lets stb_image loose on the pixels: a PNG without its end
// mark, a header that cannot be read and a side over the limit all throw here.
Image Image::DecodeSize(std::string_view bytes) {
    if (PackedImage::IsPacked(bytes)) {
        if (std::optional<Image> image = PackedImage::SizeOf(bytes)) {
            return *std::move(image);
        }
        throw Error("The image is damaged");
    }
    // The end mark is sought from the back, where a whole PNG has it, so the search is short for a
    // good file.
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
    // This comes first so that an oversized picture is refused before its pixels are decoded. It
    // also proves that the length fits the int below.
    Image image = DecodeSize(bytes);
    // The pointer frees stb_image's memory also when FromRows throws. Asking for kChannels makes
    // stb_image widen each pixel to four bytes, with an opaque alpha where the file has none.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()), &image.width, &image.height,
                              nullptr, kChannels),
        stbi_image_free);
    if (!decoded) {
        throw Error("The image is damaged");
    }
    return FromRows(image.width, image.height, decoded.get(), layout);
}

// Appended row by row in the order the layout wants, so that no pass fills the pixels before they are
// written.
Image Image::FromRows(int width, int height, const std::uint8_t* rows, Layout layout) {
    Image image{width, height, {}};
    const std::size_t rowSize = std::size_t{kChannels} * width;
    image.pixels.reserve(rowSize * height);
    // One row of scratch space, reused for each row; it stays empty when the alpha is left
    // straight.
    std::vector<std::uint8_t> premultiplied(layout.premultiplied ? rowSize : 0);
    for (int row = 0; row < height; ++row) {
        // With three rows and the bottom one first, rows 2, 1 and 0 of the source are read in
        // turn.
        const std::uint8_t* from = rows + (rowSize * (layout.bottomRowFirst ? height - 1 - row : row));
        if (layout.premultiplied) {
            Premultiply(from, premultiplied.data(), rowSize);
            from = premultiplied.data();
        }
        image.pixels.insert(image.pixels.end(), from, from + rowSize);
    }
    return image;
}

namespace {

std::string EncodePngOf(int width, int height, int channels, const std::uint8_t* pixels) {
    std::string bytes;
    // stb_image_write hands over the encoded bytes through this callback, with the string as its
    // context, so each piece is added to the end.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // The stride is width * channels, so the rows must follow one another without padding.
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
        // Pixel 2 is read from byte 8 and written at byte 6. The colour is not multiplied by the
        // dropped alpha, so a clear pixel shows whatever colour it holds.
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(pixel * kChannels), kRgb,
                    rgb.begin() + static_cast<std::ptrdiff_t>(pixel * kRgb));
    }
    return EncodePngOf(width, height, kRgb, rgb.data());
}

Color Image::At(int x, int y) const {
    // Negative values must be refused before the cast below, which would turn them into huge
    // offsets.
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw Error(Format("The pixel {0}, {1} lies outside the image", x, y));
    }
    // In an image 10 pixels wide, pixel 3, 2 is number 23 and starts at byte 92.
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::FlipVertically() {
    const std::ptrdiff_t rowSize = std::ptrdiff_t{kChannels} * width;
    // Only half the rows are walked, or each pair would be swapped back. Of five rows, 0 and 4
    // then 1 and 3 change places, and the middle one stays.
    for (int row = 0; row < height / 2; ++row) {
        const auto upper = pixels.begin() + row * rowSize;
        std::swap_ranges(upper, upper + rowSize, pixels.begin() + (height - 1 - row) * rowSize);
    }
}

void Image::Premultiply() {
    Premultiply(pixels.data(), pixels.data(), pixels.size());
}

namespace {

// Red and blue are worked on together in one word, and green beside them, each product rounded to the nearest
// as (c * a + 127) / 255 would round it. A block is copied out and back, so that the compiler takes several
// pixels at a time also when the pixels are premultiplied in place.
void PremultiplyWords(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    static_assert(std::endian::native == std::endian::little, "A pixel's red is its word's lowest byte");
    constexpr std::uint32_t kRedBlue = 0x00FF00FFU;
    constexpr std::uint32_t kAlpha = 0xFF000000U;
    constexpr std::size_t kBlock = 16;
    for (std::size_t first = 0; first < count; first += kBlock) {
        // The last block may be short. Its unused words stay zero and are worked on too, but only
        // the bytes in `size` are read and written.
        const std::size_t size = std::min(kBlock, count - first) * Image::kChannels;
        std::array<std::uint32_t, kBlock> block{};
        std::memcpy(block.data(), from + (first * Image::kChannels), size);
        for (std::uint32_t& pixel : block) {
            const std::uint32_t alpha = pixel >> 24;
            // Red and blue sit sixteen bits apart, and a product plus 128 is at most 65153, so red
            // never carries into blue. For a channel of 200 and an alpha of 128 the sum is 25728;
            // adding its own high byte, 100, and shifting gives 100.
            std::uint32_t redBlue = ((pixel & kRedBlue) * alpha) + 0x00800080U;
            redBlue = ((redBlue + ((redBlue >> 8) & kRedBlue)) >> 8) & kRedBlue;
            std::uint32_t green = (((pixel >> 8) & 0xFFU) * alpha) + 0x80U;
            green = ((green + (green >> 8)) >> 8) & 0xFFU;
            pixel = redBlue | (green << 8) | (pixel & kAlpha);
        }
        std::memcpy(to + (first * Image::kChannels), block.data(), size);
    }
}

#if defined(__SSE2__)
// The same rounding over eight channels at a time, each in sixteen bits, where c * a + 128 still fits. The
// alpha is multiplied by 255, which rounds back to itself. Four pixels all opaque or all clear, as most of an
// atlas page is, come out as they are or cleared, which is what the rounding makes of them. Returns the
// pixels done.
std::size_t PremultiplyVectors(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    constexpr std::size_t kPixels = sizeof(__m128i) / Image::kChannels;
    constexpr int kAllLanes = 0xFFFF;
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i opaque = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i timesByte = _mm_set1_epi16(257);
    const auto times = [&](__m128i channels) {
        // Both shuffles repeat the fourth lane of their half, which is the alpha of one pixel,
        // over all four lanes.
        __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, 0xFF), 0xFF);
        alpha = _mm_or_si128(_mm_and_si128(alpha, colours), opaque);
        // (t + (t >> 8)) >> 8 is (t * 257) >> 16 for every t up to 255 * 255 + 128.
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(channels, alpha), half), timesByte);
    };
    // Ten pixels give eight here; the caller does the other two.
    const std::size_t whole = count / kPixels * kPixels;
    for (std::size_t pixel = 0; pixel < whole; pixel += kPixels) {
        const std::size_t at = pixel * Image::kChannels;
        // The load needs no alignment, and the four pixels are read before the store, so `from`
        // and `to` may be the same.
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
        const __m128i alphas = _mm_and_si128(pixels, alphaBytes);
        __m128i result = pixels;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == kAllLanes) {
            result = zero;
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaBytes)) != kAllLanes) {
            // The bytes are widened to sixteen bits, two pixels in each half. The results are at
            // most 255, so packing them again clips nothing.
            result = _mm_packus_epi16(times(_mm_unpacklo_epi8(pixels, zero)),
                                      times(_mm_unpackhi_epi8(pixels, zero)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), result);
    }
    return whole;
}
#endif

}  // namespace

void Image::Premultiply(const std::uint8_t* from, std::uint8_t* to, std::size_t bytes) {
    // Bytes beyond the last whole pixel are left alone.
    const std::size_t count = bytes / kChannels;
    std::size_t done = 0;
#if defined(__SSE2__)
    done = PremultiplyVectors(from, to, count);
#endif
    PremultiplyWords(from + (done * kChannels), to + (done * kChannels), count - done);
}

}  // namespace wm
