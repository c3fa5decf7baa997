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
    static constexpr int kLargestSide = 8192;

    /// How the pixels come out of the decoder: as stored, or as the driver takes them.
    struct Layout {
        bool bottomRowFirst = false;
        bool premultiplied = false;
    };

    static Image Filled(int width, int height, Color color);

    /// From PNG, JPEG or the packer's own form. Throws on anything else.
    static Image Decode(std::string_view bytes);
    /// The layout is made while copying out of the decoder, sparing a pass over a large picture.
    static Image Decode(std::string_view bytes, Layout layout);

    /// Reads the header only, and leaves the pixels empty.
    static Image DecodeSize(std::string_view bytes);

    std::string EncodePng() const;
    /// Three bytes a pixel: the alpha is left out.
    std::string EncodePngRgb() const;

    /// From the top left corner. Throws outside the image.
    Color At(int x, int y) const;

    void FlipVertically();

    /// Pixels stored the top row first with straight alpha, copied into `layout` in one pass.
    static Image FromRows(int width, int height, const std::uint8_t* rows, Layout layout);

    /// Each colour multiplied by its alpha.
    void Premultiply();
    /// The same over `bytes` bytes of pixels, from one place to another or in place.
    static void Premultiply(const std::uint8_t* from, std::uint8_t* to, std::size_t bytes);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace wm
