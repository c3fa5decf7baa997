#include "engine/render/mip_levels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace wm {
namespace {

std::uint32_t WordAt(const std::uint8_t* pixel) {
    std::uint32_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

// Each pixel the mean of the two by two beneath it; an odd last row or column is left out, and a side of one
// pixel pairs it with itself. Alternate channels are summed side by side in one word, each in sixteen bits.
Image Halved(const Image& image) {
    constexpr std::uint32_t kLanes = 0x00FF00FFU;
    constexpr std::uint32_t kHalfUp = 0x00020002U;
    const int width = std::max(1, image.width / 2);
    const int height = std::max(1, image.height / 2);
    Image half{width, height, std::vector<std::uint8_t>(std::size_t{Image::kChannels} * width * height)};
    const std::size_t rowSize = std::size_t{Image::kChannels} * image.width;
    // The second column of each pair lies this far after the first.
    const std::size_t across = image.width > 1 ? Image::kChannels : 0;
    std::uint8_t* to = half.pixels.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* upper = image.pixels.data() + (rowSize * std::min(2 * y, image.height - 1));
        const std::uint8_t* lower = image.pixels.data() + (rowSize * std::min((2 * y) + 1, image.height - 1));
        for (int x = 0; x < width; ++x, to += Image::kChannels) {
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
            std::memcpy(to, &mean, sizeof mean);
        }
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
