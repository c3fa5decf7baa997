#include <malloc.h>

#include "engine/base/format.h"
#include "engine/base/workers.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/custom_widget.h"
#include "engine/gui/draw/gui_order.h"
#include "engine/gui/draw/gui_shader.h"
#include "engine/gui/event_listener.h"
#include "engine/gui/font.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "engine/gui/ui_root.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "support/harness.h"
#include "support/test_atlas.h"

namespace wm::test {
namespace {

constexpr const char* kLongText = "A text long enough to reach back into the view";

struct Probe {
    Vec2 point;
    const char* color;
};

// How the long lists' rows look: a plate, an icon and a text.
struct RowLook {
    int plateHeight;
    int iconSide;
    int fontSize;
};

constexpr RowLook kTallRows{80, 60, 30};
constexpr RowLook kSlimRows{36, 30, 20};

// `count` rows, `pitch` apart from `top` down.
std::string ListRows(int count, int top, int pitch, const RowLook& look) {
    std::string rows;
    for (int row = 0; row < count; ++row) {
        rows += Format(R"(<Node name="Row{0}" at="0 {1}">
            <ColorRect name="Plate" size="380 {2}" color="503020"/>
            <Sprite name="Icon" sprite="quarters" at="150 0" size="{3} {3}"/>
            <Label name="Text" text="Row {0}" fontSize="{4}" size="240 {5}"/>
        </Node>)",
                       row, top - (pitch * row), look.plateHeight, look.iconSide, look.fontSize,
                       look.fontSize + 10);
    }
    return rows;
}

class GuiDrawing : public GuiTest {
protected:
    GuiDrawing() { Atlas::SetDefault(TestAtlas()); }

    /// Those with any red in them.
    static int LitPixels(const Image& picture) {
        int lit = 0;
        for (std::size_t at = 0; at < picture.pixels.size(); at += Image::kChannels) {
            lit += picture.pixels[at] > 0 ? 1 : 0;
        }
        return lit;
    }

    void ExpectColors(const std::vector<Probe>& probes) {
        const Image picture = Capture();
        for (const auto& [point, hex] : probes) {
            const Color drawn = ColorAt(picture, point);
            EXPECT_LT(glm::distance(drawn.ToVec4(), Color::FromHex(hex)->ToVec4()), 0.06F) << Format(
                "at {0} {1}: {2} {3} {4}, not {5}", point.x, point.y, drawn.r, drawn.g, drawn.b, hex);
        }
    }
};

TEST_F(GuiDrawing, SpritesTakeTheirShapes) {
    const std::vector<std::pair<const char*, std::vector<Probe>>> cases{
        {R"(sprite="quarters")", {{{-50, 50}, "FF0000"}, {{50, 50}, "00FF00"}, {{-50, -50}, "0000FF"}}},
        {R"(sprite="quarters" flip="Both")", {{{50, -50}, "FF0000"}, {{50, 50}, "0000FF"}}},
        {R"(sprite="quarters" grey="true")", {{{-50, 50}, "4C4C4C"}}},
        {R"(sprite="quarters" pivot="TopLeft")", {{{50, -50}, "FF0000"}, {{-50, 50}, "000000"}}},
        {R"(sprite="quarters" type="Tiled")",
         {{{-92, -92}, "0000FF"}, {{-60, -76}, "FF0000"}, {{104, 0}, "000000"}}},
        {R"(sprite="frame")", {{{-96, 0}, "FF0000"}, {{-80, 80}, "00FF00"}, {{0, 96}, "FF0000"}}},
        {R"(sprite="frame" type="Simple")", {{{-80, 80}, "FF0000"}}},
        {R"(sprite="white" type="Fitted" color="FF800080")", {{{0, 0}, "804000"}}},
        {R"(sprite="white" type="Filled" fillAmount="0.3")", {{{-45, 0}, "FFFFFF"}, {{-35, 0}, "000000"}}},
        {R"(sprite="white" type="Filled" fillDirection="Vertical" invert="true" fillAmount="0.3")",
         {{{0, 45}, "FFFFFF"}, {{0, 35}, "000000"}}},
        {R"(sprite="white" type="Filled" fillDirection="Radial360" fillAmount="0.375")",
         {{{90, 90}, "FFFFFF"}, {{80, -60}, "FFFFFF"}, {{60, -80}, "000000"}, {{-20, 80}, "000000"}}},
        {R"(sprite="absent")", {{{0, 0}, "000000"}}},
    };
    for (const auto& [attributes, probes] : cases) {
        SCOPED_TRACE(attributes);
        const Handle<Node> sprite = Build(Format(R"(<Sprite size="200 200" {0}/>)", attributes));
        ExpectColors(probes);
        sprite->DestroyNow();
    }
}

TEST_F(GuiDrawing, DepthCountsFromTheWidgetAboveAndThenTreeOrderDecides) {
    Build(R"(<Node>
        <ColorRect name="Raised" size="100 100" depth="1" color="FF0000">
            <ColorRect size="20 20" color="FFFFFF"/>
        </ColorRect>
        <Panel name="Window"><ColorRect size="200 200" depth="50" color="00FF00"/></Panel>
        <ColorRect name="Last" size="40 400" color="0000FF"/>
    </Node>)");
    ExpectColors({{{0, 0}, "FFFFFF"}, {{0, 30}, "FF0000"}, {{0, 80}, "0000FF"}, {{80, 80}, "00FF00"}});

    Find("Last")->SetSiblingIndex(0);
    ExpectColors({{{0, 80}, "00FF00"}});
    Get<Panel>("Window")->SetDepth(2);
    ExpectColors({{{0, 0}, "00FF00"}});
    Find("Window")->DestroyNow();
    ExpectColors({{{0, 0}, "FFFFFF"}, {{80, 80}, "000000"}});
}

TEST_F(GuiDrawing, NestedPanelsClipAndFade) {
    Build(R"(<Panel name="Outer" clipping="Hard" size="400 400">
        <Panel name="Inner" clipping="Soft" size="400 200" clipCenter="200 0" softness="0 80">
            <ColorRect size="2000 2000"/>
        </Panel>
    </Panel>)");
    ExpectColors({{{100, 0}, "FFFFFF"}, {{-5, 0}, "000000"}, {{205, 0}, "000000"}, {{100, 60}, "808080"}});

    Get<Panel>("Inner")->SetClipOffset({-100, 0});
    Get<Panel>("Outer")->SetAlpha(0.5F);
    ExpectColors({{{-5, 0}, "808080"}, {{100, 60}, "404040"}});

    // Its edge made hard where the clip stands.
    Get<Panel>("Inner")->SetSoftness(Vec2(0));
    ExpectColors({{{100, 60}, "808080"}});
}

TEST_F(GuiDrawing, AShadeIsAsStrongAsAPlainRectangleOfItsColour) {
    Build(R"(<Node>
        <ColorRect size="200 200" at="-200 0" color="FF800080"/>
        <HoleShade size="200 200" at="200 0" sprite="white" color="FF800080"/>
        <HoleShade size="200 200" at="0 -250" sprite="white" color="FF800080" holeRadius="50"/>
    </Node>)");
    ExpectColors(
        {{{-200, 0}, "804000"}, {{200, 0}, "804000"}, {{0, -250}, "000000"}, {{80, -250}, "804000"}});
}

// Near the top of a large hole its rim is almost flat, where coarse strips would shade a notch into it.
TEST_F(GuiDrawing, AHolesRimIsRoundUpClose) {
    Build(R"(<HoleShade size="400 400" sprite="white" color="FF800080" holeRadius="100"/>)");
    ExpectColors({{{27, 95}, "000000"}, {{-27, -95}, "000000"}, {{27, 105}, "804000"}, {{75, 75}, "804000"}});
}

TEST_F(GuiDrawing, TheWholeDesignFitsEveryShapeOfScreen) {
    Build(R"(<ColorRect size="1920 1080"/>)");
    SetScreen(kScreen20x9);
    ExpectColors({{{950, 530}, "FFFFFF"}, {{970, 0}, "000000"}});
    SetScreen(kScreen4x3);
    ExpectColors({{{715, 400}, "FFFFFF"}, {{0, 410}, "000000"}});
}

class BlueScissor : public CustomWidget {
public:
    void Draw(const GuiDrawContext&) override { Gl::ClearColor({0, 0, 1}); }
};

TEST_F(GuiDrawing, ScenesAndCustomWidgetsTakeTheirPlaceInTheOrder) {
    Build(R"(<Panel clipping="Hard" size="200 200">
        <ColorRect size="100 100" color="FF0000"/>
        <Node name="Custom"/>
        <ColorRect size="20 20"/>
    </Panel>)");
    Find("Custom")->Add<BlueScissor>();
    const Handle<UIRoot> behind = UIRoot::Create("Behind");
    behind->SetBehindScene(true);
    behind->GetNode()->Add<ColorRect>()->SetSize({1000, 1000});
    const Tracked camera;
    Renderer::On(Renderer::Pass::Scene).Add(&camera, [] {
        Gl::SetScissor(Rect{{}, GuiSpace::ToScreen({300, 300})});
        Gl::ClearColor({0, 1, 0});
    });
    ExpectColors({{{0, 0}, "FFFFFF"}, {{30, 30}, "0000FF"}, {{200, 200}, "00FF00"}, {{400, 400}, "FFFFFF"}});
}

TEST_F(GuiDrawing, AnOpaqueCoverOverTheWholeScreenLeavesOutWhatLiesBeneath) {
    const auto drawCallsWith = [this](const char* coverAttributes) {
        const Handle<Node> layout = Build(Format(R"(<Node>
            <Panel><ColorRect size="100 100" color="FF0000"/></Panel>
            <Panel><Sprite sprite="white" color="0000FF" {0}><With class="ScreenCover"/></Sprite></Panel>
            <Panel><ColorRect size="20 20" color="00FF00"/></Panel>
        </Node>)",
                                                 coverAttributes));
        ExpectColors({{{0, 0}, "00FF00"}});
        const int drawCalls = Renderer::Stats().drawCalls;
        const bool covered = Renderer::IsScreenCovered();
        layout->DestroyNow();
        return std::pair(drawCalls, covered);
    };
    const auto [coveredCalls, covered] = drawCallsWith(R"(stretch="Both" anchorTo="FullScreen")");
    EXPECT_TRUE(covered);
    for (const char* partial : {R"(stretch="Both" anchorTo="FullScreen" alpha="0.5")", R"(size="800 800")"}) {
        SCOPED_TRACE(partial);
        const auto [calls, isCovered] = drawCallsWith(partial);
        EXPECT_FALSE(isCovered);
        EXPECT_EQ(calls, coveredCalls + 1) << "the panel beneath";
    }
}

