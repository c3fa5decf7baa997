#include "activities/vip/vip_tools.h"
#include "support/game/window_test.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

using Vip = test::WindowTest;

TEST_F(Vip, TheOfferBoxComesOnlyWhileAHigherLevelAllowsMore) {
    EXPECT_FALSE(VipMsgBoxUITool::ShowVipMsgBox(5, 5));
    Settle();
    EXPECT_FALSE(MessageBoxUI::Instance().IsVisible());

    EXPECT_TRUE(VipMsgBoxUITool::ShowVipMsgBox(3, 5));
    Settle();
    EXPECT_TRUE(MessageBoxUI::Instance().IsVisible());
}

// The charge window is the script library's; without it the button does nothing and says nothing.
TEST_F(Vip, WithoutTheLibraryTheChargeButtonStaysSilent) {
    VipBuyUITool::ShowCharge();
    Settle();
    RunFor(0.5F);
    EXPECT_FALSE(Shows("not open yet"));
}

}  // namespace
}  // namespace wm
