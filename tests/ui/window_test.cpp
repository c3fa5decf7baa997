#include "engine/gui/controls/button.h"
#include "engine/gui/panel.h"
#include "engine/gui/texture_widget.h"
#include "engine/gui/ui_root.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_loop.h"
#include "support/harness.h"
#include "support/log_check.h"
#include "ui/framework/layouts_ahead.h"
#include "ui/framework/ui_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_init_mgr.h"

namespace wm {

namespace {

std::string story;

// Writes its hooks into the story; its layout comes from the fixture.
template <class T>
class StoryWindow : public TBaseUI<T> {
public:
    bool failsToOpen = false;

protected:
    void OnInitUICtrl() override { this->CloseOnClick("CloseButton"); }

    void OnPreOpen() override {
        BaseUI::OnPreOpen();
        Note("preOpen");
        if (failsToOpen) {
            this->BindNode("Missing")->SetActive(true);
        }
    }

    void OnAfterOpen() override {
        BaseUI::OnAfterOpen();
        Note("afterOpen");
    }

    void OnPreClose() override { Note("preClose"); }

    void OnAfterClose() override {
        BaseUI::OnAfterClose();
        Note("afterClose");
    }

private:
    void Note(std::string_view hook) { story += Format("{0}.{1} ", this->ResourceName(), hook); }
};

}  // namespace

class PageUI : public StoryWindow<PageUI> {};
// Fill a part with a picture right after asking to open, as a window whose list the caller fills; one of them
// asks for its filled pictures at once.
template <class T>
class FillingWindow : public StoryWindow<T> {
public:
    void ShowFilled(const Ref<Texture>& picture, bool prepares) {
        this->CheckLoadResource();
        const Handle<Node> part =
            ParsePrefab(R"(<TextureWidget size="40 40"/>)")->Instantiate(this->GetSceneNode());
        this->SetVisible(true);
        part->template Peek<TextureWidget>()->SetTexture(picture);
        if (prepares) {
            this->PrepareFilledPictures();
        }
    }
};
class AlbumUI : public FillingWindow<AlbumUI> {};
class FolioUI : public FillingWindow<FolioUI> {};
class MenuUI : public StoryWindow<MenuUI> {};
class BoxUI : public StoryWindow<BoxUI> {};
class ShelfUI : public StoryWindow<ShelfUI> {};
class DeskUI : public StoryWindow<DeskUI> {};
class LampUI : public StoryWindow<LampUI> {};
class DoorUI : public StoryWindow<DoorUI> {};
WM_WINDOW(PageUI);
WM_WINDOW(AlbumUI);
WM_WINDOW(FolioUI);
WM_WINDOW(MenuUI);
WM_WINDOW(BoxUI);
WM_WINDOW(ShelfUI);
WM_WINDOW(DeskUI);
WM_WINDOW(LampUI);
WM_WINDOW(DoorUI);

namespace {

class Windows : public test::GuiTest {
protected:
    Windows() {
        // A test that ends without settling leaves its last hooks in the story.
        story.clear();
        UIRoot::Create("UI Root");
        Assets::SetResolver([this](const std::string& bundle) -> Ref<AssetBundle> {
            if (!bundle.starts_with("ui/") || bundle == goneBundle) {
                return nullptr;
            }
            const OrderedMap<std::string, std::string> settings{
                {"ui/pageui", "closeAnimTypeMask='GradualCAndScaleT'"},
                {"ui/menuui", "isRepel='true' openAnimTypeMask='None'"},
                {"ui/boxui", "groupType='Modal' isCloseOnBlur='true'"}};
            const std::string xml =
                Format("<Window {0}><Button name='CloseButton' size='100 100' at='{1} 0'/></Window>",
                       settings.Contains(bundle) ? settings.At(bundle) : "", bundle == "ui/boxui" ? 300 : 0);
            return MakeRef<AssetBundle>(bundle, AssetBundle::Files{{bundle.substr(3) + ".xml", xml}});
        });
        UIMgr::Instance().SetInited();
        SceneLoop::On(SceneLoop::Phase::Input).Add(nullptr, [] { UIMgr::Instance().Run(); });
    }