// A large picture beneath a sliced one with an opaque centre is drawn in bands around that centre once the
// pictures have come, which shows the same: a call for each band, and the frame and its faint border as they
// were.
TEST_F(GuiDrawing, AnOpaqueCentreLeavesOutTheLargePictureBeneathItAndShowsTheSame) {
    constexpr const char* kMark = R"(<With class="OpaqueCentre"/>)";
    const std::vector<std::tuple<const char*, const char*, int>> cases{
        {"", kMark, 3},
        {"", "", 0},
        {R"(alpha="0.5")", kMark, 0},
        {R"(color="FFFFFF80")", kMark, 0},
    };
    // A faint border, which shows what lies beneath it, around an opaque centre.
    Image glass = Image::Filled(32, 32, Color::FromBytes(255, 0, 0, 100));
    const Image centre = Image::Filled(16, 1, Color::FromBytes(0, 255, 0));
    for (int row = 8; row < 24; ++row) {
        std::ranges::copy(centre.pixels, glass.pixels.begin() + (row * glass.width + 8) * Image::kChannels);
    }
    const auto atlas = MakeRef<Atlas>(Texture::FromImage(std::move(glass)));
    atlas->Add("frame", {0, 0, 32, 32, Vec4(8)});
    Atlas::SetDefault(atlas);
    for (const auto& [attributes, children, bands] : cases) {
        SCOPED_TRACE(Format("{0} {1}", attributes, children));
        const Handle<Node> layout = Build(Format(R"(<Panel>
            <TextureWidget name="Backdrop" stretch="Both" anchorTo="FullScreen"/>
            <ColorRect size="100 100" color="0000FF"/>
            <Sprite sprite="frame" size="1400 800" {0}>{1}</Sprite>
        </Panel>)",
                                                 attributes, children));
        layout->Find("Backdrop")
            ->Get<TextureWidget>()
            ->SetTexture(Texture::FromImage(Image::Filled(64, 64, Color::FromBytes(200, 120, 40))));
        const Image whole = Capture();
        const int wholeCalls = Renderer::Stats().drawCalls;
        const Image banded = Capture();
        EXPECT_EQ(Renderer::Stats().drawCalls, wholeCalls + bands);
        EXPECT_TRUE(banded.pixels == whole.pixels);
        layout->DestroyNow();
    }
}

// A fade keeps the panel's calls and changes its vertices' alphas alone: each step, back to whole too,
// shows what the panel built at that alpha shows, and hides beneath an opaque centre only while it is whole.
TEST_F(GuiDrawing, APanelFadingShowsAtEachStepWhatItShowsBuiltAtThatAlpha) {
    const auto atlas = MakeRef<Atlas>(Texture::FromImage(Image::Filled(32, 32, Color::FromBytes(0, 255, 0))));
    atlas->Add("frame", {0, 0, 32, 32, Vec4(8)});
    Atlas::SetDefault(atlas);
    constexpr const char* kLayout = R"(<Panel name="Fading">
        <TextureWidget name="Backdrop" stretch="Both" anchorTo="FullScreen"/>
        <ColorRect size="100 100" color="0000FF"/>
        <Label text="Over" fontSize="40" size="300 60" color="FF40FF" alpha="0.8"/>
        <Sprite sprite="frame" size="1400 800"><With class="OpaqueCentre"/></Sprite>
        <Label text="Above" fontSize="40" size="300 60" at="0 200"/>
    </Panel>)";
    const Ref<Texture> backdrop = Texture::FromImage(Image::Filled(64, 64, Color::FromBytes(200, 120, 40)));
    const auto build = [this, &backdrop] {
        const Handle<Node> layout = Build(kLayout);
        layout->Get<TextureWidget>("Backdrop")->SetTexture(backdrop);
        return layout;
    };
    // The second frame after a change is the one that may leave a hidden place undrawn.
    const auto shown = [this](Node& layout, float alpha) {
        layout.Get<Panel>()->SetAlpha(alpha);
        Capture();
        return Capture();
    };
    constexpr std::array kSteps{1.0F, 0.5F, 0.2F, 1.0F, 0.6F};
    std::vector<Image> built;
    for (const float alpha : kSteps) {
        const Handle<Node> fresh = build();
        built.push_back(shown(*fresh, alpha));
        fresh->DestroyNow();
    }
    const Handle<Node> fading = build();
    for (std::size_t step = 0; step < kSteps.size(); ++step) {
        SCOPED_TRACE(kSteps[step]);
        EXPECT_TRUE(shown(*fading, kSteps[step]).pixels == built[step].pixels);
    }
}

TEST_F(GuiDrawing, ManyTexturesShareFewDrawCalls) {
    constexpr int kCount = 12;
    for (int index = 0; index < kCount; ++index) {
        const auto widget = Node::Create("Picture", Root())->Add<TextureWidget>();
        widget->SetTexture(Texture::FromImage(Image::Filled(40, 40, Color::FromBytes(index * 20, 0, 255))));
        widget->GetNode()->SetLocalPosition({index * 50, 0, 0});
    }
    ExpectColors({{{0, 0}, "0000FF"}, {{350, 0}, "8C00FF"}, {{550, 0}, "DC00FF"}});
    EXPECT_EQ(Renderer::Stats().drawCalls, kCount / 2) << "two textures to a call";
}

