#include "packer/sprites/atlas_page.h"

#include "packer/files.h"
#include "packer/parallel.h"
#include "packer/sprites/svg_renderer.h"

#include "engine/gui/atlas_bands.h"
#include "engine/render/packed_image.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace wm::pack {

namespace {

using Pixel = uint32_t;

// Each sprite's edge is repeated this far outwards, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;
constexpr int kSideStep = 128;
constexpr int kLongestSide = 4096;
// Starting the renderer costs as much as a dozen icons, while each of its layers costs the whole strip.
constexpr int kStripWidth = 1536;

constexpr int kBytesAPixel = 4;

struct Decoded {
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels{nullptr, stbi_image_free};
    int width = 0;
    int height = 0;
};

// Empty pixels when the bytes are no picture.
Decoded DecodeRgba(const std::string& png) {
    Decoded decoded;
    decoded.pixels.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                               static_cast<int>(png.size()), &decoded.width, &decoded.height,
                                               nullptr, STBI_rgb_alpha));
    return decoded;
}

std::string EncodePng(const void* rows, int width, int height) {
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<size_t>(size));
    };
    stbi_write_png_to_func(append, &png, width, height, STBI_rgb_alpha, rows, width * kBytesAPixel);
    return png;
}

bool TryToPlace(const std::vector<Drawing>& drawings, int width, int height, AtlasPage& page) {
    std::vector<stbrp_rect> rects(drawings.size());
    for (size_t index = 0; index < drawings.size(); ++index) {
        rects[index].w = drawings[index].width + 2 * kMargin;
        rects[index].h = drawings[index].height + 2 * kMargin;
    }
    stbrp_context context;
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_init_target(&context, width, height, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) {
        return false;
    }
    for (const stbrp_rect& rect : rects) {
        page.places.push_back({rect.x + kMargin, rect.y + kMargin});
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
    }
    return true;
}

// Drivers keep a picture in square tiles of about this side, so a thin strip costs more than its pixels.
constexpr int kDriverTile = 64;

long StoredArea(const AtlasPage& page) {
    const auto tiled = [](int side) { return long{(side + kDriverTile - 1) / kDriverTile * kDriverTile}; };
    return tiled(page.width) * tiled(page.height);
}

// A square page can leave much of itself empty around large drawings of one shape, such as five landscapes,
// so every width is tried with the least height that holds the drawings, and the page that costs the driver
// least is kept.
AtlasPage Arrange(const std::vector<Drawing>& drawings) {
    std::optional<AtlasPage> best;
    for (int width = kSideStep; width <= kLongestSide; width += kSideStep) {
        for (int height = kSideStep; height <= kLongestSide; height += kSideStep) {
            AtlasPage page;
            if (TryToPlace(drawings, width, height, page)) {
                if (!best || StoredArea(page) < StoredArea(*best)) {
                    best = std::move(page);
                }
                // A taller page places the drawings as this one did.
                break;
            }
        }
    }
    if (!best) {
        throw std::runtime_error(fmt::format("the atlas does not fit into {0} x {0} pixels", kLongestSide));
    }
    return *std::move(best);
}

// A strip never spans files, so that editing one leaves the strips of the others as they were.
std::vector<std::span<const Drawing>> CutIntoStrips(std::span<const Drawing> drawings) {
    std::vector<std::span<const Drawing>> strips;
    while (!drawings.empty()) {
        size_t count = 1;
        int width = drawings.front().width;
        while (count < drawings.size() && drawings[count].file == drawings.front().file &&
               width + drawings[count].width <= kStripWidth) {
            width += drawings[count++].width;
        }
        strips.push_back(drawings.first(count));
        drawings = drawings.subspan(count);
    }
    return strips;
}

void CopyWithMargin(const Drawing& drawing, const Pixel* source, int sourceWidth, Pixel* target,
                    int targetWidth) {
    for (int y = -kMargin; y < drawing.height + kMargin; ++y) {
        const Pixel* from = source + std::clamp(y, 0, drawing.height - 1) * sourceWidth;
        Pixel* to = target + y * targetWidth;
        std::memcpy(to, from, static_cast<size_t>(drawing.width) * sizeof(Pixel));
        for (int step = 1; step <= kMargin; ++step) {
            to[-step] = from[0];
            to[drawing.width - 1 + step] = from[drawing.width - 1];
        }
    }
}

