#include "engine/gui/atlas.h"
#include "engine/gui/sprite.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/harness.h"
#include "support/log_check.h"

namespace wm::test {
namespace {

constexpr int kSide = 16;

// A red first page and a blue second one twice as tall, so that what the driver holds tells them apart.
Ref<AssetBundle> TwoPages(std::string_view atlas) {
    return MakeRef<AssetBundle>(
        "art", AssetBundle::Files{{"main.png", Image::Filled(kSide, kSide, {1, 0, 0}).EncodePng()},
                                  {"cells.png", Image::Filled(kSide, 2 * kSide, {0, 0, 1}).EncodePng()},
                                  {"page.atlas", std::string(atlas)}});
}

constexpr std::string_view kTwoPages = R"({"texture": "main", "pages": [{"texture": "cells"}], "sprites": {
    "red": {"rect": [0, 0, 16, 16]}, "blue": {"rect": [0, 16, 16, 16], "page": 1}}})";

using AtlasPages = GuiTest;

// A sprite on a later page draws from that page, and a window that shows only such sprites has that page
// alone prepared and held: the first page stays packed.
TEST_F(AtlasPages, ASpriteOnALaterPageDrawsFromItAndLeavesTheFirstPagePacked) {
    const Ref<Atlas> atlas = TwoPages(kTwoPages)->Load<Atlas>("page");
    ASSERT_TRUE(atlas);
    EXPECT_NE(atlas->TextureOf(*atlas->Find("blue")).Get(), atlas->GetTexture().Get());
    EXPECT_EQ(atlas->TextureOf(*atlas->Find("red")).Get(), atlas->GetTexture().Get());

    const Handle<Node> window = Build(R"(<Node>
        <Sprite name="First" size="160 160" at="-100 0"/><Sprite name="Second" size="160 160" at="100 0"/>
    </Node>)");
    Display::RequireContext();
    // The first frame waits for the shared pictures too.
    Capture();
    // The bytes held in the driver by the window's first frame, and the pictures that frame waited for.
    const auto heldFor = [&](const char* first, const char* second) {
        for (const auto& [name, sprite] : {std::pair("First", first), std::pair("Second", second)}) {
            window->Get<Sprite>(name)->SetAtlas(atlas);
            window->Get<Sprite>(name)->SetSpriteName(sprite);
        }
        window->SetActive(false);
        Step();
        Texture::ReleaseAll();
        PictureWidget::PrepareUnder(*window);
        window->SetActive(true);
        Step();
        Renderer::Stats() = {};
        Renderer::DrawFrame();
        EXPECT_EQ(Renderer::Stats().awaitedPictures, 0) << first << " " << second;
        return Renderer::Stats().mostTextureBytes;
    };
    const std::size_t blue = heldFor("blue", "blue");
    // Red walked first, so that a sprite of the later page comes after its atlas's first page was met.
    const std::size_t both = heldFor("red", "blue");
    // The red page with its halved copies.
    EXPECT_EQ(both - blue, std::size_t{Image::kChannels} * kSide * kSide * 4 / 3);
    const Image picture = Capture();
    EXPECT_EQ(ColorAt(picture, {-100, 0}), Color(1, 0, 0));
    EXPECT_EQ(ColorAt(picture, {100, 0}), Color(0, 0, 1));
}

TEST_F(AtlasPages, ASpriteOnAPageTheAtlasLacksIsRefusedByName) {
    EXPECT_FALSE(TwoPages(R"({"texture": "main", "sprites": {"blue": {"rect": [0, 0, 16, 16], "page": 1}}})")
                     ->Load<Atlas>("page"));
    EXPECT_EQ(ExpectError("art:page.atlas"), 1);
}

}  // namespace
}  // namespace wm::test