// Cells of a framed text with a mark, three textures, as a long list's are; each in a panel of its own when
// `ownPanels`, which draws one after the other.
std::string Cells(int count, int pitch, bool ownPanels) {
    std::string cells;
    for (int cell = 0; cell < count; ++cell) {
        const std::string look = Format(R"(<Node at="{0} 0">
            <Sprite sprite="frame" size="120 120"/>
            <Label text="{1}" fontSize="30" size="100 40"/>
            <ColorRect size="30 30" at="45 45" color="FFD000"/>
        </Node>)",
                                        -800 + (pitch * cell), cell);
        cells += ownPanels ? "<Panel>" + look + "</Panel>" : look;
    }
    return cells;
}

TEST_F(GuiDrawing, CellsThatShareTexturesShareCallsAndDrawAsIfEachCameAfterTheOneBefore) {
    constexpr int kCells = 12;
    struct Case {
        const char* name;
        int pitch;
        int mostCalls;
    };
    const std::vector<Case> cases{
        {"apart", 130, 2},
        {"each frame over the mark before", 100, kCells * 2},
    };
    for (const auto& [name, pitch, mostCalls] : cases) {
        SCOPED_TRACE(name);
        const Handle<Node> alone = Build("<Node>" + Cells(kCells, pitch, true) + "</Node>");
        const Image reference = Capture();
        alone->DestroyNow();
        const Handle<Node> shared = Build("<Node>" + Cells(kCells, pitch, false) + "</Node>");
        const Image picture = Capture();
        EXPECT_LE(Renderer::Stats().drawCalls, mostCalls);
        EXPECT_TRUE(picture.pixels == reference.pixels);
        shared->DestroyNow();
    }
}

TEST_F(GuiDrawing, MakingTheProgramsReadyDrawsNothingAndCountsNoCall) {
    Build(R"(<Sprite sprite="quarters" size="200 200"/>)");
    // The first frame of the process makes them ready already.
    Capture();
    const Image before = Capture();
    const int drawCalls = Renderer::Stats().drawCalls;
    const Tracked warming;
    // Before the GUI is drawn, so that any state it left behind would show.
    Renderer::On(Renderer::Pass::GuiBehind).Add(&warming, [] {
        GuiShader::Warm();
        RenderTarget::WarmResolve();
    });
    const Image after = Capture();
    EXPECT_TRUE(after.pixels == before.pixels);
    EXPECT_EQ(Renderer::Stats().drawCalls, drawCalls);
}

// Between small pictures of one texture, a background of another gets a call of its own with that texture
// alone; one a quarter of the screen or less shares.
TEST_F(GuiDrawing, ALargeBackgroundIsDrawnWithItsTextureAlone) {
    const auto drawCallsWith = [this](Vec2 backgroundSize) {
        const Ref<Texture> icons = Texture::FromImage(Image::Filled(8, 8, Color::FromBytes(255, 0, 0)));
        const Ref<Texture> background = Texture::FromImage(Image::Filled(8, 8, Color::FromBytes(0, 0, 255)));
        const Handle<Node> pictures = Node::Create("Pictures", Root());
        for (const auto& [texture, place, size] :
             {std::tuple(icons, Vec2(-300, 0), Vec2(40)), std::tuple(background, Vec2(), backgroundSize),
              std::tuple(icons, Vec2(300, 0), Vec2(40))}) {
            const auto widget = Node::Create("Picture", pictures)->Add<TextureWidget>();
            widget->SetTexture(texture);
            widget->SetSize(size);
            widget->GetNode()->SetLocalPosition({place, 0});
        }
        ExpectColors({{{-100, 0}, "0000FF"}, {{300, 0}, "FF0000"}});
        const int drawCalls = Renderer::Stats().drawCalls;
        pictures->DestroyNow();
        return drawCalls;
    };
    EXPECT_EQ(drawCallsWith({1900, 1000}), 3);
    EXPECT_EQ(drawCallsWith({400, 400}), 1);
}

// Columns one texel wide, alternately black and white, over most of the screen and on whole pixels: at three
// texels to a pixel only the halved copies show them as grey, where the full size alone would show each pixel
// black or white. At a texel to a pixel the full size shows the columns.
TEST_F(GuiDrawing, ALargePictureDrawnSmallerStillReadsItsHalvedCopies) {
    const int wide = 2 * FloorToInt(Screen::Width() * 0.42F);
    const Vec2 size(wide / GuiSpace::PixelsPerUnit(), GuiSpace::ScreenRect().Size().y * 0.8F);
    for (const int texelsPerPixel : {3, 1}) {
        SCOPED_TRACE(texelsPerPixel);
        const int width = wide * texelsPerPixel;
        Image columns = Image::Filled(width, 4, Color::FromBytes(0, 0, 0));
        for (int column = 0; column < width; column += 2) {
            for (int row = 0; row < columns.height; ++row) {
                std::fill_n(
                    &columns.pixels[static_cast<std::size_t>((row * width + column) * Image::kChannels)], 3,
                    255);
            }
        }
        const auto widget = Node::Create("Picture", Root())->Add<TextureWidget>();
        widget->SetTexture(Texture::FromImage(std::move(columns)));
        widget->SetSize(size);
        const Image picture = Capture();
        float darkest = 1;
        float lightest = 0;
        for (int step = 0; step < 6; ++step) {
            const float red = ColorAt(picture, {(step + 0.5F) / GuiSpace::PixelsPerUnit(), 0}).r;
            darkest = std::min(darkest, red);
            lightest = std::max(lightest, red);
        }
        if (texelsPerPixel > 1) {
            EXPECT_LE(lightest - darkest, 0.06F) << "smoothed to grey";
        } else {
            EXPECT_GE(lightest - darkest, 0.9F) << "sharp columns";
        }
        widget->GetNode()->DestroyNow();
    }
}

// A window about to open has its pictures unpacked on the workers, those of its hidden parts left out: its
// first frame draws them whole, where a picture first asked for by that frame is still on its way.
TEST_F(GuiDrawing, PicturesPreparedForAWindowHaveComeByItsFirstFrame) {
    const Handle<Node> window = Build(R"(<Node>
        <TextureWidget name="Shown" size="40 40"/>
        <Node name="Hidden" active="false"><TextureWidget name="Picture" size="40 40"/></Node>
    </Node>)");
    const std::string png = Image::Filled(4, 4, {1, 0, 0, 1}).EncodePng();
    Get<TextureWidget>("Shown")->SetTexture(Texture::Decode({"art", "shown", "png", png}));
    Get<TextureWidget>("Hidden/Picture")->SetTexture(Texture::Decode({"art", "hidden", "png", png}));
    window->SetActive(false);
    Display::RequireContext();
    const auto awaitedInFirstFrame = [&] {
        window->SetActive(true);
        Step();
        Renderer::Stats() = {};
        Renderer::DrawFrame();
        return Renderer::Stats().awaitedPictures;
    };
    PictureWidget::PrepareUnder(*window);
    Find("Hidden")->SetActive(true);
    EXPECT_EQ(awaitedInFirstFrame(), 1);
}

