// Frames that the "allocations 0" targets count: what comes into sight uses room made before.
#include "bench/support/allocations.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderable.h"
#include "support/harness.h"

namespace wm {
namespace {

using bench::AllocationCount;

class FrameRoom : public test::GuiTest {};

// A name over a head off the screen is laid out by the clip test, which asks its size, and filled only once
// the player walks into sight.
TEST_F(FrameRoom, ALabelOutOfSightIsFilledWithoutAllocatingWhenItComesIntoView) {
    const Handle<Node> layout = Build(R"(<Node>
        <Label name="Seen" text="Guest 12" fontSize="30" shadow="2 -2"/>
        <Label name="Unseen" at="4000 0" text="Guest 21" fontSize="30" shadow="2 -2"/>
    </Node>)");
    // Past the frames after which the batch puts an order that stands into blocks, made once.
    Step(8);
    std::int64_t before = AllocationCount();
    Step();
    ASSERT_EQ(AllocationCount() - before, 0) << "a still frame";

    layout->Find("Seen")->SetLocalPosition({4000, 0, 0});
    layout->Find("Unseen")->SetLocalPosition({0, 0, 0});
    before = AllocationCount();
    Step();
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_TRUE(layout->Get<Label>("Unseen")->IsVisible());
}

TEST_F(FrameRoom, ShadowsThatComeIntoSightTogetherTakeNoRoomInTheFrame) {
    constexpr int kFigures = 40;
    const Handle<Node> eye = Node::Create("Eye");
    const Handle<Camera> camera = eye->Add<Camera>();
    eye->SetPosition({0, 5, -10});
    List<Handle<Node>> figures;
    for (int index = 0; index < kFigures; ++index) {
        figures.push_back(Node::Create(Format("Figure{0}", index)));
        figures.back()->Add<BlobShadow>();
        // Behind the eye.
        figures.back()->SetPosition({static_cast<float>(index % 8) - 4, 0, -50});
    }
    DrawList list;
    list.Collect(*camera);
    ASSERT_TRUE(list.QuadIndices().empty());

    for (const Handle<Node>& figure : figures) {
        figure->SetPosition(figure->Position() + Vec3(0, 0, 55));
    }
    const std::int64_t before = AllocationCount();
    list.Collect(*camera);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_EQ(list.QuadIndices().size(), 6U * kFigures);
}

// The batches of windows that closed are kept for their return, in whatever order they come back.
TEST_F(FrameRoom, WindowsOpenedAgainInAnotherOrderTakeBackTheirBatches) {
    constexpr int kWindows = 12;
    std::string windows;
    for (int window = 0; window < kWindows; ++window) {
        windows += Format(R"(<Panel name="Window{0}" depth="{0}"><ColorRect size="40 40" at="{1} 0"/>
            <Label text="Window {0}" at="{1} 60"/></Panel>)",
                          window, -600 + (100 * window));
    }
    const Handle<Node> root = Build(Format("<Node>{0}</Node>", windows));
    const auto window = [&](int number) { return root->Find(Format("Window{0}", number)); };
    const auto reopen = [&](bool reversed) {
        for (int number = 0; number < kWindows; ++number) {
            window(number)->SetActive(false);
        }
        Step();
        const std::int64_t before = AllocationCount();
        for (int number = 0; number < kWindows; ++number) {
            window(reversed ? kWindows - 1 - number : number)->SetActive(true);
            Step();
        }
        return AllocationCount() - before;
    };
    Step(8);
    reopen(false);
    EXPECT_EQ(reopen(true), 0);
    EXPECT_EQ(reopen(false), 0);
}

}  // namespace
}  // namespace wm