    std::string Settle() {
        RunFor(1);
        return std::exchange(story, {});
    }

    void OpenAndCloseFourOthers() {
        for (BaseUI* other : std::initializer_list<BaseUI*>{&ShelfUI::Instance(), &DeskUI::Instance(),
                                                            &LampUI::Instance(), &DoorUI::Instance()}) {
            other->SetVisible(true);
            RunFor(1);
            other->SetVisible(false);
            RunFor(1);
        }
    }

    PageUI& page = PageUI::Instance();
    MenuUI& menu = MenuUI::Instance();
    BoxUI& box = BoxUI::Instance();
    // A bundle that can no longer be had.
    std::string goneBundle;
};

TEST_F(Windows, CarryOutRequestsInOrderAndDropNeedlessOnes) {
    for (const bool visible : {false, true, true, false, true}) {
        page.SetVisible(visible);
    }
    EXPECT_TRUE(page.IsVisible());
    EXPECT_FALSE(page.GetSceneNode()->ActiveSelf());
    EXPECT_EQ(Settle(),
              "PageUI.preOpen PageUI.afterOpen PageUI.preClose PageUI.afterClose PageUI.preOpen "
              "PageUI.afterOpen ");
    EXPECT_EQ(page.GetSceneNode()->LocalScale(), Vec3(1));

    SetScreen(test::kScreen4x3);
    EXPECT_NEAR(page.GetSceneNode()->LocalScale().x, 0.75F, 1e-5F);
    page.SetMark(true);
    EXPECT_FALSE(CanTap("PageUI/CloseButton"));
}

// Each tween runs between the template's values; the screen fit and the alpha of 1 come back at the open's
// end.
TEST_F(Windows, AnOpenPlaysOnlyItsMasksTweensAndFitsTheScreenAtItsEnd) {
    SetScreen(test::kScreen4x3);
    page.SetVisible(true);
    Settle();
    page.SetVisible(false);
    Settle();
    page.SetVisible(true, true);
    Step(3);
    const Handle<Node> root = page.GetSceneNode();
    ASSERT_TRUE(page.IsUIAnimating());
    EXPECT_EQ(root->Get<Panel>()->Alpha(), 0);
    EXPECT_NEAR(root->LocalScale().x, 0.85F, 1e-5F);
    Settle();
    EXPECT_EQ(root->Get<Panel>()->Alpha(), 1);
    EXPECT_NEAR(root->LocalScale().x, 0.75F, 1e-5F);
}

TEST_F(Windows, AModalBoxCoversThePageRepelsTheMenuAndClosesOnBlur) {
    page.SetVisible(true);
    menu.SetVisible(true);
    Settle();
    EXPECT_EQ(menu.Depth(), -7990);
    EXPECT_FALSE(CanTap("PageUI/CloseButton"));

    box.SetVisible(true);
    Settle();
    EXPECT_FALSE(menu.IsVisible());
    TapAt({0, 0});
    EXPECT_EQ(Settle(), "BoxUI.preClose BoxUI.afterClose ");
    Tap("PageUI/CloseButton");
    Settle();
    EXPECT_TRUE(UIMgr::Instance().GetAllOpenUIList().empty());
}

// A tap beside a box closes it while it is still opening. One more while it fades out is ignored: it would
// end the close early, and an open asked for meanwhile would start under it, to be hidden by the close's end.
TEST_F(Windows, ATapBesideABoxClosesItWhileItOpensAndASecondWhileItClosesIsIgnored) {
    box.SetVisible(true);
    Step(2);
    ASSERT_TRUE(box.IsUIAnimating());
    TapAt({0, 0});
    Settle();
    EXPECT_FALSE(box.IsVisible());
    EXPECT_FALSE(box.GetSceneNode()->ActiveSelf());
    EXPECT_TRUE(UIMgr::Instance().GetAllOpenUIList().empty());

    box.SetVisible(true);
    Settle();
    TapAt({0, 0});
    ASSERT_TRUE(box.IsUIAnimating() && !box.IsVisible());
    TapAt({0, 0});
    box.SetVisible(true);
    Settle();
    EXPECT_EQ(box.GetSceneNode()->ActiveSelf(), box.IsVisible());
    box.SetVisible(true);
    Settle();
    EXPECT_TRUE(box.GetSceneNode()->ActiveSelf());
    EXPECT_EQ(UIMgr::Instance().GetAllOpenUIList().Count(), 1);
}

TEST_F(Windows, OneThatFailsToFillItselfCanStillBeClosed) {
    page.failsToOpen = true;
    page.SetVisible(true);
    Settle();
    test::ExpectError("PageUI finds no Node at UI Root/PageUI/Missing");
    test::ExpectError("PageUI: Missing or destroyed");
    Tap("PageUI/CloseButton");
    EXPECT_EQ(Settle(), "PageUI.preClose PageUI.afterClose ");
}

TEST_F(Windows, ASweepGoesOnAfterAnError) {
    menu.SetVisible(true);
    Settle();
    Assets::SetResolver([](const std::string&) -> Ref<AssetBundle> { throw Error("disk on fire"); });
    UIMgr::Instance().CloseAllUI();
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_EQ(test::ExpectError("disk on fire"), 2);
}

TEST_F(Windows, TheBackStackReopensTheOneBelowUntilTheStageChanges) {
    UIContextMgr& stack = UIContextMgr::Instance();
    stack.Init();
    stack.Push(&page);
    stack.Push(&box, [] { story += "reopened "; });
    stack.Push(&menu);
    stack.Push(&box);
    menu.SetVisible(true);
    Settle();
    menu.SetVisible(false);
    EXPECT_EQ(Settle(), "MenuUI.preClose reopened MenuUI.afterClose ");

    box.SetVisible(true);
    Settle();
    stack.OnStarSwitchGameStageAction(eGameStage::eGS_Fight, eGameStage::eGS_Main);
    EXPECT_EQ(Settle(), "BoxUI.preClose BoxUI.afterClose ");
}

// A logout sweeps while a window, closed and at once asked to open again, waits to open: behind its closing
// animation, or for the next frame once that has ended. An open asked after the sweep still comes.
TEST_F(Windows, ASweepCancelsTheOpensThatWaitedBeforeIt) {
    struct Case {
        bool closeHasEnded;
        bool askedAfterSweep;
        std::string_view story;
    };
    for (const Case& c :
         {Case{false, false, "PageUI.preClose PageUI.afterClose "},
          Case{true, false, "PageUI.preClose PageUI.afterClose "},
          Case{false, true, "PageUI.preClose PageUI.afterClose PageUI.preOpen PageUI.afterOpen "}}) {
        SCOPED_TRACE(Format("close ended {0}, asked after {1}", c.closeHasEnded, c.askedAfterSweep));
        page.SetVisible(true);
        Settle();
        page.SetVisible(false);
        page.SetVisible(true);
        if (c.closeHasEnded) {
            ASSERT_TRUE(RunUntil([&] { return !page.IsUIAnimating(); }));
        }
        UIMgr::Instance().CloseAllUI();
        if (c.askedAfterSweep) {
            page.SetVisible(true);
        }
        EXPECT_EQ(Settle(), c.story);
        EXPECT_EQ(page.IsVisible(), c.askedAfterSweep);
    }
}

// The other sweeps only ask to hide: an open that waits still comes first.
TEST_F(Windows, ASweepOtherThanTheStagesLetsAWaitingOpenComeBeforeItsHide) {
    page.SetVisible(true);
    Settle();
    page.SetVisible(false);
    page.SetVisible(true);
    UIMgr::Instance().CloseAllUIExceptMainUI();
    RunFor(1);
    EXPECT_EQ(Settle(),
              "PageUI.preClose PageUI.afterClose PageUI.preOpen PageUI.afterOpen PageUI.preClose "
              "PageUI.afterClose ");
    EXPECT_FALSE(page.IsVisible());
}

// A window lives for the whole run, however long it has been closed and however many closed after it.
TEST_F(Windows, APageClosedLongAgoIsTheSameWindowWhenItOpensAgain) {
    page.SetVisible(true);
    Settle();
    page.SetVisible(false);
    const Handle<BaseUI> before = &page;
    const Handle<Node> layout = page.GetSceneNode();
    OpenAndCloseFourOthers();
    RunFor(600);
    ASSERT_TRUE(before);
    EXPECT_EQ(&PageUI::Instance(), before.Get());
    EXPECT_EQ(page.GetSceneNode(), layout);
    story.clear();

    page.SetVisible(true);
    EXPECT_EQ(Settle(), "PageUI.preOpen PageUI.afterOpen ");
}

// A part filled right after the request to open has its picture on its way at once, where otherwise it waits
// for the end of the frame.
TEST_F(Windows, APartFilledRightAfterTheOpenRequestHasItsPictureOnItsWayAtOnce) {
    const std::string png = Image::Filled(4, 4, {1, 0, 0, 1}).EncodePng();
    AlbumUI::Instance().ShowFilled(Texture::Decode({"art", "album", "png", png}), false);
    EXPECT_FALSE(Texture::IsAnyUnpacking());
    Settle();
    FolioUI::Instance().ShowFilled(Texture::Decode({"art", "folio", "png", png}), true);
    EXPECT_TRUE(Texture::IsAnyUnpacking());
    Settle();
}

// The pictures are noted as the window closes, and what changes while it is closed is still asked for at
// once as it opens again.
TEST_F(Windows, APictureChangedWhileTheWindowWasClosedIsOnItsWayAsItOpensAgain) {
    const std::string png = Image::Filled(4, 4, {0, 1, 0, 1}).EncodePng();
    AlbumUI& album = AlbumUI::Instance();
    album.ShowFilled(Texture::Decode({"art", "album", "png", png}), true);
    Settle();
    album.SetVisible(false);
    Settle();
    ASSERT_FALSE(Texture::IsAnyUnpacking());
    album.GetSceneNode()->GetAllInChildren<TextureWidget>().front()->SetTexture(
        Texture::Decode({"art", "album2", "png", png}));
    album.SetVisible(true);
    EXPECT_TRUE(Texture::IsAnyUnpacking());
    Settle();
}

// A window's first load places the layout read ahead for it, whatever its bundle holds by then; the one after
// the window let it go reads the bundle again.
TEST_F(Windows, ALayoutReadAheadIsWhatItsWindowsFirstLoadPlaces) {
    LayoutsAhead& ahead = LayoutsAhead::Instance();
    ahead.Read("ShelfUI");
    RunFor(3);
    goneBundle = "ui/shelfui";
    ShelfUI& shelf = ShelfUI::Instance();
    ASSERT_TRUE(shelf.CheckLoadResource());
    EXPECT_FALSE(ahead.IsHeld("ShelfUI"));
    EXPECT_EQ(shelf.GetSceneNode()->Parent(), UIMgr::Instance().UiRoot());
    EXPECT_TRUE(shelf.GetSceneNode()->Find("CloseButton"));
    shelf.SetVisible(true);
    EXPECT_EQ(Settle(), "ShelfUI.preOpen ShelfUI.afterOpen ");

    shelf.SetVisible(false);
    Settle();
    shelf.Release();
    RunFor(3);
    EXPECT_FALSE(shelf.CheckLoadResource());
    test::ExpectError("ShelfUI");
}

// What is loaded while the game goes on towards the world, and whose names the bundle policy knows.
TEST_F(Windows, TheInGamePreloadsAreTheirFiftyEightInOrder) {
    UIInitMgr& preloads = UIInitMgr::Instance();
    preloads.Init();
    const List<Handle<BaseUI>>& windows = preloads.GetEnterGameLoadUIList();
    ASSERT_EQ(windows.Count(), 58);
    EXPECT_EQ(windows.front()->ResourceName(), "InvitePvpUI");
    EXPECT_EQ(windows[54]->ResourceName(), "Share2UI");
    EXPECT_EQ(windows.back()->ResourceName(), "HuntingZoneCatchUI");
    // The keeper talk's name holds the NPC talk's, which is one of them.
    for (const char* other : {"ui/funcopenui", "ui/crossservruleui"}) {
        EXPECT_FALSE(preloads.IsContainUIName(other)) << other;
    }
}

}  // namespace
}  // namespace wm