// What a window's walk for pictures keeps holds only while nothing changes: each change made while it is
// closed that gives a row a picture new to it is prepared at the next open, which then shows what the same
// window built anew shows.
// Rows walked again share their atlas with rows walked before them in the same walk, and each still lists
// it: once those rows are gone, a row kept from that walk has its atlas prepared for it.
TEST_F(GuiDrawing, ARowKeptFromAWalkListsTheAtlasItSharedWithRowsGoneSince) {
    Display::RequireContext();
    const auto atlas = MakeRef<Atlas>(
        Texture::Decode({"art", "shared", "png", Image::Filled(4, 4, Color(0, 1, 0, 1)).EncodePng()}));
    atlas->Add("a", {0, 0, 2, 2, Vec4()});
    atlas->Add("b", {2, 2, 2, 2, Vec4()});
    // More rows than one branch holds, so that each row is kept as a branch of its own.
    constexpr int kRows = 40;
    std::string rows;
    for (int row = 0; row < kRows; ++row) {
        rows += Format(R"(<Sprite name="Row{0}" size="16 16" at="{1} {2}"/>)", row, -180 + (40 * (row % 10)),
                       60 - (40 * (row / 10)));
    }
    const Handle<Node> window = Build(Format("<Node>{0}</Node>", rows));
    for (int row = 0; row < kRows; ++row) {
        const auto sprite = window->Get<Sprite>(Format("Row{0}", row));
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName("a");
    }
    PictureWidget::Kept kept;
    const auto reopen = [&](const std::function<void()>& change) {
        window->SetActive(false);
        Step();
        change();
        Step();
        Texture::ReleaseAll();
        kept.Prepare(*window);
        window->SetActive(true);
        Step();
        Renderer::Stats() = {};
        Renderer::DrawFrame();
        return Renderer::Stats().awaitedPictures;
    };
    kept.Prepare(*window);
    Capture();
    EXPECT_EQ(reopen([&] {
                  window->Get<Sprite>("Row1")->SetSpriteName("b");
                  window->Get<Sprite>("Row2")->SetSpriteName("b");
              }),
              0);
    EXPECT_EQ(reopen([&] {
                  for (int row = 0; row < kRows; ++row) {
                      if (row != 2) {
                          window->Find(Format("Row{0}", row))->DestroyNow();
                      }
                  }
              }),
              0);
    window->DestroyNow();
}

TEST_F(GuiDrawing, APictureChangedWhileAWindowWasClosedIsPreparedForItsNextOpen) {
    std::string rows;
    for (int row = 0; row < 40; ++row) {
        rows += Format(R"(<Node name="Row{0}" at="{1} {2}">
            <TextureWidget name="Icon" size="16 16"/>
            <Node name="Badge" active="false" at="0 -12"><TextureWidget name="Picture" size="8 8"/></Node>
        </Node>)",
                       row, -180 + (40 * (row % 10)), 60 - (40 * (row / 10)));
    }
    const std::string layout = Format("<Node>{0}</Node>", rows);
    int made = 0;
    const auto picture = [&](Color color) {
        return Texture::Decode(
            {"art", Format("picture{0}", made++), "png", Image::Filled(4, 4, color).EncodePng()});
    };
    const Ref<Texture> plain = picture({0.5F, 0.5F, 0.5F, 1});
    using Change = std::function<void(Node&, const Ref<Texture>&)>;
    const auto nothing = [](Node&, const Ref<Texture>&) {};
    const auto newRow = [](Node& window, const char* name, const Ref<Texture>& texture) {
        const Handle<Node> row = Node::Create(name, &window);
        row->SetLocalPosition({0, -100, 0});
        const auto icon = row->Add<TextureWidget>();
        icon->SetSize({16, 16});
        icon->SetTexture(texture);
    };
    struct Case {
        const char* name;
        Change before;
        Change change;
    };
    const std::vector<Case> cases{
        {"picture swapped", nothing,
         [](Node& window, const Ref<Texture>& texture) {
             window.Get<TextureWidget>("Row3/Icon")->SetTexture(texture);
         }},
        {"branch switched on", nothing,
         [](Node& window, const Ref<Texture>& texture) {
             window.Get<TextureWidget>("Row5/Badge/Picture")->SetTexture(texture);
             window.Find("Row5/Badge")->SetActive(true);
         }},
        {"widget switched on",
         [](Node& window, const Ref<Texture>&) { window.Get<TextureWidget>("Row7/Icon")->SetEnabled(false); },
         [](Node& window, const Ref<Texture>& texture) {
             const auto icon = window.Find("Row7/Icon")->Get<TextureWidget>();
             icon->SetTexture(texture);
             icon->SetEnabled(true);
         }},
        {"widget added", nothing,
         [](Node& window, const Ref<Texture>& texture) {
             const auto icon = window.Find("Row9")->Add<TextureWidget>();
             icon->SetSize({24, 24});
             icon->SetTexture(texture);
         }},
        {"row added", nothing,
         [&](Node& window, const Ref<Texture>& texture) { newRow(window, "Row40", texture); }},
        {"row made anew", nothing,
         [&](Node& window, const Ref<Texture>& texture) {
             window.Find("Row2")->DestroyNow();
             newRow(window, "Row2", texture);
         }},
    };
    Display::RequireContext();
    const auto build = [&](const Case& one) {
        const Handle<Node> window = Build(layout);
        for (int row = 0; row < 40; ++row) {
            window->Get<TextureWidget>(Format("Row{0}/Icon", row))->SetTexture(plain);
        }
        one.before(*window, plain);
        return window;
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const Handle<Node> fresh = build(one);
        one.change(*fresh, picture({0, 1, 0, 1}));
        const Image built = Capture();
        fresh->DestroyNow();

        const Handle<Node> window = build(one);
        PictureWidget::Kept kept;
        kept.Prepare(*window);
        Capture();
        window->SetActive(false);
        Step();
        one.change(*window, picture({0, 1, 0, 1}));
        Step();
        kept.Prepare(*window);
        window->SetActive(true);
        Step();
        Renderer::Stats() = {};
        Renderer::DrawFrame();
        EXPECT_EQ(Renderer::Stats().awaitedPictures, 0);
        EXPECT_TRUE(Capture().pixels == built.pixels);
        window->DestroyNow();
    }
}

// A picture readied ahead of every window, as the start-up does, holds the frames until its pixels have come,
// and the first frame that then shows it awaits nothing.
TEST_F(GuiDrawing, APictureAwaitedAheadHoldsTheFramesUntilItsPixelsCome) {
    const Ref<Texture> texture =
        Texture::Decode({"art", "ahead", "png", Image::Filled(4, 4, {1, 0, 0, 1}).EncodePng()});
    Display::RequireContext();
    Workers::SetDelay(0.05);
    Renderer::Stats() = {};
    EXPECT_FALSE(texture->AwaitPrepared(Texture::Alpha::Premultiplied));
    EXPECT_EQ(Renderer::Stats().awaitedPictures, 1);
    Workers::SetDelay(0);
    Step();
    Renderer::Stats() = {};
    EXPECT_TRUE(texture->AwaitPrepared(Texture::Alpha::Premultiplied));
    Build(R"(<TextureWidget name="Ahead" size="40 40"/>)");
    Get<TextureWidget>("Ahead")->SetTexture(texture);
    Step();
    Renderer::Stats() = {};
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::Stats().awaitedPictures, 0);
    ExpectColors({{{0, 0}, "FF0000"}});
}

TEST_F(GuiDrawing, OnlyThePanelThatChangedIsRebuilt) {
    Build(R"(<Node>
        <Panel><Sprite name="A" sprite="white"/><Label name="B" text="b"/></Panel>
        <Panel><Label text="c"/></Panel>
    </Node>)");
    const auto rebuildsAfter = [this](const std::function<void()>& change) {
        change();
        Step();
        return Renderer::Stats().vertexRebuilds;
    };
    EXPECT_EQ(rebuildsAfter([] {}), 0);
    EXPECT_EQ(rebuildsAfter([this] { Get<Sprite>("A")->SetSpriteName("white"); }), 0);
    EXPECT_EQ(rebuildsAfter([this] { Find("A")->SetLocalPosition({5, 0, 0}); }), 1);
    EXPECT_EQ(rebuildsAfter([this] { Find("B")->SetActive(false); }), 1);
}