void PaintStrip(std::span<const Drawing> strip, const AtlasPage::Place* places, const Path& cache,
                Pixel* canvas, int canvasWidth) {
    const Decoded decoded = DecodeRgba(RenderStrip(strip, cache));
    if (!decoded.pixels) {
        throw SourceError(strip.front().file, strip.front().line, "was not rendered to a readable picture");
    }
    const auto* source = reinterpret_cast<const Pixel*>(decoded.pixels.get());
    for (size_t index = 0; index < strip.size(); ++index) {
        Pixel* target = canvas + places[index].y * canvasWidth + places[index].x;
        CopyWithMargin(strip[index], source, decoded.width, target, canvasWidth);
        source += strip[index].width;
    }
}

std::string Paint(const std::vector<Drawing>& drawings, const AtlasPage& page, const Path& cache) {
    std::string canvas(static_cast<size_t>(page.width * page.height) * sizeof(Pixel), '\0');
    const auto strips = CutIntoStrips(drawings);
    ForEachInParallel(strips.size(), [&](size_t index) {
        const AtlasPage::Place* places = page.places.data() + (strips[index].data() - drawings.data());
        PaintStrip(strips[index], places, cache, reinterpret_cast<Pixel*>(canvas.data()), page.width);
    });
    return EncodePng(canvas.data(), page.width, page.height);
}

// A page of at least one and a half times this many pixels is cut into bands of about this many, so that the
// client unpacks a large page on several workers at once rather than on one while the others stand idle.
constexpr long kBandPixels = 256L * 1024;

// The top band first; every band below it of one height, the top one no thinner. The count is rounded to the
// nearest, so that a page of nearly two bands' pixels is not unpacked whole on one worker.
std::vector<int> BandHeights(const AtlasPage& page) {
    const long count = (long{page.width} * page.height + kBandPixels / 2) / kBandPixels;
    const int rows = static_cast<int>(page.height / std::max(count, 1L)) / kAtlasBandRows * kAtlasBandRows;
    if (count < 2 || rows < kAtlasBandRows) {
        return {page.height};
    }
    std::vector<int> heights(static_cast<size_t>(count), rows);
    heights.front() = page.height - (static_cast<int>(count) - 1) * rows;
    return heights;
}

// The page is painted and remembered as PNG, which is small to keep; what the client reads is packed, which
// unpacks several times faster.
std::vector<std::string> CutIntoBands(const AtlasPage& page, const std::string& png) {
    const Decoded decoded = DecodeRgba(png);
    if (!decoded.pixels || decoded.width != page.width || decoded.height != page.height) {
        throw std::runtime_error("an atlas page could not be read back to be packed");
    }
    const std::vector<int> heights = BandHeights(page);
    std::vector<int> firstRows{0};
    for (const int band : heights) {
        firstRows.push_back(firstRows.back() + band);
    }
    std::vector<std::string> bands(heights.size());
    ForEachInParallel(bands.size(), [&](size_t index) {
        const size_t rowSize = size_t{kBytesAPixel} * page.width;
        const stbi_uc* rows = decoded.pixels.get() + rowSize * firstRows[index];
        Image band{page.width, heights[index], {}};
        band.pixels.assign(rows, rows + rowSize * heights[index]);
        bands[index] = PackedImage::Encode(band);
    });
    return bands;
}

}  // namespace

AtlasPage BuildAtlasPage(const std::vector<Drawing>& drawings, const Path& cache) {
    AtlasPage page = Arrange(drawings);
    std::string recipe;
    for (size_t index = 0; index < drawings.size(); ++index) {
        recipe += fmt::format("{} {} {}\n", page.places[index].x, page.places[index].y, drawings[index].svg);
    }
    page.pictures =
        CutIntoBands(page, Remembered(cache, recipe, [&] { return Paint(drawings, page, cache); }));
    return page;
}

}  // namespace wm::pack
