#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/workers.h"
#include "engine/gui/atlas.h"
#include "engine/gui/picture_widget.h"
#include "engine/gui/sprite.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "support/harness.h"

namespace wm::test {
namespace {

struct Page {
    std::string name;
    int width = 0;
    int bandHeight = 0;
    int bands = 0;
    bool unpacksAtOnce = false;

    std::size_t PixelBytes() const { return std::size_t{Image::kChannels} * width * bandHeight * bands; }
    // With its halved copies, which add a third.
    std::size_t DriverBytes() const { return PixelBytes() * 4 / 3; }
};

// The top half red, the bottom half blue, each band a file of its own.
Ref<Atlas> LoadPage(const Page& page) {
    AssetBundle::Files files;
    std::string names;
    for (int band = 0; band < page.bands; ++band) {
        const Color color = band < page.bands / 2 ? Color{1, 0, 0} : Color{0, 0, 1};
        files.emplace_back(Format("band{0}.png", band),
                           Image::Filled(page.width, page.bandHeight, color).EncodePng());
        names += Format("{0}\"band{1}\"", band == 0 ? "" : ", ", band);
    }
    files.emplace_back(
        "page.atlas",
        Format(R"({{"bands": [{0}], "mipLevels": 2, "sprites": {{"a": {{"rect": [0, 0, {1}, {2}]}}}}}})",
               names, page.width, page.bandHeight * page.bands));
    return MakeRef<AssetBundle>("art", std::move(files))->Load<Atlas>("page");
}

class TextureBands : public GuiTest {
protected:
    // A sprite showing the whole page, centred at `at`.
    Handle<Sprite> Show(const Page& page, std::string_view at = "0 0") {
        const auto sprite = Build(Format(R"(<Sprite size="160 160" at="{0}"/>)", at))->Get<Sprite>();
        sprite->SetAtlas(LoadPage(page));
        sprite->SetSpriteName("a");
        return sprite;
    }