// A sprite outside the clip is filled only once it comes in, and then as it was changed while away.
TEST_F(GuiDrawing, ASpriteChangedOutsideItsClipShowsTheChangeWhenItComesIn) {
    Build(R"(<Panel clipping="Hard" size="200 200">
        <Sprite name="Row" sprite="white" size="100 100" at="400 0" color="FF0000"/>
    </Panel>)");
    const auto row = Get<Sprite>("Row");
    row->SetColor(*Color::FromHex("00FF00"));
    row->SetSize({150, 150});
    Step();
    ExpectColors({{{0, 0}, "000000"}, {{400, 0}, "000000"}});
    row->GetNode()->SetLocalPosition({0, 0, 0});
    ExpectColors({{{0, 0}, "00FF00"}, {{70, 0}, "00FF00"}, {{90, 0}, "000000"}});
}

class CountedLabel : public Label {
public:
    int Prepared() const { return prepared; }
    int Filled() const { return filled; }
    int Measured() const { return measured; }

    Vec2 Size() const override {
        ++measured;
        return Label::Size();
    }

protected:
    void Prepare() const override {
        ++prepared;
        Label::Prepare();
    }
    void Fill(Geometry& quads) const override {
        ++filled;
        Label::Fill(quads);
    }

private:
    mutable int prepared = 0;
    mutable int filled = 0;
    mutable int measured = 0;
};

// Ten rows in a view of two. Those outside are neither laid out nor filled, nor is a one-line text that
// follows its size measured; and once scrolled in, changed while away or not, they show as rows built in view
// do.
TEST_F(GuiDrawing, RowsOutsideTheClipShowWhenScrolledInAsRowsBuiltInView) {
    const auto build = [this](float contentY, const char* firstText) {
        std::string rows;
        for (int row = 0; row < 10; ++row) {
            rows += Format(R"(<Node name="Row{0}" at="0 {1}">
                <ColorRect size="380 80" color="503020"/>
                <Sprite name="Icon" sprite="quarters" at="150 0" size="60 60"/>
                <Label name="Text" text="Row {0}" fontSize="30" size="240 40" shadow="2 -2"/>
                <Node name="OneLine" at="-100 -20"/>
            </Node>)",
                           row, 50 - (100 * row));
        }
        const Handle<Node> layout = Build(Format(
            R"(<Panel clipping="Hard" size="400 200"><Node name="Content" at="0 {0}">{1}</Node></Panel>)",
            contentY, rows));
        const Handle<CountedLabel> counted = Find("Row1")->Add<CountedLabel>();
        counted->SetSize({100, 30});
        counted->SetText("counted");
        const Handle<CountedLabel> following = Find("Row0/OneLine")->Add<CountedLabel>();
        following->SetSize({200, 30});
        following->SetOverflow(Overflow::ResizeHeight);
        following->SetMaxLines(1);
        following->SetText("12:34:56");
        Get<Label>("Row0/Text")->SetText(firstText);
        return std::tuple(layout, counted, following);
    };
    const auto [inView, inViewCounted, inViewFollowing] = build(0, "Changed");
    const Image builtInView = Capture();
    inView->DestroyNow();

    const auto [away, counted, following] = build(-1000, "Row 0");
    Step();
    EXPECT_EQ(counted->Prepared(), 0);
    EXPECT_EQ(counted->Filled(), 0);
    EXPECT_EQ(following->Measured(), 0);
    Get<Label>("Row0/Text")->SetText("Changed");
    Get<Sprite>("Row0/Icon")->SetColor(*Color::FromHex("FFFFFF"));
    Step();
    EXPECT_EQ(counted->Filled(), 0);
    Find("Content")->SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(Capture().pixels == builtInView.pixels);
    EXPECT_EQ(counted->Filled(), 1);

    Find("Content")->SetLocalPosition({0, 1000, 0});
    Step();
    Find("Content")->SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(Capture().pixels == builtInView.pixels);
}

// Three hundred rows, which the batch passes over in blocks while they lie outside the view: scrolled away
// and back, with rows changed while out of view, each picture is that of the same rows built where they
// stand.
TEST_F(GuiDrawing, ALongListScrolledShowsWhatTheSameListBuiltWhereItStandsShows) {
    const auto change = [this] {
        Get<Label>("Row150/Text")->SetText("Changed");
        Get<Widget>("Row151/Icon")->SetSize({90, 30});
        Get<Widget>("Row152/Text")->SetPivot(Pivot::Left);
        Find("Row153")->SetLocalPosition({60, 80 - (40 * 153), 0});
        // From far away into the view at the start, and reaching into it from far away.
        Find("Row250")->SetLocalPosition({0, 40, 0});
        Get<Widget>("Row280/Plate")->SetSize({20, 22000});
        // A row's own widget, from far away into the view at the start.
        Find("Row260/Icon")->SetLocalPosition({-170, 10360, 0});
    };
    const auto build = [this](float contentY) {
        return Build(Format(
            R"(<Panel clipping="Hard" size="400 200"><Node name="Content" at="0 {0}">{1}</Node></Panel>)",
            contentY, ListRows(300, 80, 40, kSlimRows)));
    };
    const std::vector<float> positions{0, 1000, 6000, 11900, 6040, 3000, 0, 6000};
    const Handle<Node> list = build(0);
    // Long enough for the rows to be put into blocks and measured.
    Step(10);
    change();
    std::vector<Image> scrolled;
    for (const float position : positions) {
        Find("Content")->SetLocalPosition({0, position, 0});
        scrolled.push_back(Capture());
    }
    list->DestroyNow();
    for (std::size_t at = 0; at < positions.size(); ++at) {
        SCOPED_TRACE(positions[at]);
        const Handle<Node> fresh = build(positions[at]);
        change();
        const Image built = Capture();
        EXPECT_GT(LitPixels(built), 0);
        EXPECT_TRUE(built.pixels == scrolled[at].pixels);
        fresh->DestroyNow();
    }
}

// A widget found outside its clip is looked at again after any change that can bring it in.
TEST_F(GuiDrawing, AWidgetOutsideItsClipComesInWithEveryChangeThatBringsIt) {
    const std::vector<std::pair<const char*, std::function<void(GuiDrawing&)>>> cases{
        {"the clip moves", [](GuiDrawing& test) { test.Get<Panel>("View")->SetClipOffset({400, 0}); }},
        {"its parent moves", [](GuiDrawing& test) { test.Find("Content")->SetLocalPosition({-400, 0, 0}); }},
        {"it grows", [](GuiDrawing& test) { test.Get<Widget>("Content/Box")->SetSize({300, 100}); }},
        {"its pivot turns",
         [](GuiDrawing& test) { test.Get<Widget>("Content/Box")->SetPivot(Pivot::Right); }},
        {"its picture grows",
         [](GuiDrawing& test) { test.Get<Sprite>("Content/Auto")->SetSpriteName("quarters"); }},
        {"its text grows", [](GuiDrawing& test) { test.Get<Label>("Content/Free")->SetText(kLongText); }},
        {"its text takes its own size",
         [](GuiDrawing& test) {
             const Handle<Label> sized = test.Get<Label>("Content/Sized");
             sized->SetText(kLongText);
             sized->SetOverflow(Overflow::ResizeFreely);
         }},
    };
    for (const auto& [change, apply] : cases) {
        SCOPED_TRACE(change);
        const Handle<Node> layout = Build(R"(<Panel name="View" clipping="Hard" size="400 200">
            <Node name="Content">
                <ColorRect name="Box" at="280 0" size="100 100"/>
                <Sprite name="Auto" sprite="white" pivot="Right" at="220 80"/>
                <Label name="Free" text="a" overflow="ResizeFreely" pivot="Right" at="700 50"/>
                <Label name="Sized" text="a" pivot="Right" at="700 -50" size="40 40"/>
            </Node>
        </Panel>)");
        EXPECT_EQ(LitPixels(Capture()), 0);
        apply(*this);
        EXPECT_GT(LitPixels(Capture()), 0);
        layout->DestroyNow();
    }
}

