#include "engine/render/camera.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/base/workers.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/replacement_shader.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/prefab_xml.h"
#include "support/harness.h"
#include "support/log_check.h"
#include "support/temp_folder.h"
#include "support/test_atlas.h"

namespace wm {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class CameraTest : public test::GuiTest {
protected:
    // An unlit square, two units wide, that faces the camera; made of cells to the side's count squared.
    static Handle<MeshRenderer> AddCard(Vec3 position, Color color, int cellsPerSide = 1) {
        Mesh::Data data;
        const int corners = cellsPerSide + 1;
        for (int row = 0; row < corners; ++row) {
            for (int column = 0; column < corners; ++column) {
                const Vec2 corner = Vec2(column, row) * (2.0F / static_cast<float>(cellsPerSide)) - 1.0F;
                data.vertices.emplace_back().position = {corner, 0};
            }
        }
        for (int row = 0; row < cellsPerSide; ++row) {
            for (int column = 0; column < cellsPerSide; ++column) {
                const auto first = static_cast<std::uint32_t>(row * corners + column);
                const auto above = first + static_cast<std::uint32_t>(corners);
                data.indices.insert(data.indices.end(),
                                    {first, above, above + 1, first, above + 1, first + 1});
            }
        }
        const Handle<MeshRenderer> card = Node::Create("Card")->Add<MeshRenderer>();
        card->GetNode()->SetPosition(position);
        card->SetSharedMesh(MakeRef<Mesh>(data));
        card->SetSharedMaterial(MakeRef<Material>());
        card->GetMaterial()->SetShader("Unlit");
        card->GetMaterial()->color = color;
        return card;
    }

    Color SeenAt(Vec3 world) { return ColorIn(Capture(), world); }

    Color ColorIn(const Image& picture, Vec3 world) const {
        const glm::ivec2 pixel(camera->WorldToScreenPoint(world));
        return picture.At(pixel.x, picture.height - 1 - pixel.y);
    }

    std::size_t DrawCalls() const {
        DrawList list;
        list.Collect(*camera);
        return list.Draws().size();
    }

