#include "engine/render/mip_levels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wm {
namespace {

std::uint32_t WordAt(const std::uint8_t* pixel) {
    std::uint32_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

// Pixels `first` on of a halved row, each the mean of the two by two beneath it. Alternate channels are
// summed side by side in one word, each in sixteen bits.
void HalveWords(const std::uint8_t* upper, const std::uint8_t* lower, std::size_t across, int first,
                int width, std::uint8_t* to) {
    constexpr std::uint32_t kLanes = 0x00FF00FFU;
    constexpr std::uint32_t kHalfUp = 0x00020002U;
    for (int x = first; x < width; ++x) {
        const std::size_t left = std::size_t{Image::kChannels} * 2 * x;
        const std::uint32_t corners[] = {WordAt(upper + left), WordAt(upper + left + across),
                                         WordAt(lower + left), WordAt(lower + left + across)};
        std::uint32_t even = kHalfUp;
        std::uint32_t odd = kHalfUp;
        for (const std::uint32_t corner : corners) {
            even += corner & kLanes;
            odd += (corner >> 8) & kLanes;
        }
        const std::uint32_t mean = ((even >> 2) & kLanes) | (((odd >> 2) & kLanes) << 8);
        std::memcpy(to + (std::size_t{Image::kChannels} * x), &mean, sizeof mean);
    }
}

#if defined(__SSE2__)
// The same rounding two pixels at a time, from four columns of each row, every channel in sixteen bits.
// Returns the pixels done.
int HalveVectors(const std::uint8_t* upper, const std::uint8_t* lower, int width, std::uint8_t* to) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i halfUp = _mm_set1_epi16(2);
    const int pairs = width / 2 * 2;
    for (int x = 0; x < pairs; x += 2) {
        const std::size_t left = std::size_t{Image::kChannels} * 2 * x;
        const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + left));
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + left));
        __m128i first = _mm_add_epi16(_mm_unpacklo_epi8(above, zero), _mm_unpacklo_epi8(below, zero));
        __m128i second = _mm_add_epi16(_mm_unpackhi_epi8(above, zero), _mm_unpackhi_epi8(below, zero));
        first = _mm_add_epi16(first, _mm_srli_si128(first, 8));
        second = _mm_add_epi16(second, _mm_srli_si128(second, 8));
        const __m128i means = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(first, second), halfUp), 2);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to + (std::size_t{Image::kChannels} * x)),
                         _mm_packus_epi16(means, means));
    }
    return pairs;
}
#endif

// An odd last row or column is left out, and a side of one pixel pairs it with itself. Appended a row at a
// time, so that no pass fills the copy before it is written.
Image Halved(const Image& image) {
    const int width = std::max(1, image.width / 2);
    const int height = std::max(1, image.height / 2);
    Image half{width, height, {}};
    half.pixels.reserve(std::size_t{Image::kChannels} * width * height);
    std::vector<std::uint8_t> row(std::size_t{Image::kChannels} * width);
    const std::size_t rowSize = std::size_t{Image::kChannels} * image.width;
    // The second column of each pair lies this far after the first.
    const std::size_t across = image.width > 1 ? Image::kChannels : 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* upper = image.pixels.data() + (rowSize * std::min(2 * y, image.height - 1));
        const std::uint8_t* lower = image.pixels.data() + (rowSize * std::min((2 * y) + 1, image.height - 1));
        int done = 0;
#if defined(__SSE2__)
        done = HalveVectors(upper, lower, width, row.data());
#endif
        HalveWords(upper, lower, across, done, width, row.data());
        half.pixels.insert(half.pixels.end(), row.begin(), row.end());
    }
    return half;
}

}  // namespace

std::vector<Image> MipLevels(Image picture, int count) {
    std::vector<Image> levels;
    levels.push_back(std::move(picture));
    while (static_cast<int>(levels.size()) <= count &&
           (levels.back().width > 1 || levels.back().height > 1)) {
        levels.push_back(Halved(levels.back()));
    }
    return levels;
}

bool HalvesInBands(int width, const std::vector<int>& bottomFirstHeights, int count) {
    if (bottomFirstHeights.empty()) {
        return false;
    }
    int height = 0;
    for (const int band : bottomFirstHeights) {
        height += band;
    }
    // The halvings that the whole picture goes through.
    int halvings = 0;
    while (halvings < count && (width > 1 || height > 1)) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        ++halvings;
    }
    const int step = 1 << halvings;
    for (std::size_t index = 0; index < bottomFirstHeights.size(); ++index) {
        const bool isTop = index + 1 == bottomFirstHeights.size();
        if (bottomFirstHeights[index] < step || (!isTop && bottomFirstHeights[index] % step != 0)) {
            return false;
        }
    }
    return true;
}

}  // namespace wm
