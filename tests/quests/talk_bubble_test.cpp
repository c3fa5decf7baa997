#include "support/harness.h"
#include "ui/widgets/talk_label_widget.h"

namespace wm {
namespace {

using TalkBubble = test::GuiTest;

constexpr char kBubble[] = R"(
    <Node name="Bubble">
      <Label name="InfoLabel" size="600 100"><With class="Typewriter"/></Label>
      <Button name="NextButton" size="600 100"/>
    </Node>)";

// Lines shown over others drop the earlier finish action: it never runs, only the new one does.
TEST_F(TalkBubble, LinesThatReplaceOthersDropTheirFinishAction) {
    TalkLabelWidget bubble(Build(kBubble));
    List<std::string> ended;
    bubble.ShowTips({"The heal is done."}, [&] { ended.push_back("heal"); });
    bubble.ShowTips({"A tip in between."}, [&] { ended.push_back("tip"); });
    Step(2);
    EXPECT_EQ(ended, List<std::string>{});
    EXPECT_TRUE(bubble.IsVisible());
    Tap("Bubble/NextButton");
    EXPECT_FALSE(bubble.IsVisible());
    EXPECT_EQ(ended, List<std::string>{}) << "a frame later";
    Step(2);
    EXPECT_EQ(ended, List<std::string>{"tip"});
}

}  // namespace
}  // namespace wm
