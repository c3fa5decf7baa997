/*
 * Checks that opening a second page hides the first, and that the back button closes the page in
 * front and frees the screen. `Page` is a small window made from XML, whose open and close hooks
 * are passed on to its `MainUIBackWidget`.
 */
#include "engine/gui/panel.h"
#include "engine/scene/prefab_xml.h"
#include "support/game/window_test.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/main_ui_back_widget.h"

namespace wm {
namespace {

class Page : public BaseUI {
public:
    Page() {
        parentGO = ParsePrefab(R"(<Window><Button name="BackButton" sprite="button_back"/></Window>)")
                       ->Instantiate(UIMgr::Instance().UiRoot());
        uiPanel = parentGO->Get<Panel>();
        baseUIInfo = parentGO->Get<BaseUIInfo>();
        baseUIInfo->InitBaseInfo();
        backBar = MakeRef<MainUIBackWidget>(parentGO, this);
    }

    Ref<MainUIBackWidget> backBar;

protected:
    void OnPreOpen() override { backBar->PreOpen(); }
    void OnPreClose() override { backBar->PreClose(); }
};

using BackBarTest = test::WindowTest;

TEST_F(BackBarTest, APageHidesTheOneBeforeAndTheScreenStaysTakenUntilItsBackButton) {
    const auto pets = MakeRef<Page>();
    const auto bag = MakeRef<Page>();
    pets->SetVisible(true);
    Settle();
    bag->SetVisible(true);
    Settle();
    EXPECT_FALSE(pets->IsVisible());
    // The first page is hidden by now, but the second one still holds the screen.
    EXPECT_TRUE(MainUIBackWidget::IsOpenFullScreenUI());

    // Stays empty if the action never runs, so the comparison with false below checks both that it
    // ran and that the page was already hidden by then.
    std::optional<bool> wasVisibleOnBack;
    bag->backBar->SetBackButtonAction([&] { wasVisibleOnBack = bag->IsVisible(); });
    Tap(bag->GetSceneNode()->Find("BackButton"));
    EXPECT_EQ(wasVisibleOnBack, false);
    EXPECT_FALSE(MainUIBackWidget::IsOpenFullScreenUI());
}

}  // namespace

}  // namespace wm