    Handle<Camera> camera =
        ParsePrefab(R"(<Camera tag="MainCamera" at="0 0 -10" clear="Color" backgroundColor="0000FF"/>)")
            ->Instantiate()
            ->Get<Camera>();
};

// A texture that has not been drawn for long leaves the driver, and comes back whole when it is drawn again.
TEST_F(CameraTest, AnIdleTextureIsUploadedAgainWhenItIsDrawnNext) {
    constexpr float kLongIdleSeconds = 100;
    const Vec3 middle(0, 0, 0);
    const Handle<MeshRenderer> red = AddCard(middle, {1, 1, 1, 1});
    red->GetMaterial()->mainTexture = Texture::FromImage(Image::Filled(2, 2, kRed));
    EXPECT_EQ(SeenAt(middle), kRed);
    EXPECT_EQ(Renderer::Stats().textureUploads, 1);
    EXPECT_EQ(SeenAt(middle), kRed);
    EXPECT_EQ(Renderer::Stats().textureUploads, 0);

    red->GetNode()->SetActive(false);
    const Handle<MeshRenderer> green = AddCard(middle, {1, 1, 1, 1});
    green->GetMaterial()->mainTexture = Texture::FromImage(Image::Filled(2, 2, kGreen));
    RunFor(kLongIdleSeconds);
    EXPECT_EQ(SeenAt(middle), kGreen);

    green->GetNode()->SetActive(false);
    red->GetNode()->SetActive(true);
    EXPECT_EQ(SeenAt(middle), kRed);
    EXPECT_EQ(Renderer::Stats().textureUploads, 1);
}

// A sanitizer's heap keeps what is given back for a while, and tells nothing of it. Asked while the block is
// held, and not as a difference, so that what other threads free meanwhile cannot hide it.
bool HeapReportsMappedBlocks() {
    constexpr std::size_t kMappedBytes = std::size_t{4} << 20;
    void* volatile block = std::malloc(kMappedBytes);
    const bool reported = mallinfo2().hblkhd >= kMappedBytes;
    std::free(block);
    return reported;
}

// The driver keeps the pictures of its latest drawing until the next one, so a picture let go of after a
// capture kept its storage until the next, and a game that captures now and then held all it let go of since.
TEST_F(CameraTest, APictureLetGoOfAfterACaptureGivesItsStorageBackAtOnce) {
    constexpr int kSide = 1900;
    constexpr std::size_t kPixelBytes = std::size_t{4} * kSide * kSide;
    // The driver takes storage this large straight from the system, and gives it straight back.
    const auto mappedBytes = [] { return mallinfo2().hblkhd; };
    Display::RequireContext();
    if (!Display::DrawsInSoftware() || !HeapReportsMappedBlocks()) {
        GTEST_SKIP() << "only the software driver keeps them, in a heap that tells what it maps";
    }
    Texture::ReleaseAll();
    const Handle<MeshRenderer> card = AddCard({}, {1, 1, 1, 1});
    const Ref<Texture> texture = Texture::FromImage(Image::Filled(kSide, kSide, kRed));
    texture->SetMipLevels(0);
    card->GetMaterial()->mainTexture = texture;
    EXPECT_EQ(SeenAt({}), kRed);
    // The upload's own copy goes back on a worker: only the driver's is to be counted.
    Workers::WaitForAll();
    const std::size_t held = mappedBytes();
    texture->LeaveDriver();
    EXPECT_GE(held - mappedBytes(), kPixelBytes);
}

// The software driver has four samples and not two: asked two, it drew four, at twice the memory and time.
TEST_F(CameraTest, ATargetTakesTheMostSamplesUpToThoseAskedThatTheDriverDrawsAsAsked) {
    Display::RequireContext();
    if (!Display::DrawsInSoftware()) {
        GTEST_SKIP() << "the counts are the software driver's";
    }
    struct Case {
        int asked;
        bool opaque;
        int taken;
    };
    for (const Case& each : {Case{1, true, 1}, Case{2, true, 1}, Case{3, false, 1}, Case{4, true, 4},
                             Case{4, false, 4}, Case{16, false, 4}}) {
        EXPECT_EQ(RenderTarget::SamplesUpTo(each.asked, each.opaque), each.taken) << each.asked;
    }
}

// A picture from a bundle on disk lets go of its file once its pixels are on their way to the driver, and
// reads it again from the bundle's file when it comes back, though nothing holds the bundle open. A file that
// an update changed since is named, and the card stays without it.
TEST_F(CameraTest, APictureFromABundleOnDiskReadsItsFileAgainWhenItComesBack) {
    constexpr float kLongIdleSeconds = 100;
    const Vec3 middle(0, 0, 0);
    const test::TempFolder folder;
    const auto write = [&](Color color) {
        folder.Write("art.bundle",
                     AssetBundle::Encode({{"card.png", Image::Filled(2, 2, color).EncodePng()}}));
    };
    write(kRed);
    const Handle<MeshRenderer> card = AddCard(middle, {1, 1, 1, 1});
    card->GetMaterial()->mainTexture = AssetBundle::Open("art", folder / "art.bundle")->Load<Texture>("card");
    EXPECT_EQ(SeenAt(middle), kRed);
    const auto comeBack = [&] {
        card->GetNode()->SetActive(false);
        RunFor(kLongIdleSeconds);
        card->GetNode()->SetActive(true);
        return SeenAt(middle);
    };
    EXPECT_EQ(comeBack(), kRed);
    write(kGreen);
    test::AllowErrors("art:card.png");
    const Color changed = comeBack();
    EXPECT_NE(changed, kRed);
    EXPECT_NE(changed, kGreen);
    EXPECT_NE(test::LoggedText().find("art:card.png"), std::string::npos);
}

// Past the driver's budget, what the latest picture did not show leaves, drawn longest ago first, though it
// was drawn a moment ago.
TEST_F(CameraTest, PastTheDriversBudgetWhatThePictureDoesNotShowLeavesOldestFirst) {
    // Two of these fit the budget beside the target that captures the screen, and three do not, once what
    // tests before this one left in the driver is gone.
    Texture::ReleaseAll();
    constexpr int kSide = 1900;
    const Vec3 middle(0, 0, 0);
    List<Handle<MeshRenderer>> cards;
    for (const Color color : {kRed, kGreen, kBlue}) {
        for (const Handle<MeshRenderer>& card : cards) {
            card->GetNode()->SetActive(false);
        }
        const Handle<MeshRenderer> card = cards.emplace_back(AddCard(middle, {1, 1, 1, 1}));
        const Ref<Texture> texture = Texture::FromImage(Image::Filled(kSide, kSide, color));
        texture->SetMipLevels(0);
        card->GetMaterial()->mainTexture = texture;
        EXPECT_EQ(SeenAt(middle), color);
        Step();
    }
    EXPECT_EQ(SeenAt(middle), kBlue);

    const auto showOnly = [&](int shown) {
        for (int index = 0; index < cards.Count(); ++index) {
            cards[index]->GetNode()->SetActive(index == shown);
        }
    };
    showOnly(1);
    EXPECT_EQ(SeenAt(middle), kGreen);
    EXPECT_EQ(Renderer::Stats().textureUploads, 0);
    showOnly(0);
    EXPECT_EQ(SeenAt(middle), kRed);
    EXPECT_EQ(Renderer::Stats().textureUploads, 1);
}

// A picture that uploads past the budget makes room from what the last picture did not show before it
// uploads, instead of holding the textures of the picture before beside its own until its frame ends.
TEST_F(CameraTest, APictureThatUploadsPastTheBudgetMakesRoomAsItGoes) {
    constexpr std::size_t kBudgetBytes = std::size_t{64} << 20;
    // Two of these fit the budget beside the target that captures the screen, and three do not, once what
    // tests before this one left in the driver is gone.
    Texture::ReleaseAll();
    constexpr int kSide = 1900;
    const Vec3 left(-1.5F, 0, 0);
    const Vec3 right(1.5F, 0, 0);
    List<Handle<MeshRenderer>> cards;
    const auto show = [&](Color leftColor, Color rightColor) {
        for (const Handle<MeshRenderer>& card : cards) {
            card->GetNode()->SetActive(false);
        }
        for (const auto& [place, color] : {std::pair(left, leftColor), std::pair(right, rightColor)}) {
            const Ref<Texture> texture = Texture::FromImage(Image::Filled(kSide, kSide, color));
            texture->SetMipLevels(0);
            cards.push_back(AddCard(place, {1, 1, 1, 1}));
            cards.back()->GetMaterial()->mainTexture = texture;
        }
        const Image picture = Capture();
        EXPECT_EQ(ColorIn(picture, left), leftColor);
        EXPECT_EQ(ColorIn(picture, right), rightColor);
        EXPECT_LE(Renderer::Stats().mostTextureBytes, kBudgetBytes);
        Step();
        // A picture between, which shows none of these.
        for (const Handle<MeshRenderer>& card : cards) {
            card->GetNode()->SetActive(false);
        }
        Capture();
        Step();
    };
    show(kRed, kGreen);
    show(kBlue, kRed);
}

// What the last picture showed stays while the next one is drawn, though a texture drawn before it there
// uploads past the budget: it would come back in the same picture, and push out the next one.
TEST_F(CameraTest, WhatTheLastPictureShowedStaysWhileTheNextIsDrawn) {
    // Two of these fit the budget beside the target that captures the screen, and three do not, once what
    // tests before this one left in the driver is gone.
    Texture::ReleaseAll();
    constexpr int kSide = 1900;
    const auto addCard = [](Vec3 place, Color color) {
        const Ref<Texture> texture = Texture::FromImage(Image::Filled(kSide, kSide, color));
        texture->SetMipLevels(0);
        AddCard(place, {1, 1, 1, 1})->GetMaterial()->mainTexture = texture;
    };
    const Vec3 left(-1.5F, 0, 0);
    const Vec3 right(1.5F, 0, 0);
    addCard(left, kRed);
    addCard(right, kGreen);
    Capture();
    Step();
    // Nearer, and so drawn first.
    const Vec3 front(0, 0, -1);
    addCard(front, kBlue);
    const Image picture = Capture();
    EXPECT_EQ(ColorIn(picture, left), kRed);
    EXPECT_EQ(ColorIn(picture, right), kGreen);
    EXPECT_EQ(ColorIn(picture, front), kBlue);
    EXPECT_EQ(Renderer::Stats().textureUploads, 1);
}

// A picture in the driver that a window asks for stays past the budget through the frames before the window
// first draws it, though pictures shown meanwhile are newer; one not drawn within seconds goes as any other.
TEST_F(CameraTest, APictureAWindowAsksForAgainStaysPastTheBudgetUntilItIsDrawn) {
    constexpr float kLongerThanAWaitSeconds = 6;
    // Two of these fit the budget beside the target that captures the screen, and three do not, once what
    // tests before this one left in the driver is gone.
    Texture::ReleaseAll();
    constexpr int kSide = 1900;
    constexpr std::array kColors{kRed, kGreen, kBlue};
    const Vec3 middle(0, 0, 0);
    List<Handle<MeshRenderer>> cards;
    for (const Color color : kColors) {
        cards.push_back(AddCard(middle, {1, 1, 1, 1}));
        const Ref<Texture> texture = Texture::FromImage(Image::Filled(kSide, kSide, color));
        texture->SetMipLevels(0);
        cards.back()->GetMaterial()->mainTexture = texture;
    }
    // What showing only that card uploads.
    const auto show = [&](int shown) {
        for (int index = 0; index < cards.Count(); ++index) {
            cards[index]->GetNode()->SetActive(index == shown);
        }
        EXPECT_EQ(SeenAt(middle), kColors[shown]);
        const int uploads = Renderer::Stats().textureUploads;
        Step();
        return uploads;
    };
    show(1);
    for (const float waited : {0.0F, kLongerThanAWaitSeconds}) {
        show(0);
        cards[0]->GetMaterial()->mainTexture->Prepare(Texture::Alpha::Straight);
        show(2);
        show(1);
        RunFor(waited);
        show(2);
        EXPECT_EQ(show(0), waited == 0 ? 0 : 1) << waited;
    }
}

// A picture from a file is unpacked on a worker: until it has come its card draws without it, and a file that
// cannot be unpacked is logged once and stays so.
TEST_F(CameraTest, APictureFromAFileFillsInOnceAWorkerHasUnpackedIt) {
    constexpr int kSide = 8;
    constexpr std::size_t kHalf = 2;
    const std::string png = Image::Filled(kSide, kSide, kRed).EncodePng();
    // Whole, but its pixels do not check.
    std::string damaged = png;
    damaged.replace(png.size() / kHalf, 4, "xxxx");
    struct Case {
        std::string bytes;
        bool fills;
    };
    const List<Case> cases = {{png, true}, {damaged, false}};
    camera->targetTexture = MakeRef<RenderTarget>(kSide, kSide);
    test::AllowErrors("art:card");
    Display::RequireContext();
    for (const Case& one : cases) {
        const Handle<MeshRenderer> card = AddCard({}, {1, 1, 1, 1});
        card->GetMaterial()->mainTexture = Texture::Decode({"art", "card", "png", one.bytes});
        const auto seen = [&] {
            Renderer::DrawFrame();
            return camera->targetTexture->ReadPixels().At(kSide / 2, kSide / 2);
        };
        Workers::HoldResults(true);
        EXPECT_NE(seen(), kRed);
        Workers::HoldResults(false);
        Step(1);
        EXPECT_EQ(seen() == kRed, one.fills);
        EXPECT_EQ(seen() == kRed, one.fills);
        card->GetNode()->SetActive(false);
    }
    const std::string logged = test::LoggedText();
    EXPECT_NE(logged.find("art:card.png"), std::string::npos);
    EXPECT_EQ(logged.find("art:card.png"), logged.rfind("art:card.png"));
}

// A picture in a bundle on disk has its size from the start of its file alone, so what lays out by it does
// not move: a worker reads the rest, and a file that is cut short is logged once and stays clear.
TEST_F(CameraTest, APictureOnDiskHasItsSizeAtOnceAndItsPixelsFromAWorker) {
    constexpr int kSide = 8;
    constexpr std::size_t kHalf = 2;
    const std::string png = Image::Filled(kSide, kSide, kRed).EncodePng();
    struct Case {
        std::string name;
        std::string bytes;
        bool fills;
    };
    const List<Case> cases = {{"whole", png, true}, {"cut", png.substr(0, png.size() / kHalf), false}};
    const test::TempFolder folder;
    AssetBundle::Files files;
    for (const Case& one : cases) {
        files.emplace_back(one.name + ".png", one.bytes);
    }
    folder.Write("art.bundle", AssetBundle::Encode(files));
    const Ref<AssetBundle> bundle = AssetBundle::Open("art", folder / "art.bundle");
    camera->targetTexture = MakeRef<RenderTarget>(kSide, kSide);
    test::AllowErrors("art:cut");
    Display::RequireContext();
    for (const Case& one : cases) {
        const Ref<Texture> texture = bundle->Load<Texture>(one.name);
        ASSERT_TRUE(texture) << one.name;
        EXPECT_EQ(texture->Size(), Vec2(kSide, kSide));
        const Handle<MeshRenderer> card = AddCard({}, {1, 1, 1, 1});
        card->GetMaterial()->mainTexture = texture;
        const auto seen = [&] {
            Renderer::DrawFrame();
            return camera->targetTexture->ReadPixels().At(kSide / 2, kSide / 2);
        };
        Workers::HoldResults(true);
        EXPECT_NE(seen(), kRed) << one.name;
        Workers::HoldResults(false);
        Step(1);
        EXPECT_EQ(seen() == kRed, one.fills) << one.name;
        EXPECT_EQ(seen() == kRed, one.fills) << one.name;
        card->GetNode()->SetActive(false);
    }
    const std::string logged = test::LoggedText();
    EXPECT_NE(logged.find("art:cut.png"), std::string::npos);
    EXPECT_EQ(logged.find("art:cut.png"), logged.rfind("art:cut.png"));
}

// A texture dropped while its pixels are being unpacked drops them.
TEST_F(CameraTest, ATextureDroppedWhileItIsUnpackedDropsItsPixels) {
    const Handle<MeshRenderer> card = AddCard({}, {1, 1, 1, 1});
    card->GetMaterial()->mainTexture =
        Texture::Decode({"art", "card", "png", Image::Filled(2, 2, kRed).EncodePng()});
    camera->targetTexture = MakeRef<RenderTarget>(2, 2);
    Display::RequireContext();
    Workers::HoldResults(true);
    Renderer::DrawFrame();
    card->GetMaterial()->mainTexture = nullptr;
    Workers::HoldResults(false);
    Step(1);
    EXPECT_EQ(test::LoggedText(), "");
}

// A picture that the screen stops showing before its pixels have come drops them with its copy in the driver,
// instead of holding them until it is shown again; then it is unpacked anew.
TEST_F(CameraTest, APictureHiddenBeforeItsPixelsComeDropsThem) {
    constexpr int kSide = 8;
    const Handle<MeshRenderer> card = AddCard({}, {1, 1, 1, 1});
    card->GetMaterial()->mainTexture =
        Texture::Decode({"art", "card", "png", Image::Filled(kSide, kSide, kRed).EncodePng()});
    camera->targetTexture = MakeRef<RenderTarget>(kSide, kSide);
    Display::RequireContext();
    const auto seen = [&] {
        Renderer::DrawFrame();
        return camera->targetTexture->ReadPixels().At(kSide / 2, kSide / 2);
    };
    Workers::HoldResults(true);
    EXPECT_NE(seen(), kRed);
    card->GetNode()->SetActive(false);
    Step(1);
    seen();
    Workers::HoldResults(false);
    Step(1);
    card->GetNode()->SetActive(true);
    EXPECT_NE(seen(), kRed) << "unpacked anew";
    Step(1);
    EXPECT_EQ(seen(), kRed);
}

// A drawn mesh keeps its vertices only on the graphics device, and reads them back whole when asked.
TEST_F(CameraTest, ADrawnMeshReadsItsVerticesBackFromTheDevice) {
    const Handle<MeshRenderer> card = AddCard({}, kRed);
    const Mesh::Data before = card->SharedMesh()->ReadData();
    EXPECT_EQ(SeenAt({}), kRed);
    const Mesh::Data after = card->SharedMesh()->ReadData();
    EXPECT_EQ(after.indices, before.indices);
    ASSERT_EQ(after.vertices.size(), before.vertices.size());
    for (std::size_t index = 0; index < before.vertices.size(); ++index) {
        EXPECT_EQ(after.vertices[index].position, before.vertices[index].position);
        EXPECT_EQ(after.vertices[index].color, before.vertices[index].color);
    }
}

// A model view whose window is closed gives its storage in the driver back, and is made again when drawn.
TEST_F(CameraTest, AnIdleRenderTargetIsMadeAgainWhenItIsDrawnNext) {
    constexpr float kLongIdleSeconds = 100;
    AddCard({}, kRed);
    camera->targetTexture = MakeRef<RenderTarget>(64, 64);
    camera->backgroundColor = {0, 0, 0, 0};
    Capture();
    EXPECT_EQ(Renderer::Stats().textureUploads, 1);
    Capture();
    EXPECT_EQ(Renderer::Stats().textureUploads, 0);

    camera->SetEnabled(false);
    RunFor(kLongIdleSeconds);
    Capture();
    camera->SetEnabled(true);
    Capture();
    EXPECT_EQ(Renderer::Stats().textureUploads, 1);
    EXPECT_EQ(camera->targetTexture->ReadPixels().At(32, 32), kRed);
}

TEST_F(CameraTest, ProjectionsAgreeWithEachOtherAndWithThePicture) {
    const Vec3 point(3, 1.5F, 2);
    AddCard(point, kRed);
    camera->GetNode()->SetEulerAngles({-5, 10, 0});
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreenPoint(point);
        const Ray ray = camera->ScreenPointToRay(Vec2(screen));
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), point), 1e-3F);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3F);
        EXPECT_EQ(SeenAt(point + Vec3(0.9F, 0.9F, 0)), kRed);
        EXPECT_EQ(SeenAt(point + Vec3(1.1F, 0.9F, 0)), kBlue);
    }
}

