/*
 * Turns a named icon into SVG path data. The font and its table of names are loaded on first use
 * and shared by later calls; IconOutline looks up the glyph's code point, then scales, centres and
 * writes its contours.
 */
#include "packer/sprites/icon_font.h"

#include "packer/step.h"

#include <fmt/format.h>
#include <stb/stb_truetype.h>

#include <span>

namespace wm::pack {

namespace {

constexpr const char* kFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr const char* kNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

struct IconFont {
    IconFont() {
        if (!stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(bytes.data()), 0)) {
            throw SourceError(kFontFile, "is not a font");
        }
    }

    int CodePoint(const std::string& name) const {
        constexpr int kHexadecimal = 16;
        constexpr size_t kMostDigits = 6;
        // The quotes make the match exact, so "pets" does not stop at a longer name that contains
        // it.
        const std::string label = '"' + name + "\": ";
        const size_t place = names.find(label);
        if (place == std::string::npos) {
            throw std::invalid_argument(fmt::format("no glyph is called \"{}\" in {}", name, kNamesFile));
        }
        // stoi stops at the first character that is no hexadecimal digit, so a shorter code
        // followed by a comma is still read correctly.
        return std::stoi(names.substr(place + label.size(), kMostDigits), nullptr, kHexadecimal);
    }

    // The font info points into these bytes instead of copying them, so they must stay unchanged
    // while it is in use.
    std::string bytes = ReadSource(kFontFile);
    std::string names = ReadSource(kNamesFile);
    stbtt_fontinfo info{};
};

}  // namespace

std::string IconOutline(const std::string& name, float x, float y, float size) {
    static const IconFont font;
    const float scale = stbtt_ScaleForMappingEmToPixels(&font.info, size);
    const auto point = [&](float fontX, float fontY) {
        // Font y grows upwards and SVG y downwards, hence the minus. With x = 50 and size = 24, a
        // font x of 0 lands at 38.
        return fmt::format("{:.2f} {:.2f} ", x - size / 2 + fontX * scale, y + size / 2 - fontY * scale);
    };
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&font.info, font.CodePoint(name), &vertices);
    std::string path;
    for (const stbtt_vertex& vertex : std::span(vertices, static_cast<size_t>(count))) {
        if (vertex.type == STBTT_vmove) {
            // A move starts a new contour, so the previous one is closed first; the Z after the
            // loop closes the last.
            path += path.empty() ? "M" : "ZM";
        } else if (vertex.type == STBTT_vline) {
            path += 'L';
        } else {
            path += 'Q' + point(vertex.cx, vertex.cy);
        }
        path += point(vertex.x, vertex.y);
    }
    stbtt_FreeShape(&font.info, vertices);
    return path + 'Z';
}

}  // namespace wm::pack