// What a label draws may reach beyond its rectangle: from just outside the clip, that part still shows.
TEST_F(GuiDrawing, ALabelJustOutsideItsClipShowsWhatReachesIn) {
    const std::vector<const char*> cases{
        R"(at="0 110" size="300 10" fontSize="80" overflow="Clamp")",
        R"(at="0 140" size="300 30" fontSize="20" shadow="0 -70" shadowColor="FFFFFF")",
        R"(at="-215 0" size="10 60" fontSize="60" overflow="Clamp" pivot="Left")",
    };
    for (const char* attributes : cases) {
        SCOPED_TRACE(attributes);
        const Handle<Node> layout = Build(
            Format(R"(<Panel clipping="Hard" size="400 200"><Label text="Wg" {0}/></Panel>)", attributes));
        EXPECT_GT(LitPixels(Capture()), 0);
        layout->DestroyNow();
    }
}

// What the order holds of the widgets and listeners under `root`, by their paths below it, with their layers'
// panels.
std::vector<std::string> OrderUnder(const Node& root) {
    const GuiOrder& order = GuiOrder::Current();
    const auto below = [&](const Node& node) { return node.Path().substr(root.Path().size()); };
    std::vector<std::string> found;
    for (const GuiSlot<Widget>& slot : order.Widgets()) {
        if (const Handle<Node> node = slot.element->GetNode(); node->IsChildOf(const_cast<Node*>(&root))) {
            found.push_back(below(*node) + " in " + below(*order.LayerOf(slot).panel->GetNode()));
        }
    }
    for (const GuiSlot<EventListener>& slot : order.Listeners()) {
        if (const Handle<Node> node = slot.element->GetNode(); node->IsChildOf(const_cast<Node*>(&root))) {
            found.push_back("touch " + below(*node));
        }
    }
    return found;
}

// A long list's panel keeps its order while nothing under it changes. Each change beneath it, made while its
// window is open or closed, shows as in a copy of the window whose order is collected afresh.
TEST_F(GuiDrawing, ALargePanelsKeptOrderFollowsEachChangeBeneathIt) {
    const auto row = [](Node& window, int index) {
        return window.Find(Format("List/Content/Row{0}", index));
    };
    const std::vector<std::pair<const char*, std::function<void(Node&)>>> cases{
        {"a row is switched off", [&](Node& window) { row(window, 3)->SetActive(false); }},
        {"a widget is disabled",
         [&](Node& window) { row(window, 4)->Get<Widget>("Icon")->SetEnabled(false); }},
        {"a row moves to the front", [&](Node& window) { row(window, 30)->SetSiblingIndex(0); }},
        {"a widget is raised", [&](Node& window) { row(window, 5)->Get<Widget>("Bg")->SetDepth(3); }},
        {"a row is added", [&](Node& window) { row(window, 1)->Clone(window.Find("List/Content")); }},
        {"a row is destroyed", [&](Node& window) { row(window, 2)->DestroyNow(); }},
        {"a widget is added", [&](Node& window) { row(window, 6)->Add<ColorRect>(); }},
        {"a widget is removed", [&](Node& window) { row(window, 7)->Get<Widget>("Bg")->Destroy(); }},
        {"a row moves out", [&](Node& window) { row(window, 8)->SetParent(&window); }},
        {"the list is lowered", [&](Node& window) { window.Get<Panel>("List")->SetDepth(-1); }},
    };
    std::string rows;
    for (int row = 0; row < 40; ++row) {
        rows += Format(R"(<Node name="Row{0}" at="0 {1}">
            <ColorRect name="Bg" size="380 40" touchable="true"/>
            <Sprite name="Icon" sprite="white" size="30 30"/>
            <Label name="Text" text="Row {0}"/>
        </Node>)",
                       row, 180 - (45 * row));
    }
    const std::string layout = Format(R"(<Panel name="Window">
        <ColorRect name="Back" size="500 500"/>
        <Panel name="List" clipping="Hard" size="400 400"><Node name="Content">{0}</Node></Panel>
    </Panel>)",
                                      rows);
    for (const bool whileClosed : {false, true}) {
        for (const auto& [change, apply] : cases) {
            SCOPED_TRACE(Format("{0}{1}", change, whileClosed ? " while closed" : ""));
            const Handle<Node> window = Build(layout);
            const std::vector<std::string> before = OrderUnder(*window);
            if (whileClosed) {
                window->SetActive(false);
                Step();
            }
            apply(*window);
            Step();
            window->SetActive(true);
            Step();
            const std::vector<std::string> after = OrderUnder(*window);
            EXPECT_NE(after, before);
            const Handle<Node> copy = window->Clone(window->Parent());
            Step();
            EXPECT_EQ(after, OrderUnder(*copy));
            window->DestroyNow();
            copy->DestroyNow();
        }
    }
}

// A closed window's batches wait a while for its return, and then go. What changed while it was closed,
// scrolled in or out, shows as in the same window built anew, whether it comes back soon or late.
TEST_F(GuiDrawing, AWindowOpenedAgainShowsWhatTheSameWindowBuiltAnewShows) {
    const std::string layout = Format(R"(<Panel name="Window">
        <Panel name="List" clipping="Hard" size="400 400"><Node name="Content">{0}</Node></Panel>
    </Panel>)",
                                      ListRows(30, 150, 100, kTallRows));
    const auto change = [](Node& window) {
        window.Get<Label>("List/Content/Row0/Text")->SetText("Changed");
        window.Get<Sprite>("List/Content/Row3/Icon")->SetColor(*Color::FromHex("40FF40"));
        window.Get<Sprite>("List/Content/Row4/Icon")->SetSize({30, 30});
        window.Find("List/Content")->SetLocalPosition({0, 200, 0});
    };
    const Handle<Node> fresh = Build(layout);
    change(*fresh);
    const Image built = Capture();
    fresh->DestroyNow();

    for (const float closedSeconds : {0.0F, 40.0F}) {
        SCOPED_TRACE(closedSeconds);
        const Handle<Node> window = Build(layout);
        Capture();
        window->SetActive(false);
        Step();
        RunFor(closedSeconds);
        // A frame drawn while it is closed is when its batches go.
        Capture();
        change(*window);
        Step();
        window->SetActive(true);
        EXPECT_TRUE(Capture().pixels == built.pixels);
        window->DestroyNow();
    }
}