// The software driver is handed a view's triangles in parts, which the picture must not show: each card hides
// those behind it, drawn before or after it, whatever part they went in.
TEST_F(CameraTest, AViewOfManyTrianglesIsHandedOverInPartsAndLooksTheSame) {
    Display::RequireContext();
    if (!Display::DrawsInSoftware()) {
        GTEST_SKIP() << "only the software driver is handed triangles in parts";
    }
    constexpr int kCards = 3;
    // Each card alone has enough triangles for a part.
    const int cellsPerSide = static_cast<int>(std::ceil(std::sqrt(Painter::kTrianglesPerHandOver / 2.0)));
    // The nearest, green, is drawn first; red lies behind it and blue further still.
    AddCard({}, kRed, cellsPerSide);
    AddCard({0.5F, 0, -1}, kGreen, cellsPerSide);
    AddCard({1.5F, 0, 2}, kBlue, cellsPerSide);
    const Image picture = Capture();
    EXPECT_EQ(ColorIn(picture, {-0.75F, 0, 0}), kRed);
    EXPECT_EQ(ColorIn(picture, {0.75F, 0, 0}), kGreen);
    EXPECT_EQ(ColorIn(picture, {1.75F, 0, 0}), kBlue);
    EXPECT_EQ(Renderer::Stats().handOvers, kCards);

    AddCard({0, 3, 0}, kRed);
    Capture();
    EXPECT_EQ(Renderer::Stats().handOvers, kCards) << "a small card is drawn with the rest of the view";
}

