#include "engine/render/mip_levels.h"

#include <algorithm>

namespace wm {
namespace {

// Each pixel the mean of the two by two beneath it; an odd last row or column is left out.
Image Halved(const Image& image) {
    const int width = std::max(1, image.width / 2);
    const int height = std::max(1, image.height / 2);
    Image half{width, height, std::vector<std::uint8_t>(std::size_t{Image::kChannels} * width * height)};
    const auto at = [&](int x, int y, int channel) {
        const int column = std::min(x, image.width - 1);
        const int row = std::min(y, image.height - 1);
        return int{image.pixels[(std::size_t{Image::kChannels} * (row * image.width + column)) + channel]};
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < Image::kChannels; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                half.pixels[(std::size_t{Image::kChannels} * (y * width + x)) + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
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
