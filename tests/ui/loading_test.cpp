/*
 * Checks the loading screen and the border around the game by raising the actions of the stage,
 * version and config managers by hand, then reading back labels, the bar, the art and texture
 * memory. The fixture prepares the loading screen before each test body, and a test then opens it
 * with SetActive or a stage switch. Tips and start-up texts sit in shared config managers, which
 * two of the tests rewrite in place.
 */
#include <set>

#include "app/screen_mgr.h"
#include "app/version/game_version_mgr.h"
#include "config/config_mgr.h"
#include "config/loading_tips_config.h"
#include "config/message_config.h"
#include "engine/base/workers.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/sprite.h"
#include "engine/render/texture.h"
#include "support/game/window_test.h"
#include "ui/hud/background_ui.h"
#include "ui/hud/loading_ui.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eGameStage;

class LoadingTest : public test::WindowTest {
protected:
    LoadingTest() {
        // The reference members declared below are bound before this body runs, so `loading` is
        // usable here.
        loading.CheckLoadResource();
        loading.Init();
    }

    static void StartOn(int width, int height) {
        // The size is written before Init, so that the border is worked out from it.
        ScreenMgr::Instance().originScreenWidth = width;
        ScreenMgr::Instance().originScreenHeight = height;
        BackgroundUI::Instance().Init();
    }

    LoadingUI& loading = LoadingUI::Instance();
    StageMgr& stages = StageMgr::Instance();
};

using LoadingGallery = LoadingTest;

TEST_F(LoadingTest, CoversASceneChangeButNotTheWayIntoABattle) {
    stages.OnStartSwitchGameStageAction(eGS_Main, eGS_Main);
    EXPECT_EQ(TextOf("ProgressLabel"), "11%");
    // The label runs ahead of the reported progress: a switch starts at 11%, and 0.95 already
    // reads as 100%.
    stages.OnSwitchGameStageProcessAction(0.95F);
    EXPECT_EQ(TextOf("ProgressLabel"), "100%");

    // The stage being entered comes first. The switch above opened the screen, so this check also
    // needs it closed by now.
    stages.OnStartSwitchGameStageAction(eGS_Fight, eGS_Main);
    EXPECT_FALSE(IsShown("LoadingUI"));
}

// A scene change shows one landscape of five, beside the art of the first page: the other four stay unpacked.
TEST_F(LoadingTest, EachLandscapeHasAPageToItself) {
    stages.OnStartSwitchGameStageAction(eGS_Main, eGS_Main);
    const Sprite& backdrop = *Get<Sprite>("BackgroundSprite");
    const Atlas& atlas = *backdrop.GetAtlas();
    // Pages are told apart by address and a set drops duplicates, so a final size of 5 means that
    // no two landscapes share one.
    std::set<const Texture*> pages;
    for (int landscape = 1; landscape <= 5; ++landscape) {
        const AtlasSprite* sprite = atlas.Find(Format("Loading{0}", landscape));
        ASSERT_NE(sprite, nullptr) << landscape;
        const Texture& page = *atlas.TextureOf(*sprite);
        EXPECT_NE(sprite->page, 0) << landscape;
        // The page is no larger than one landscape with its padding, which leaves no room for a
        // second.
        EXPECT_LE(page.Width() * page.Height(),
                  (sprite->width + Atlas::kPadding) * (sprite->height + Atlas::kPadding))
            << landscape;
        pages.insert(&page);
    }
    EXPECT_EQ(pages.size(), 5U);
    EXPECT_TRUE(pages.contains(atlas.TextureOf(*backdrop.GetAtlasSprite()).Get()));
    EXPECT_EQ(atlas.Find("Logo")->page, 0);
}

// A landscape shows again only at a later switch: its copy in the driver goes as the screen closes, and comes
// back with the screen. The first page's art, drawn at every switch, stays.
TEST_F(LoadingTest, ClosingGivesBackTheLandscapeAndKeepsTheArt) {
    const auto drawnBytes = [this] {
        // One frame is captured before IsAnyUnpacking is first asked; more follow while a texture
        // is still unpacking. The limit of 100 ends the wait if one never finishes.
        for (int frame = 0; frame < 100 && (frame == 0 || Texture::IsAnyUnpacking()); ++frame) {
            Workers::WaitForAll();
            static_cast<void>(Capture());
        }
        return Texture::DriverBytes();
    };
    Texture::ReleaseAll();
    loading.SetActive(true);
    const Sprite& backdrop = *Get<Sprite>("BackgroundSprite");
    const Texture& landscape = *backdrop.GetAtlas()->TextureOf(*backdrop.GetAtlasSprite());
    const Texture& art = *backdrop.GetAtlas()->GetTexture();
    const std::size_t shown = drawnBytes();
    // Four bytes a pixel: a page of 1024 by 512 would count 2,097,152. Starting from size_t keeps
    // the product out of int.
    const auto landscapeBytes = std::size_t{4} * landscape.Width() * landscape.Height();
    const auto artBytes = std::size_t{4} * art.Width() * art.Height();

    loading.SetActive(false);
    const std::size_t closed = Texture::DriverBytes();
    // At least the landscape must go, but less than two of its size, so small extras may go with
    // it while the first page stays.
    EXPECT_GE(shown - closed, landscapeBytes);
    EXPECT_LT(shown - closed, 2 * landscapeBytes);
    EXPECT_GE(closed, artBytes);

    loading.SetActive(true);
    EXPECT_GE(drawnBytes(), closed + landscapeBytes);
}