// The lowest level draws the scene at half size and stretches it over the capture. Nothing drawn over it, the
// stretch goes straight into the picture; something drawn over it, a widget or a later camera, the stretch
// comes first and looks the same: only what is drawn over it differs.
TEST_F(CameraTest, AStretchedSceneLooksTheSameWhetherOrNotSomethingIsDrawnOverIt) {
    QualitySettings::SetQualityLevel(QualitySettings::kLowestLevel);
    AddCard({-2.5F, 0, 0}, kRed);
    AddCard({}, kGreen)->GetNode()->SetLayer(Layers::kUI);
    const Image alone = Capture();
    ASSERT_EQ(ColorIn(alone, {-2.5F, 0, 0}), kRed);
    ASSERT_EQ(ColorIn(alone, {}), kBlue);
    const auto expectOnlyGreenAdded = [&](const Image& covered, std::string_view over) {
        EXPECT_EQ(ColorIn(covered, {}), kGreen) << over;
        int differing = 0;
        for (int y = 0; y < alone.height; ++y) {
            for (int x = 0; x < alone.width; ++x) {
                const Color seen = covered.At(x, y);
                differing += seen != alone.At(x, y) ? 1 : 0;
                EXPECT_TRUE(seen == alone.At(x, y) || seen.g > 0) << over << " at " << x << ", " << y;
            }
        }
        EXPECT_GT(differing, 0) << over;
    };

    Atlas::SetDefault(test::TestAtlas());
    const Handle<Node> widget = Build(R"(<Sprite sprite="white" size="100 100" color="00FF00"/>)");
    Step();
    expectOnlyGreenAdded(Capture(), "a widget");
    widget->Destroy();
    Step();
    const Handle<Camera> later =
        ParsePrefab(R"(<Camera at="0 0 -10" depth="1" clear="Depth" cullingMask="UI"/>)")
            ->Instantiate()
            ->Get<Camera>();
    expectOnlyGreenAdded(Capture(), "a later camera");

    later->GetNode()->SetActive(false);
    Step();
    EXPECT_EQ(Capture().pixels, alone.pixels) << "captured again with nothing over it";
    QualitySettings::SetQualityLevel(QualitySettings::kHighestLevel);
}

