// Frames that the "allocations 0" targets count: what comes into sight uses room made before.
#include "bench/support/allocations.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/picture_widget.h"
#include "engine/gui/sprite.h"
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

// A batch drawing more of its widgets than ever before, as when players walk into sight together.
TEST_F(FrameRoom, MoreWidgetsThanEverComingIntoSightTakeNoRoomInTheFrame) {
    const Handle<Node> layout = Build(R"(<Node>
        <Label text="Guest 12" fontSize="30" shadow="2 -2"/>
        <ColorRect size="40 40" at="0 100"/><ColorRect size="40 40" at="0 200"/>
        <ColorRect size="40 40" at="0 300"/>
        <Label name="Unseen" at="4000 0" text="Guest 21" fontSize="30" shadow="2 -2"/>
    </Node>)");
    Step(8);
    layout->Find("Unseen")->SetLocalPosition({0, -100, 0});
    const std::int64_t before = AllocationCount();
    Step();
    EXPECT_EQ(AllocationCount() - before, 0);
}

// A window walks its pictures as it closes, so that its next open walks only what changed: the news ticker
// closes and opens again at rest.
TEST_F(FrameRoom, AWindowWalkedAgainAfterAChangeTakesNoRoom) {
    const Handle<Node> window = Build(R"(<Node>
        <Node name="Strip"><ColorRect size="400 40"/><Label name="Line" text="News of the day"/></Node>
        <ColorRect size="40 40" at="0 100"/>
    </Node>)");
    PictureWidget::Kept pictures;
    const auto walkAfterChange = [&](Vec3 where) {
        window->Find("Strip")->SetLocalPosition(where);
        const std::int64_t before = AllocationCount();
        pictures.Prepare(*window);
        return AllocationCount() - before;
    };
    walkAfterChange({0, 10, 0});
    EXPECT_EQ(walkAfterChange({0, 20, 0}), 0);
    EXPECT_EQ(walkAfterChange({0, 30, 0}), 0);
}

// A layout let go of, as the bundles' sweep lets one go at rest: its nodes end without allocating, though
// nobody watched them, and one held past its tree is gone to a handle made of it after.
TEST_F(FrameRoom, ATemplateLetGoOfEndsWithoutAllocating) {
    // The first end in a process makes the mark that all such ends share.
    Node::CreateTemplate("First")->AddTemplateChild("Row");
    Ref<Node> tree = Node::CreateTemplate("Window");
    for (int row = 0; row < 20; ++row) {
        tree->AddTemplateChild(Format("Row{0}", row)).Add<ColorRect>();
    }
    const Ref<Node> held = RefOf(&tree->AddTemplateChild("Held"));
    const std::int64_t before = AllocationCount();
    tree = {};
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_FALSE(Handle<Node>(held.Get()));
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
