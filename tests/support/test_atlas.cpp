/*
 * Paints a small picture in memory and names three regions of it as sprites, so that tests can
 * recognise parts of a sprite by colour.
 */
#include "support/test_atlas.h"

#include "engine/render/texture.h"

namespace wm::test {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

void Paint(Image& image, int x, int y, int side, Color color) {
    const Image patch = Image::Filled(side, 1, color);
    for (int row = y; row < y + side; ++row) {
        // One painted row is copied `side` times. The square must lie within the image, since
        // nothing clips it.
        std::ranges::copy(patch.pixels, image.pixels.begin() + (row * image.width + x) * Image::kChannels);
    }
}

}  // namespace

Ref<Atlas> TestAtlas() {
    Image image = Image::Filled(128, 64, {});
    Paint(image, 32, 8, 16, kRed);
    Paint(image, 48, 8, 16, kGreen);
    Paint(image, 32, 24, 16, kBlue);
    Paint(image, 80, 8, 32, kRed);
    // Leaves 8 pixels of red on each side, which matches the border given to "frame".
    Paint(image, 88, 16, 16, kGreen);
    const auto atlas = MakeRef<Atlas>(Texture::FromImage(std::move(image)));
    atlas->Add("white", {8, 8, 16, 16});
    atlas->Add("quarters", {32, 8, 32, 32});
    atlas->Add("frame", {80, 8, 32, 32, Vec4(8)});
    return atlas;
}

}  // namespace wm::test
