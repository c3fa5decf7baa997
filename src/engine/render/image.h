#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace wm {

/// Pixels in memory: four bytes each (RGBA, straight alpha), the top row first.
struct Image {
    static constexpr int kChannels = 4;

    static Image Filled(int width, int height, Color color);

    /// From PNG or JPEG. Throws on anything else.
    static Image Decode(std::string_view bytes);

    /// Reads the header only, and leaves the pixels empty.
    static Image DecodeSize(std::string_view bytes);

    std::string EncodePng() const;

    /// From the top left corner. Throws outside the image.
    Color At(int x, int y) const;

    void FlipVertically();

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace wm