TEST_F(LoadingTest, SizesShareTheTotalsUnitAndAZeroTotalIsHarmless) {
    loading.SetActive(true);
    // The total picks the unit: 1,048,576 bytes still read as 1024.00KB, so 1024 bytes read as
    // 1.00KB. Below, 3,000,000 bytes give 2.86MB, and 524,288 follow as 0.50MB.
    loading.ShowDownloadProgress(1, 2, 1024, 1'048'576);
    EXPECT_TRUE(
        Shows("下载远程资源，可能需要几分钟时间，请耐心等候（保证足够空间）... 50(1.00KB/1024.00KB)%"));
    loading.ShowDownloadProgress(1, 4, 524'288, 3'000'000);
    // Zero totals leave the last text standing, so 25% is still expected after both calls.
    loading.ShowDownloadProgress(0, 0, 0, 0);
    loading.ShowCopyProgress(0, 0);
    EXPECT_TRUE(Shows("下载远程资源，可能需要几分钟时间，请耐心等候（保证足够空间）... 25(0.50MB/2.86MB)%"));

    ConfigMgr::Instance().OnLoadConfigAction(0, 0);
    EXPECT_NEAR(Get<ProgressBar>("NewProgressBar")->Value(), 0.65F, 0.001F);
}

TEST_F(LoadingTest, TheTipIsDrawnOnOpeningAndNeverTheLastOfSeveral) {
    auto& tips = LoadingTipsConfigMgr::Instance().config;
    const auto addTip = [&](std::uint32_t id, std::string text) {
        auto tip = MakeRef<LoadingTipsConfig>();
        tip->ID = id;
        tip->Tip = std::move(text);
        tips.Set(id, tip);
    };
    const auto reopen = [&] {
        loading.SetActive(false);
        loading.SetActive(true);
    };
    tips.clear();
    reopen();
    EXPECT_FALSE(IsShown("TipsContainer"));
    addTip(1, "First tip");
    // Loading configs does not refresh an open screen: the new tip waits for the next opening.
    ConfigMgr::Instance().OnLoadConfigAction(1, 1);
    EXPECT_FALSE(IsShown("TipsContainer"));

    reopen();
    EXPECT_EQ(TextOf("TipLabel"), "First tip");
    addTip(2, "Second tip");
    // A lone tip is shown, but of two the last is left out. Were both drawn evenly, 20 openings
    // would all show the first only once in 1,048,576 runs.
    for (int opening = 0; opening < 20; ++opening) {
        reopen();
        EXPECT_EQ(TextOf("TipLabel"), "First tip");
    }
}

TEST_F(LoadingTest, AMissingStartUpTextShowsItsKey) {
    auto& texts = PreMessageConfigMgr::Instance().config;
    // A copy, not a reference: the shared map is emptied next and must be put back for later
    // tests.
    const OrderedMap<std::string, Ref<PreMessageConfig>> kept = texts;
    texts.clear();
    loading.SetActive(true);
    GameVersionMgr::Instance().OnStartGetSDKConfigAction();
    EXPECT_EQ(TextOf("ProgressLabel"), "LoadingUI_4");
    ConfigMgr::Instance().OnLoadConfigAction(1, 2);
    EXPECT_EQ(TextOf("ProgressLabel"), "LoadingUI_1");
    // This step falls back to a fixed text instead of a key, so only the two keys above are
    // expected as errors.
    GameVersionMgr::Instance().OnStartDownloadPHPConfigAction();
    EXPECT_EQ(TextOf("ProgressLabel"), "loading...");
    texts = kept;
    test::ExpectError("LoadingUI_4");
    test::ExpectError("LoadingUI_1");
}

TEST_F(LoadingTest, TheBorderFollowsTheScreensShape) {
    // Width, height, side margin, bar height. At a height of 1080, 16:9 is 1920 wide; 2160 leaves
    // 240, or 120 a side. The cases share one BackgroundUI, so the last also shows the margin
    // going back to 0.
    const std::tuple<int, int, std::uint32_t, int> cases[] = {
        {1366, 768, 0, 0}, {2160, 1080, 120, 0}, {2048, 1536, 0, 185}};
    for (const auto& [width, height, margin, barHeight] : cases) {
        StartOn(width, height);
        EXPECT_EQ(BackgroundUI::Instance().GetMarginWidth(), margin) << width;
        EXPECT_EQ(BackgroundUI::Instance().GetTopDownSpriteHeight(), barHeight) << width;
    }
}

TEST_F(LoadingGallery, Screen) {
    loading.SetActive(true);
    loading.ShowDownloadProgress(5, 8, 7'300'000, 12'900'000);
    ShotAtEveryShape("loading");
}

TEST_F(LoadingGallery, Border) {
    // Both calls are needed: one sets the test's screen, the other gives the border the same size.
    SetScreen(test::kScreen4x3);
    StartOn(test::kScreen4x3.width, test::kScreen4x3.height);
    BackgroundUI::Instance().SetActive(true);
    Step();
    Shot("border_4x3");
}

}  // namespace

}  // namespace wm