    // The page's red top and blue bottom, as drawn at `x`.
    static void ExpectWholePage(const Image& picture, float x = 0) {
        EXPECT_LT(glm::distance(ColorAt(picture, {x, 40}).ToVec4(), Vec4(1, 0, 0, 1)), 0.06F) << x;
        EXPECT_LT(glm::distance(ColorAt(picture, {x, -40}).ToVec4(), Vec4(0, 0, 1, 1)), 0.06F) << x;
    }
};

// A page of a window unpacks all its bands side by side, since the window's first frame waits for it. A
// larger one, such as the loading screen's, keeps only a few bands in the heap ahead of the driver: all at
// once, they stood there beside the driver's copy of the whole. Either way it shows whole once every band has
// come.
TEST_F(TextureBands, ALargePageKeepsFewBandsAheadOfTheDriverAndShowsWhole) {
    const std::vector<Page> pages{{"a window's page", 256, 64, 4, true},
                                  {"a large page", 2048, 128, 24, false}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        const std::size_t pageBytes = page.PixelBytes();
        const auto sprite = Show(page);
        Display::RequireContext();

        Workers::HoldResults(true);
        sprite->GetAtlas()->GetTexture()->Prepare(Texture::Alpha::Premultiplied);
        Workers::WaitForAll();
        if (page.unpacksAtOnce) {
            EXPECT_GE(Texture::UnpackedBytes(), pageBytes);
        } else {
            EXPECT_GT(Texture::UnpackedBytes(), 0U);
            EXPECT_LT(Texture::UnpackedBytes(), pageBytes / 2);
        }
        Workers::HoldResults(false);

        std::size_t mostAhead = 0;
        for (int frame = 0; frame < 100 && Texture::IsAnyUnpacking(); ++frame) {
            Workers::WaitForAll();
            mostAhead = std::max(mostAhead, Texture::UnpackedBytes());
            Step();
        }
        ASSERT_FALSE(Texture::IsAnyUnpacking());
        if (!page.unpacksAtOnce) {
            EXPECT_LT(mostAhead, pageBytes / 2);
        }
        ExpectWholePage(Capture());
        sprite->GetNode()->Destroy();
    }
}

// What the driver holds is counted while a picture is in it and no longer once it leaves: a long game's curve
// shows it beside the heap.
TEST_F(TextureBands, DriverBytesCountACopyUntilItLeaves) {
    const Page page{"a window's page", 256, 64, 2, true};
    const std::size_t pageBytes = page.PixelBytes();
    const auto sprite = Show(page);
    for (int frame = 0; frame < 100 && (frame == 0 || Texture::IsAnyUnpacking()); ++frame) {
        Workers::WaitForAll();
        static_cast<void>(Capture());
    }
    const std::size_t held = Texture::DriverBytes();
    EXPECT_GE(held, pageBytes);

    sprite->GetAtlas()->GetTexture()->LeaveDriver();
    EXPECT_LE(Texture::DriverBytes() + pageBytes, held);
    Texture::ReleaseAll();
    EXPECT_EQ(Texture::DriverBytes(), 0U);
    sprite->GetNode()->Destroy();
}

// A scene change gives back what the latest picture did not show, as a closed window's page, and keeps what
// it showed; the page let go of shows whole again when its window comes back.
TEST_F(TextureBands, ASceneChangeGivesBackWhatTheLatestPictureDidNotShow) {
    const Page page{"a window's page", 256, 64, 2, true};
    Display::RequireContext();
    Texture::ReleaseAll();
    const auto shown = Show(page, "-100 0");
    const auto closed = Show(page, "100 0");
    static_cast<void>(Capture());
    const std::size_t both = Texture::DriverBytes();
    closed->GetNode()->SetActive(false);
    Step();
    static_cast<void>(Capture());
    Step();

    Texture::LeaveUnshown();
    EXPECT_EQ(Texture::DriverBytes(), both - page.DriverBytes());
    closed->GetNode()->SetActive(true);
    const Image picture = Capture();
    for (const float x : {-100.0F, 100.0F}) {
        ExpectWholePage(picture, x);
    }
    EXPECT_EQ(Texture::DriverBytes(), both);
    shown->GetNode()->Destroy();
    closed->GetNode()->Destroy();
    Texture::ReleaseAll();
}

// The frames between pictures draw nothing, so a window closed since the last picture left its pictures
// standing as shown, and the next picture uploaded the new window's on top of them. What the GUI no longer
// lists makes room first, and shows again whole when its window comes back; what it still lists stays,
// uploaded once, past the budget if need be.
TEST_F(TextureBands, PicturesTheGuiNoLongerListsMakeRoomForNewOnes) {
    const Page page{"a full page", 2048, 2048, 2, true};
    const std::size_t pageBytes = page.DriverBytes();
    Display::RequireContext();
    for (const bool firstStays : {false, true}) {
        SCOPED_TRACE(firstStays ? "the first window stays" : "the first window closes");
        const Handle<Node> first = Show(page, "-100 0")->GetNode();
        static_cast<void>(Capture());
        // Past the budget with the first page alone, beside the capture's own samples.
        const std::size_t heldWithFirst = Texture::DriverBytes();
        // A closing window walks what it shows as it goes, for its next open.
        PictureWidget::PrepareUnder(*first);
        first->SetActive(firstStays);
        Step();
        const Handle<Node> second = Show(page, "100 0")->GetNode();
        static_cast<void>(Capture());
        if (firstStays) {
            EXPECT_GE(Renderer::Stats().mostTextureBytes, heldWithFirst + pageBytes);
            static_cast<void>(Capture());
            EXPECT_EQ(Renderer::Stats().textureUploads, 0);
        } else {
            EXPECT_LT(Renderer::Stats().mostTextureBytes, heldWithFirst + pageBytes / 2);
            first->SetActive(true);
            ExpectWholePage(Capture(), -100);
        }
        first->Destroy();
        second->Destroy();
        Texture::ReleaseAll();
    }
}

// A window's pictures come into the driver while the frames before its first one run, before any bind counts
// them, and stood there beside all that the budget kept. The copy they come into makes room as an upload
// does: from what the GUI no longer lists, which shows whole again when its window comes back; what it still
// lists stays.
TEST_F(TextureBands, ArrivingPicturesMakeRoomBeforeTheyAreDrawn) {
    const Page small{"a window's page", 1024, 1024, 2, true};
    const Page large{"a full page", 2048, 2048, 2, true};
    const std::size_t smallBytes = small.DriverBytes();
    Display::RequireContext();
    // What tests before this one left in the driver, and the GUI no longer lists, would make room too.
    Texture::ReleaseAll();
    for (const bool firstStays : {false, true}) {
        SCOPED_TRACE(firstStays ? "the first window stays" : "the first window closes");
        const auto first = Show(small, "-100 0");
        static_cast<void>(Capture());
        const std::size_t heldWithFirst = Texture::DriverBytes();
        first->GetNode()->SetActive(firstStays);
        Step();
        // Asked for as an opening window asks, before it shows.
        const auto second = Show(large, "100 0");
        second->GetNode()->SetActive(false);
        second->GetAtlas()->GetTexture()->Prepare(Texture::Alpha::Premultiplied);
        for (int frame = 0; frame < 100 && Texture::IsAnyUnpacking(); ++frame) {
            Step();
        }
        ASSERT_FALSE(Texture::IsAnyUnpacking());
        EXPECT_EQ(Texture::DriverBytes(), firstStays ? heldWithFirst : heldWithFirst - smallBytes);

        first->GetNode()->SetActive(true);
        second->GetNode()->SetActive(true);
        const Image picture = Capture();
        for (const float x : {-100.0F, 100.0F}) {
            ExpectWholePage(picture, x);
        }
        first->GetNode()->Destroy();
        second->GetNode()->Destroy();
        Texture::ReleaseAll();
    }
}

}  // namespace
}  // namespace wm::test