// A long list's batch, put into blocks while it was open, keeps them through a close while its panel's order
// is kept: whatever changed while it was closed shows at the next open as in the same list built anew.
TEST_F(GuiDrawing, ALongListOpenedAgainShowsEachChangeMadeWhileItWasClosed) {
    const std::string layout = Format(R"(<Panel name="Window">
        <Panel name="List" clipping="Hard" size="400 200"><Node name="Content">{0}</Node></Panel>
    </Panel>)",
                                      ListRows(100, 80, 40, kSlimRows));
    const std::vector<std::pair<const char*, std::function<void(Node&)>>> cases{
        {"nothing", [](Node&) {}},
        {"a text in view",
         [](Node& window) { window.Get<Label>("List/Content/Row1/Text")->SetText("Changed"); }},
        {"a row from far below into view",
         [](Node& window) { window.Find("List/Content/Row80")->SetLocalPosition({40, 40, 0}); }},
        {"a row in view out of it",
         [](Node& window) { window.Find("List/Content/Row2")->SetLocalPosition({0, -3000, 0}); }},
        {"a plate from far below grown into view",
         [](Node& window) { window.Get<Widget>("List/Content/Row90/Plate")->SetSize({20, 7200}); }},
        {"the list scrolled",
         [](Node& window) { window.Find("List/Content")->SetLocalPosition({0, 2000, 0}); }},
        {"a row in view put last among its siblings",
         [](Node& window) { window.Find("List/Content/Row1")->SetSiblingIndex(99); }},
        {"a row in view switched off",
         [](Node& window) { window.Find("List/Content/Row1")->SetActive(false); }},
        {"a widget in view disabled",
         [](Node& window) { window.Get<Widget>("List/Content/Row0/Icon")->SetEnabled(false); }},
        {"a row copied into view",
         [](Node& window) {
             window.Find("List/Content/Row70")
                 ->Clone(window.Find("List/Content"))
                 ->SetLocalPosition({0, 0, 0});
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        const Handle<Node> fresh = Build(layout);
        change(*fresh);
        const Image built = Capture();
        fresh->DestroyNow();

        const Handle<Node> window = Build(layout);
        // Long enough for the rows to be put into blocks and measured.
        Step(10);
        window->SetActive(false);
        Step();
        change(*window);
        Step();
        window->SetActive(true);
        const Image opened = Capture();
        EXPECT_GT(LitPixels(opened), 0);
        EXPECT_TRUE(opened.pixels == built.pixels);
        window->DestroyNow();
    }
}

// A scroll view's rows that it cannot reach sleep, each keeping its switch and its place; scrolled by steps,
// by jumps and by a glide, each picture is that of the same list built where it stands, and the content's
// bounds stay.
TEST_F(GuiDrawing, ARowThatAScrollBringsIntoReachShowsAsInTheListBuiltWhereItStands) {
    constexpr float kViewHeight = 200;
    constexpr float kRowPitch = 40;
    constexpr float kWakesWithin = kViewHeight / 4;
    constexpr float kRestsBeyond = kViewHeight;
    constexpr float kGlideStrength = 6;
    constexpr std::size_t kMostGlideFrames = 120;
    const auto build = [this](float scrolled) {
        const Handle<Node> window = Build(Format(R"(<Panel name="Window">
            <ScrollView name="View" size="400 200">
                <Grid name="Grid" at="0 80" cell="400 40" columns="1">{0}</Grid>
            </ScrollView>
        </Panel>)",
                                                 ListRows(200, 0, 0, kSlimRows)));
        Get<ScrollView>("View")->MoveRelative({0, scrolled});
        return window;
    };
    // Off the rows' pitch too, so that rows stand across the clip's edges.
    std::vector<float> positions{0, 40, 80, 120, 360, 3000, 3020, 3040, 7800, 7760, 2000, 0, 10};
    const Handle<Node> list = build(0);
    const Handle<ScrollView> view = Get<ScrollView>("View");
    const Rect bounds = view->ContentBounds();
    const float home = Find("View")->LocalPosition().y;
    std::vector<Image> scrolled;
    const auto look = [&] {
        scrolled.push_back(Capture());
        const List<Handle<Node>> rows = Find("Grid")->Children();
        EXPECT_GT(std::ranges::count_if(rows, [](const Handle<Node>& row) { return row->IsDormant(); }), 180);
        EXPECT_TRUE(std::ranges::all_of(rows, [](const Handle<Node>& row) { return row->ActiveSelf(); }));
        EXPECT_EQ(view->ContentBounds(), bounds);
        // Near the clip a row is awake, and beyond a view it sleeps, however the view got there.
        const float top = Find("View")->Position().y + view->GetPanel()->LocalRect().max.y;
        for (const Handle<Node>& row : rows) {
            const float below = top - row->Position().y;
            if (below > -kWakesWithin && below < kViewHeight + kWakesWithin) {
                EXPECT_FALSE(row->IsDormant()) << row->Name();
            } else if (below < -kRestsBeyond - kRowPitch || below > kViewHeight + kRestsBeyond + kRowPitch) {
                EXPECT_TRUE(row->IsDormant()) << row->Name();
            }
        }
    };
    // A list just built runs only the rows within reach, not those within the margin a moving view keeps.
    Step();
    const auto awake = [&] {
        return std::ranges::count_if(Find("Grid")->Children(),
                                     [](const Handle<Node>& row) { return !row->IsDormant(); });
    };
    EXPECT_LE(awake(), static_cast<int>((kViewHeight + kWakesWithin) / kRowPitch) + 2);
    float standsAt = 0;
    for (const float position : positions) {
        SCOPED_TRACE(position);
        view->MoveRelative({0, position - std::exchange(standsAt, position)});
        look();
    }
    // A glide brings rows in by fractions of a pixel, frame after frame.
    view->SpringToAmount({0, 0.5F}, kGlideStrength);
    while (view->IsMoving() && positions.size() < kMostGlideFrames) {
        Step();
        positions.push_back(Find("View")->LocalPosition().y - home);
        SCOPED_TRACE(positions.back());
        look();
    }
    EXPECT_GT(positions.back(), 3000);
    list->DestroyNow();
    for (std::size_t at = 0; at < positions.size(); ++at) {
        SCOPED_TRACE(positions[at]);
        const Handle<Node> fresh = build(positions[at]);
        const Image built = Capture();
        EXPECT_GT(LitPixels(built), 0);
        EXPECT_TRUE(built.pixels == scrolled[at].pixels);
        EXPECT_EQ(Get<ScrollView>("View")->ContentBounds(), bounds);
        fresh->DestroyNow();
    }

    // A view switched off leaves every row to show.
    const Handle<Node> still = build(0);
    for (const Handle<Node>& row : Find("Grid")->Children()) {
        row->SetDormant(true);
    }
    Get<ScrollView>("View")->NoteDormantRows();
    Get<ScrollView>("View")->SetEnabled(false);
    EXPECT_TRUE(Capture().pixels == scrolled.front().pixels);
    EXPECT_FALSE(Find("Row150")->IsDormant());
    still->DestroyNow();
}

// A list scrolled by rows has its first rows fall dormant at each step, so its run begins with another widget
// every time: its panel's one batch serves it still, rather than a new batch, with storage of its own, for
// each row passed.
TEST_F(GuiDrawing, AListScrolledRowByRowKeepsOneBatchForItsPanel) {
    constexpr int kRows = 300;
    constexpr float kRowPitch = 40;
    constexpr int kSteps = 120;
    // Each batch of these rows holds tens of kilobytes; a few may come and go with the frames.
    constexpr std::size_t kMostGrowthBytes = 256 * 1024;
    Build(Format(R"(<Panel name="Window">
        <ScrollView name="View" size="400 200">
            <Grid name="Grid" at="0 80" cell="400 40" columns="1">{0}</Grid>
        </ScrollView>
    </Panel>)",
                 ListRows(kRows, 0, 0, kSlimRows)));
    const Handle<ScrollView> view = Get<ScrollView>("View");
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    const auto scroll = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            view->MoveRelative({0, kRowPitch});
            Step();
        }
    };
    scroll(kSteps / 4);
    const std::size_t before = heapInUse();
    scroll(kSteps);
    EXPECT_TRUE(Find("Row0")->IsDormant());
    EXPECT_LT(heapInUse(), before + kMostGrowthBytes);
}

TEST_F(GuiDrawing, ARenderTargetShowsWhatWasDrawnIntoIt) {
    const auto target = MakeRef<RenderTarget>(64, 64, 4);
    Root()->Add<TextureWidget>()->SetTexture(target);
    Renderer::On(Renderer::Pass::Offscreen).Add(target.Get(), [raw = target.Get()] {
        raw->BeginDrawing();
        Gl::SetScissor(Rect{{0, 32}, {64, 64}});
        Gl::ClearColor({1, 1, 0});
    });
    ExpectColors({{{0, 16}, "FFFF00"}, {{0, -16}, "000000"}});
}

