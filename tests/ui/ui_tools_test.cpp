/*
 * Checks helpers that windows lean on: red points that light their parents, the look-up of the UI
 * camera, buttons locked while a request is out, and a panel that moves between two sizes. The
 * button tests play both server and clock: PreMsgHandle delivers the reply and OnTimeEvent the
 * tick that looks at the deadline. The red points need no scene, so their test does without the
 * GUI fixture.
 */
#include "engine/gui/controls/button.h"
#include "engine/gui/widget.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "net/net_msg_callcack_mgr.h"
#include "support/harness.h"
#include "ui/redpoint_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/ui_tool.h"
#include "ui/widgets/ui_open_close_animate.h"

namespace wm {
namespace {

using UITools = test::GuiTest;

TEST(Redpoints, ParentsFollowTheirChildren) {
    using enum eRedpointType;
    RedpointMgr& points = RedpointMgr::Instance();
    points.Init();
    points.SetValue(FragmentSynthesizable, true);
    std::string raised;
    const Tracked listener;
    points.OnChangeStateAction.Add(&listener, [&](eRedpointType type, bool lit) {
        raised += Format("{0}={1} ", static_cast<int>(type), lit);
    });
    points.SetValue(ItemSynthesizable, false);
    points.SetValue(ConsortiaLevelUp, true);
    // The listener was added after FragmentSynthesizable was lit, so that change is not in the
    // text. The single False is ItemSynthesizable; what follows is True, as a parent stays lit
    // while another of its children is.
    EXPECT_EQ(raised, "11001=False 11000=True 10002=True 10001=True 10000=True ");

    points.DisableRedpoint(Bag);
    // Disabling does not put out every point: Bag goes dark, while Consortia, disabled in the same
    // way, still reads as lit.
    points.DisableRedpoint(Consortia);
    EXPECT_FALSE(points.GetValue(Bag));
    EXPECT_TRUE(points.GetValue(Consortia));
}

TEST_F(UITools, TheUICameraIsTheOneDrawingTheUILayerKeptUntilItGoes) {
    const auto camera = [](const char* name, int layer) {
        const Handle<Camera> made = Node::Create(name)->Add<Camera>();
        made->cullingMask.bits = Layers::MaskOf(layer);
        return made;
    };
    camera("World", Layers::kDefault);
    // The World camera draws only the default layer, so it does not count even while it is the
    // only one made here.
    EXPECT_FALSE(UITool::GetUICamera());
    const Handle<Camera> first = camera("First", Layers::kUI);
    EXPECT_EQ(UITool::GetUICamera().Get(), first.Get());
    const Handle<Camera> second = camera("Second", Layers::kUI);
    EXPECT_EQ(UITool::GetUICamera().Get(), first.Get());
    first->GetNode()->Destroy();
    RunFor(0.1F);
    EXPECT_EQ(UITool::GetUICamera().Get(), second.Get());
}

TEST_F(UITools, ARequestButtonWaitsForItsReplyOrItsDeadline) {
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    const auto button = Build("<Button name='Ask' size='100 100'/>");
    int replies = 0;
    tools.SetButtonEvent_MsgCallbackResumeNormal(
        button, "", [] {}, MSG_SALE_ITEM_RES, [&](const Frame&) { ++replies; });
    Tap(button);
    EXPECT_FALSE(button->Get<Button>()->IsInteractable());
    NetMsgCallcackMgr::Instance().PreMsgHandle(MSG_SALE_ITEM_RES, Frame(MSG_SALE_ITEM_RES, ""));
    EXPECT_EQ(replies, 1);

    Tap(button);
    // The deadline lies between the two looks: 5 seconds after the tap the button is still locked,
    // after 10 it is free without any reply.
    for (const bool expected : {false, true}) {
        RunFor(5);
        tools.OnTimeEvent(eTimeEventType::eTET_Second);
        EXPECT_EQ(button->Get<Button>()->IsInteractable(), expected);
    }
}

TEST_F(UITools, AnAnsweredRequestButtonIsSetToNormalAgainWhenItsDeadlinePasses) {
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    const auto button = Build("<Button name='Buy' size='100 100'/>");
    tools.SetButtonEvent_MsgCallbackResumeNormal(button, "", [] {}, MSG_SALE_ITEM_RES);
    Tap(button);
    NetMsgCallcackMgr::Instance().PreMsgHandle(MSG_SALE_ITEM_RES, Frame(MSG_SALE_ITEM_RES, ""));
    // Greyed by its owner after the reply; the reply left the deadline in place.
    button->Get<Button>()->SetInteractable(false);
    // The deadline still runs from the tap. At 5 seconds the owner's grey holds; by 10 the passing
    // deadline has undone it, although the reply came long before.
    for (const bool expected : {false, true}) {
        RunFor(5);
        tools.OnTimeEvent(eTimeEventType::eTET_Second);
        EXPECT_EQ(button->Get<Button>()->IsInteractable(), expected);
    }
}

TEST_F(UITools, APanelOpensAlongItsCurveAndReportsOnce) {
    const auto panel = Build(R"(<Widget name="Panel">
        <With class="UIOpenCloseAnimate" changeSizeSprite="." closeSize="100 40" openSize="300 40"/>
    </Widget>)");
    const auto animate = panel->Get<UIOpenCloseAnimate>();
    List<bool> reached;
    animate->OnAnimateFinishedAction.Add(nullptr, [&](bool open) { reached.push_back(open); });
    animate->Reset();
    animate->isOpen = true;
    // Sixteen steps bring the panel half way: 100 + (300 - 100) / 2 = 200. The second that follows
    // lets it reach 300, and the list shows that the end is reported a single time.
    Step(16);
    EXPECT_EQ(panel->Get<Widget>()->Width(), 200);
    RunFor(1);
    EXPECT_EQ(panel->Get<Widget>()->Width(), 300);
    EXPECT_EQ(reached, List<bool>{true});
}

}  // namespace
}  // namespace wm