// A picture kept for captures takes each one whole, whatever it held before: another size, other pixels.
TEST_F(CameraTest, ACaptureIntoAKeptPictureIsAFreshOne) {
    const Handle<MeshRenderer> card = AddCard({}, kRed);
    const Image fresh = Capture();
    for (const Vec2 side : {Screen::Size() * 2.0F, Vec2(3, 2)}) {
        Image kept = Image::Filled(static_cast<int>(side.x), static_cast<int>(side.y), kGreen);
        Renderer::Capture(kept);
        EXPECT_EQ(kept.width, fresh.width);
        EXPECT_EQ(kept.height, fresh.height);
        EXPECT_EQ(kept.pixels, fresh.pixels) << "kept at " << side.x << " x " << side.y;
    }

    Image kept;
    Renderer::Capture(kept);
    card->GetMaterial()->color = kGreen;
    Renderer::Capture(kept);
    EXPECT_EQ(ColorIn(kept, {}), kGreen);
    EXPECT_EQ(kept.pixels, Capture().pixels);
}

TEST_F(CameraTest, TheMainCameraIsTheNewestThatIsActive) {
    const Handle<Node> second = camera->GetNode()->Clone();
    EXPECT_EQ(Camera::Main()->GetNode(), second);
    second->SetActive(false);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(CameraTest, SkipsWhatIsOutOfViewOrOnAnotherLayerAndBatchesShadows) {
    AddCard({}, kRed);
    AddCard({0, 0, -12}, kRed);
    AddCard({20, 0, 0}, kRed);
    AddCard({}, kRed)->GetNode()->SetLayer(Layers::kUI);
    EXPECT_EQ(DrawCalls(), 1);
    for (int index = 0; index < 5; ++index) {
        Node::Create("Shadow")->Add<BlobShadow>();
    }
    EXPECT_EQ(DrawCalls(), 2);
}

TEST_F(CameraTest, TransparentThingsGoBySortingOrderThenByDistance) {
    const Handle<MeshRenderer> near = AddCard({0, 0, -1}, kRed);
    const Handle<MeshRenderer> far = AddCard({}, kGreen);
    near->GetMaterial()->blend = far->GetMaterial()->blend = MaterialBlend::Alpha;
    EXPECT_EQ(SeenAt({}), kRed);
    far->SetSortingOrder(1);
    EXPECT_EQ(SeenAt({}), kGreen);
}

// Each mesh is drawn by the rule for its material's tag, which a file may set; what has no rule is left out,
// and so are the blobs, which have no material.
TEST_F(CameraTest, AReplacementShaderDrawsEachMaterialByTheRuleForItsTag) {
    camera->replacementShader = ReplacementShader::Decode({"art", "print", "replacement", R"(
        <ReplacementShader>
          <Rule RenderType="Opaque" shader="Unlit" _Color="00FF00"/>
          <Rule RenderType="Glass" shader="Unlit" _Color="FF0000"/>
        </ReplacementShader>)"});
    camera->replacementTag = "RenderType";
    struct Case {
        const char* material;
        Color seen;
    };
    const List<Case> cases = {
        {R"(<Material shader="Unlit" _Color="FFFF00"/>)", kGreen},
        {R"(<Material shader="Unlit" blend="Alpha"/>)", kBlue},
        {R"(<Material shader="Unlit" blend="Alpha" RenderType="Glass"/>)", kRed},
        {R"(<Material blend="Additive" RenderType="Opaque"/>)", kGreen},
    };
    const auto placeOf = [](int index) { return Vec3(static_cast<float>(index) * 2.5F - 4, 0, 0); };
    for (int index = 0; index < cases.Count(); ++index) {
        AddCard(placeOf(index), kRed)
            ->SetSharedMaterial(Material::Decode({"art", "card", "material", cases[index].material}));
    }
    Node::Create("Shadow")->Add<BlobShadow>();
    const Image picture = Capture();
    for (int index = 0; index < cases.Count(); ++index) {
        EXPECT_EQ(ColorIn(picture, placeOf(index)), cases[index].seen) << cases[index].material;
    }
    EXPECT_EQ(DrawCalls(), 3);

    for (const char* wrong : {"<ReplacementShader><Pass/></ReplacementShader>",
                              R"(<ReplacementShader><Rule _Shine="1"/></ReplacementShader>)"}) {
        EXPECT_THROW(ReplacementShader::Decode({"art", "wrong", "replacement", wrong}), Error) << wrong;
    }
}

// The samples of smoothed model views cannot be pushed out for room, so they leave once a picture shows no
// view of their count instead of holding the budget until they idle out; a view that changes its model keeps
// them. Opaque views: the screen's captures keep samples of their own, which have alpha.
TEST_F(CameraTest, SmoothedViewsSamplesLeaveTheDriverWithTheLastView) {
    Texture::ReleaseAll();
    constexpr int kSide = 800;
    constexpr int kSamples = RenderTarget::kSmoothSamples;
    constexpr bool kOpaque = true;
    constexpr std::size_t kSamplesBytes = std::size_t{8} * kSamples * kSide * kSide;
    AddCard({}, kRed);
    camera->backgroundColor = {0, 0, 0, 0};
    camera->targetTexture = MakeRef<RenderTarget>(kSide, kSide, kSamples, kOpaque);
    Capture();
    const std::size_t withView = Renderer::Stats().mostTextureBytes;
    Step();

    // Its next target, made in the frame that drops the first, finds the samples still there.
    camera->targetTexture = MakeRef<RenderTarget>(kSide, kSide, kSamples, kOpaque);
    Capture();
    EXPECT_EQ(Renderer::Stats().textureUploads, 1);
    EXPECT_EQ(camera->targetTexture->ReadPixels().At(kSide / 2, kSide / 2), kRed);
    Step();

    camera->targetTexture = nullptr;
    Capture();
    AddCard({0, 0, -1}, {1, 1, 1, 1})->GetMaterial()->mainTexture =
        Texture::FromImage(Image::Filled(2, 2, kGreen));
    Capture();
    EXPECT_LE(Renderer::Stats().mostTextureBytes + kSamplesBytes, withView);
}

// A smoothed picture that is resolved straight onto the screen holds only its samples in the driver. Once it
// is resolved into its colour, as when another target takes the samples in the midst of a picture, the colour
// is made and shows what was drawn.
TEST_F(CameraTest, ATargetWithItsColorOnDemandMakesItOnlyWhenResolvedIntoIt) {
    constexpr int kSide = 64;
    constexpr int kSamples = RenderTarget::kSmoothSamples;
    constexpr std::size_t kSamplesBytes = std::size_t{8} * kSamples * kSide * kSide;
    Display::RequireContext();
    Texture::ReleaseAll();
    Renderer::Stats() = {};
    GlName screenColor{GlName::Kind::Texture};
    GlName screen{GlName::Kind::Framebuffer};
    glBindTexture(GL_TEXTURE_2D, screenColor.Get());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSide, kSide);
    glBindFramebuffer(GL_FRAMEBUFFER, screen.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenColor.Get(), 0);

    RenderTarget picture(kSide, kSide, kSamples);
    picture.SetColorOnDemand(true);
    picture.BeginDrawing(true);
    Gl::ClearColor(kRed);
    ASSERT_TRUE(picture.ResolveOnto(screen.Get()));
    EXPECT_EQ(Renderer::Stats().mostTextureBytes, kSamplesBytes);
    std::array<std::uint8_t, Image::kChannels> shown{};
    glBindFramebuffer(GL_FRAMEBUFFER, screen.Get());
    glReadPixels(kSide / 2, kSide / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    EXPECT_EQ(shown, (std::array<std::uint8_t, Image::kChannels>{255, 0, 0, 255}));

    picture.BeginDrawing(true);
    Gl::ClearColor(kGreen);
    RenderTarget other(kSide, kSide, kSamples);
    other.BeginDrawing(true);
    EXPECT_EQ(picture.ReadPixels().At(kSide / 2, kSide / 2), kGreen);
}

TEST_F(CameraTest, DrawsAMirroredModelIntoATextureFarFromTheOrigin) {
    const Vec3 far(0, -20000, 0);
    AddCard(far, kRed)->GetNode()->SetLocalScale({-1, 1, 1});
    camera->GetNode()->SetPosition(far - kForward * 10.0F);
    camera->targetTexture = MakeRef<RenderTarget>(64, 64, 4);
    camera->backgroundColor = {0, 0, 0, 0};
    Capture();
    const Image picture = camera->targetTexture->ReadPixels();
    EXPECT_EQ(picture.At(32, 32), kRed);
    EXPECT_EQ(picture.At(2, 2).a, 0);
}

// The picture of a widget's model is drawn only while the widget is in the active hierarchy: nobody sees it
// in the frames before its window's first.
TEST_F(CameraTest, APictureThatAWidgetShowsIsDrawnOnlyWhileTheWidgetIsActive) {
    constexpr int kSide = 8;
    const Handle<MeshRenderer> card = AddCard({}, kRed);
    camera->targetTexture = MakeRef<RenderTarget>(kSide, kSide);
    const Handle<Node> window = Node::Create("Window");
    camera->shownBy = Node::Create("Picture", window);
    Display::RequireContext();
    const auto seen = [&] {
        Renderer::DrawFrame();
        return camera->targetTexture->ReadPixels().At(kSide / 2, kSide / 2);
    };
    EXPECT_EQ(seen(), kRed);
    struct Case {
        bool windowActive;
        Color card;
        Color seen;
    };
    for (const Case& one : {Case{false, kGreen, kRed}, Case{true, kGreen, kGreen}, Case{false, kRed, kGreen},
                            Case{true, kRed, kRed}}) {
        window->SetActive(one.windowActive);
        card->GetMaterial()->color = one.card;
        EXPECT_EQ(seen(), one.seen) << one.windowActive;
    }
}

TEST_F(CameraTest, BlurSpreadsAnEdgeWhileItIsEnabled) {
    AddCard({}, kRed);
    const Vec3 outside(1.03F, 0, 0);
    const Handle<Component> effects[] = {camera->GetNode()->Add<BlurOptimized>(),
                                         camera->GetNode()->Add<MotionBlurEffects>()};
    for (const Handle<Component>& effect : effects) {
        effect->SetEnabled(false);
    }
    for (const Handle<Component>& effect : effects) {
        EXPECT_EQ(SeenAt(outside), kBlue);
        effect->SetEnabled(true);
        EXPECT_GT(SeenAt(outside).r, 0.1F);
        effect->SetEnabled(false);
    }
}

// The scene is smoothed apart and then put on the screen itself, whose format is the driver's choice: the
// screen must show the scene's colours, not stay black.
TEST_F(CameraTest, TheSmoothedSceneReachesTheScreenInItsColours) {
    // No larger than the window that a context without a display comes with.
    constexpr int kSide = 16;
    using Rgb = std::array<std::uint8_t, 3>;
    const auto screenAt = [](int x, int y) {
        std::array<std::uint8_t, Image::kChannels> pixel{};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return Rgb{pixel[0], pixel[1], pixel[2]};
    };
    Display::RequireContext();
    Screen::SetSize(kSide, kSide);
    AddCard({}, kRed);
    Step();
    Renderer::DrawFrame();
    EXPECT_EQ(screenAt(kSide / 2, kSide / 2), (Rgb{255, 0, 0}));
    EXPECT_EQ(screenAt(1, 1), (Rgb{0, 0, 255}));
}

using ParticleTest = test::GuiTest;

TEST_F(ParticleTest, AnEffectIsOverWithinItsDurationAndRestartsWhenActivated) {
    const Handle<Node> effect =
        ParsePrefab(R"(<ParticleSystem startDelay="0.5" duration="1" burst="3" rate="10" lifetime="1.5 2"/>)")
            ->Instantiate();
    const Handle<ParticleSystem> system = effect->Get<ParticleSystem>();
    EXPECT_EQ(system->TotalDuration(), 3.5F);
    for (int round = 0; round < 2; ++round) {
        RunFor(0.4F);
        EXPECT_TRUE(system->Particles().empty());
        RunFor(1.3F);
        EXPECT_NEAR(system->Particles().size(), 13, 1);
        RunFor(1.8F);
        EXPECT_FALSE(system->IsPlaying());
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

TEST_F(ParticleTest, InAWindowItTakesItsPlaceAmongTheWidgets) {
    Build(R"(<Node>
      <ParticleSystem name="Fx" at="300 0" burst="1" lifetime="9" size="200" sprite="Square" colors="FF0000"/>
      <ParticleSystem at="300 0" burst="1" lifetime="9" size="100" sprite="Square" colors="00FF00"/>
    </Node>)");
    Step();
    EXPECT_EQ(ColorAt(Capture(), {300, 0}), kGreen);
    Get<Renderable>("Fx")->SetSortingOrder(1);
    EXPECT_EQ(ColorAt(Capture(), {300, 0}), kRed);
}

}  // namespace
}  // namespace wm