// Targets of one sample count draw into the same samples, one after another: each keeps its own picture, and
// one drawn into again after another took the samples goes on from what it showed.
TEST_F(GuiDrawing, RenderTargetsThatShareTheirSamplesKeepTheirOwnPictures) {
    constexpr int kSide = 64;
    const auto first = MakeRef<RenderTarget>(kSide, kSide, 4);
    const auto second = MakeRef<RenderTarget>(kSide / 2, kSide / 2, 4);
    bool again = false;
    Renderer::On(Renderer::Pass::Offscreen).Add(first.Get(), [&] {
        first->BeginDrawing();
        if (again) {
            Gl::SetScissor(Rect{{0, kSide / 2}, {kSide, kSide}});
            Gl::ClearColor({1, 1, 0});
            Gl::SetScissor(std::nullopt);
        } else {
            Gl::ClearColor({1, 0, 0});
        }
        second->BeginDrawing();
        Gl::ClearColor({0, 1, 0});
    });
    Capture();
    again = true;
    Capture();
    const Image picture = first->ReadPixels();
    EXPECT_EQ(picture.At(kSide / 2, kSide / 4), Color(1, 1, 0));
    EXPECT_EQ(picture.At(kSide / 2, kSide * 3 / 4), Color(1, 0, 0));
    EXPECT_EQ(second->ReadPixels().At(kSide / 4, kSide / 4), Color(0, 1, 0));
}

TEST_F(GuiDrawing, AtlasFilesLoadAndMalformedFilesAreNamed) {
    const std::string png = Image::Filled(16, 16, {1, 0, 1}).EncodePng();
    const auto bundle = MakeRef<AssetBundle>(
        "art",
        AssetBundle::Files{
            {"page.png", png},
            {"short.png", png.substr(0, png.size() / 2)},
            {"good.atlas", R"({"texture": "page", "scale": 2, "sprites": {"a": {"rect": [0, 0, 16, 8]}}})"},
            {"outside.atlas", R"({"texture": "page", "sprites": {"a": {"rect": [8, 0, 16, 8]}}})"},
            {"junk.ttf", "junk"},
            {"bad.font", R"({"faces": ["junk"]})"}});
    const auto sprite = Root()->Add<Sprite>();
    sprite->SetAtlas(bundle->Load<Atlas>("good"));
    sprite->SetSpriteName("a");
    EXPECT_EQ(sprite->Size(), Vec2(8, 4));
    ExpectColors({{{0, 0}, "FF00FF"}});

    EXPECT_FALSE(bundle->Load<Texture>("short"));
    EXPECT_EQ(ExpectError("art:short.png"), 1);
    EXPECT_FALSE(bundle->Load<Atlas>("outside"));
    EXPECT_EQ(ExpectError("art:outside.atlas"), 1);
    EXPECT_FALSE(bundle->Load<Font>("bad"));
    EXPECT_EQ(ExpectError("art:junk.ttf"), 1);
}

// An atlas whose file asks for no halved copies holds its page alone in the driver, and one that asks for
// more than the padding allows is refused by name.
TEST_F(GuiDrawing, AnAtlasKeepsTheHalvedCopiesItsFileAsksFor) {
    constexpr int kSide = 64;
    const auto bundle = MakeRef<AssetBundle>(
        "art", AssetBundle::Files{
                   {"page.png", Image::Filled(kSide, kSide, {0, 1, 0}).EncodePng()},
                   {"other.png", Image::Filled(kSide, kSide, {0, 1, 0}).EncodePng()},
                   {"halved.atlas", R"({"texture": "page", "sprites": {"a": {"rect": [0, 0, 64, 64]}}})"},
                   {"whole.atlas",
                    R"({"texture": "other", "mipLevels": 0, "sprites": {"a": {"rect": [0, 0, 64, 64]}}})"},
                   {"deep.atlas",
                    R"({"texture": "page", "mipLevels": 3, "sprites": {"a": {"rect": [0, 0, 64, 64]}}})"}});
    const auto sprite = Build(R"(<Sprite size="64 64"/>)")->Get<Sprite>();
    const auto heldFor = [&](const char* atlas) {
        sprite->SetAtlas(bundle->Load<Atlas>(atlas));
        sprite->SetSpriteName("a");
        Texture::ReleaseAll();
        Renderer::Stats() = {};
        ExpectColors({{{0, 0}, "00FF00"}});
        return Renderer::Stats().mostTextureBytes;
    };
    const std::size_t halved = heldFor("halved");
    const std::size_t whole = heldFor("whole");
    EXPECT_EQ(halved - whole, std::size_t{Image::kChannels} * kSide * kSide / 3);

    EXPECT_FALSE(bundle->Load<Atlas>("deep"));
    EXPECT_EQ(ExpectError("art:deep.atlas"), 1);
}

// A page in bands draws as one picture, the first band at the top, whether its bands come from the workers
// or it is captured at once, with or without what the workers readied.
TEST_F(GuiDrawing, AnAtlasInBandsDrawsAsOnePage) {
    const auto banded = [] {
        return MakeRef<AssetBundle>(
                   "art",
                   AssetBundle::Files{
                       {"top.png", Image::Filled(16, 4, {1, 0, 0}).EncodePng()},
                       {"bottom.png", Image::Filled(16, 12, {0, 0, 1}).EncodePng()},
                       {"page.atlas",
                        R"({"bands": ["top", "bottom"], "sprites": {"a": {"rect": [0, 0, 16, 16]}}})"}})
            ->Load<Atlas>("page");
    };
    const auto sprite = Build(R"(<Sprite size="160 160"/>)")->Get<Sprite>();
    const std::vector<Probe> probes{{{0, 70}, "FF0000"}, {{0, 30}, "0000FF"}, {{0, -70}, "0000FF"}};
    sprite->SetAtlas(banded());
    sprite->SetSpriteName("a");
    Display::RequireContext();
    sprite->GetAtlas()->GetTexture()->Prepare(Texture::Alpha::Premultiplied);
    Step();
    Renderer::Stats() = {};
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::Stats().awaitedPictures, 0);
    ExpectColors(probes);

    sprite->SetAtlas(banded());
    ExpectColors(probes);

    // Readied by the workers before a capture needs it, it is taken as they left it.
    sprite->SetAtlas(banded());
    sprite->GetAtlas()->GetTexture()->Prepare(Texture::Alpha::Premultiplied);
    Step();
    ExpectColors(probes);
}

// Each band goes to the driver as it comes, before a frame shows the page, and leaves the heap there; the
// page shows only once every band has come, and one damaged band leaves it clear rather than half filled.
TEST_F(GuiDrawing, ABandsPixelsLeaveTheHeapAsItComesAndThePageShowsOnlyWhole) {
    const std::string red = Image::Filled(16, 4, {1, 0, 0}).EncodePng();
    const std::string blue = Image::Filled(16, 12, {0, 0, 1}).EncodePng();
    const auto page = [](const std::string& top, const std::string& bottom) {
        return MakeRef<AssetBundle>(
                   "art",
                   AssetBundle::Files{
                       {"top.png", top},
                       {"bottom.png", bottom},
                       {"page.atlas",
                        R"({"bands": ["top", "bottom"], "sprites": {"a": {"rect": [0, 0, 16, 16]}}})"}})
            ->Load<Atlas>("page");
    };
    const auto sprite = Build(R"(<Sprite size="160 160"/>)")->Get<Sprite>();
    Display::RequireContext();
    const auto prepare = [&](const Ref<Atlas>& atlas) {
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName("a");
        atlas->GetTexture()->Prepare(Texture::Alpha::Premultiplied);
        Workers::WaitForAll();
        Step();
    };
    prepare(page(red, blue));
    EXPECT_EQ(Texture::UnpackedBytes(), 0U);
    Renderer::DrawFrame();
    ExpectColors({{{0, 70}, "FF0000"}, {{0, -70}, "0000FF"}});

    // Its header and end are whole, and its pixels cut short.
    prepare(page(red, blue.substr(0, 40) + blue.substr(blue.size() - 12)));
    EXPECT_EQ(ExpectError("The image is damaged"), 1);
    Renderer::DrawFrame();
    ExpectColors({{{0, 70}, "000000"}, {{0, -70}, "000000"}});
}

}  // namespace
}  // namespace wm::test
