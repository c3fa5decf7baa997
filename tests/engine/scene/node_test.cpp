/*
 * Drives node trees through switching, moving, cloning and destroying, and checks what their
 * components were told and where the nodes ended up. Probe adds each hook it receives to one story
 * shared by all probes; TakeStory returns that text and empties it, so a test takes the story
 * after each action it wants to judge alone. Switches and DestroyNow act at once, while start,
 * update, late and a plain Destroy wait for RunFrame. The last two tests load scenes through
 * SceneManager, with a finder that makes each scene from its name.
 */
#include <gtest/gtest.h>
#include <functional>

#include "engine/base/workers.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/probe.h"
#include "engine/scene/scene_loop.h"
#include "engine/scene/scene_manager.h"
#include "support/log_check.h"

namespace wm {

WM_COMPONENT(Probe);

namespace {

// Runs one frame of a sixtieth of a second, for whatever has to wait for the loop: start, update,
// late and a deferred Destroy.
void RunFrame() {
    SceneLoop::RunFrame(1.0 / 60);
}

// The story of a test's own probes, without what another's told, even on its way out.
class NodeTest : public testing::Test {
protected:
    NodeTest() { Probe::TakeStory(); }
};

TEST_F(NodeTest, RunsTheLifeCycleInOrder) {
    const auto parent = Node::Create("Parent");
    parent->SetActive(false);
    // The parent is off, so the probe is added asleep: the frame that follows tells no hook, not
    // even awake.
    const auto probe = Node::Create("Child", parent)->Add<Probe>();
    RunFrame();
    EXPECT_EQ(Probe::TakeStory(), "");

    parent->SetActive(true);
    RunFrame();
    EXPECT_EQ(Probe::TakeStory(), "awake enable start update late ");

    // Switching an awake probe off and on tells disable and enable, but no second awake or start.
    // Destroy takes effect later: the handle still holds until the frame, which runs update and
    // late once more before disable and destroy.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    parent->Destroy();
    EXPECT_TRUE(probe);
    RunFrame();
    EXPECT_EQ(Probe::TakeStory(), "disable enable update late disable destroy ");
    // Using a handle whose component is gone throws an Error, which the next test relies on to
    // make an update fail.
    EXPECT_THROW(probe->Enabled(), Error);
    EXPECT_EQ(Node::LiveCount(), 0);
}

TEST_F(NodeTest, AnUpdateThatDestroysItsNodeAndFailsCostsOnlyItself) {
    const auto node = Node::Create("Faulty");
    node->Add<Probe>()->onUpdate = [node] {
        // The node is gone at once, so the SetActive after it goes through a dead handle and
        // throws out of the update. The loop has to log that under the component's and node's
        // names and still run the other probe.
        node->DestroyNow();
        node->SetActive(false);
    };
    bool otherRan = false;
    Node::Create("Other")->Add<Probe>()->onUpdate = [&] { otherRan = true; };
    RunFrame();
    test::ExpectError("Probe on Faulty");
    EXPECT_TRUE(otherRan);
}

// The switch-on holds no handles: what a hook destroys on the way is left asleep, not woken.
TEST_F(NodeTest, ANodeThatAnEnableDestroysIsNotWokenByTheSameSwitch) {
    const auto parent = Node::Create("Parent");
    parent->SetActive(false);
    const auto first = Node::Create("First", parent)->Add<Probe>();
    const auto second = Node::Create("Second", parent);
    const auto doomed = second->Add<Probe>();
    // First stands before Second among the children, so its enable runs while Second is still
    // waiting for its turn in the same switch. The story then holds one awake and one enable, both
    // First's.
    first->onEnable = [second] { second->DestroyNow(); };
    parent->SetActive(true);
    EXPECT_EQ(Probe::TakeStory(), "awake enable ");
    EXPECT_FALSE(doomed);
    RunFrame();
    EXPECT_EQ(Probe::TakeStory(), "start update late ");
}

// What has no switch hooks of its own is not visited when its node is switched once it has woken, yet runs
// exactly while a component with hooks beside it does.
TEST_F(NodeTest, AComponentWithoutSwitchHooksRunsWhileOneBesideItWithThemDoes) {
    // Awake is its only hook, so there is no enable or disable to call on it when its node is
    // switched. The counter shows whether it was woken more than once.
    class Quiet : public Component {
    public:
        void Awake() override { ++woken; }
        int woken = 0;
    };
    const auto parent = Node::Create("Parent");
    parent->SetActive(false);
    const auto child = Node::Create("Child", parent);
    const Handle<Quiet> quiet = child->Add<Quiet>();
    const Handle<Probe> probe = child->Add<Probe>();
    const auto off = Node::Create("Off");
    off->SetActive(false);
    // The steps work on one tree in this order, each starting from what the last one left, so they
    // can't be reordered or dropped singly. Enabling both while the parent is off, for example,
    // prepares the step that switches it on once more.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"the parent on", [&] { parent->SetActive(true); }},
        {"the parent off", [&] { parent->SetActive(false); }},
        {"the parent on again", [&] { parent->SetActive(true); }},
        {"the child off", [&] { child->SetActive(false); }},
        {"the child on", [&] { child->SetActive(true); }},
        {"both disabled",
         [&] {
             quiet->SetEnabled(false);
             probe->SetEnabled(false);
         }},
        {"the parent off while disabled", [&] { parent->SetActive(false); }},
        {"both enabled while off",
         [&] {
             quiet->SetEnabled(true);
             probe->SetEnabled(true);
         }},
        {"the parent on once more", [&] { parent->SetActive(true); }},
        {"moved under a node that is off", [&] { child->SetParent(off); }},
        {"moved back", [&] { child->SetParent(parent); }},
    };
    for (const auto& [step, act] : steps) {
        SCOPED_TRACE(step);
        act();
        // The probe, which has enable and disable hooks, is the measure here: the table gives no
        // expected value, only the demand that the two agree after each step.
        EXPECT_EQ(quiet->IsActiveAndEnabled(), probe->IsActiveAndEnabled());
    }
    // The parent and child were switched on several times and the child was moved twice, yet Awake
    // ran just once.
    EXPECT_EQ(quiet->woken, 1);

    // One added to a node whose components were all quiet and awake wakes at the next switch on.
    child->SetActive(false);
    const Handle<Quiet> late = child->Add<Quiet>();
    EXPECT_FALSE(late->IsActiveAndEnabled());
    child->SetActive(true);
    EXPECT_EQ(late->woken, 1);
    EXPECT_TRUE(late->IsActiveAndEnabled());
    child->DestroyNow();
    EXPECT_FALSE(late);
    parent->DestroyNow();
    off->DestroyNow();
    RunFrame();
}

// A dormant node keeps its own switch, but neither it nor what lies below it runs, and the switches above it
// pass it by: its hooks run as it falls dormant and as it wakes, not at each switch of what holds it.
TEST_F(NodeTest, ADormantNodeKeepsItsSwitchAndIsPassedByTheSwitchesAboveIt) {
    class Quiet : public Component {};
    const auto window = Node::Create("Window");
    const auto row = Node::Create("Row", window);
    const auto button = Node::Create("Button", row);
    const Handle<Probe> probe = button->Add<Probe>();
    const Handle<Quiet> quiet = button->Add<Quiet>();
    const auto other = Node::Create("Other");
    // This frame gets awake, enable, start, update and late over with, and the take below drops
    // them. No frame runs between the steps, so a step's story holds only the switch hooks that
    // the step itself causes.
    RunFrame();
    Probe::TakeStory();
    // Each entry gives the action, the hooks it tells and whether the button's components run
    // afterwards. In the fifth, closing the window tells the one disable; the row falling dormant
    // and waking behind it adds nothing, and enable waits for the window to open again.
    const std::vector<std::tuple<const char*, std::function<void()>, const char*, bool>> steps{
        {"falls dormant", [&] { row->SetDormant(true); }, "disable ", false},
        {"its window closes and opens", [&] { window->SetActive(false), window->SetActive(true); }, "",
         false},
        {"switched off and on while dormant", [&] { row->SetActive(false), row->SetActive(true); }, "",
         false},
        {"wakes", [&] { row->SetDormant(false); }, "enable ", true},
        {"falls dormant and wakes while its window is away",
         [&] { window->SetActive(false), row->SetDormant(true), row->SetDormant(false); }, "disable ", false},
        {"its window opens", [&] { window->SetActive(true); }, "enable ", true},
        {"moved to another parent while dormant", [&] { row->SetDormant(true), row->SetParent(other); },
         "disable enable ", true},
    };
    for (const auto& [step, act, story, running] : steps) {
        SCOPED_TRACE(step);
        act();
        EXPECT_EQ(Probe::TakeStory(), story);
        EXPECT_TRUE(row->ActiveSelf());
        EXPECT_EQ(probe->IsActiveAndEnabled(), running);
        EXPECT_EQ(quiet->IsActiveAndEnabled(), running);
    }
    // The last step made the row dormant and did not wake it by a call: being moved to a new
    // parent ended its dormancy, which is also where that step's enable comes from.
    EXPECT_FALSE(row->IsDormant());
    window->DestroyNow();
    other->DestroyNow();
    RunFrame();
}

// A walk over the children that are awake finds, in order, those that a look at every child would, whatever
// changed among them: rows falling dormant or waking by the few and by the hundred, moved, gone and come.
TEST_F(NodeTest, TheAwakeChildrenAreThoseThatALookAtEachFinds) {
    const auto list = Node::Create("List");
    // Each row gets a cell below it, so the checks can see that a switch of the list reaches one
    // level further down than the rows.
    const auto add = [&](const std::string& name) { Node::Create("Cell", Node::Create(name, list)); };
    for (int row = 0; row < 200; ++row) {
        add(Format("Row{0}", row));
    }
    const auto other = Node::Create("Other");
    // Looks a row up by its present place, not its name. Once Row199 has moved to place 95, place
    // 100 holds Row99, so that is the row the same step sends to the front.
    const auto row = [&](int index) { return list->Child(index); };
    const auto sleep = [&](int from, int to, bool dormant) {
        // The range takes in from but not to: the first step puts places 0 to 89 and 110 to 199 to
        // sleep and leaves the 20 between them awake.
        for (int index = from; index < to; ++index) {
            row(index)->SetDormant(dormant);
        }
    };
    // The awake stretch grows to places 85 to 112, shrinks to 88 to 112, and then one row wakes
    // far outside it. The row that is switched off is not dormant, but it counts as not awake, and
    // waking all the rows later does not switch it back on.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"most fall dormant", [&] { sleep(0, 90, true), sleep(110, 200, true); }},
        {"a few wake at each edge", [&] { sleep(85, 90, false), sleep(110, 113, false); }},
        {"a few fall dormant again", [&] { sleep(85, 88, true); }},
        {"one wakes far away", [&] { row(3)->SetDormant(false); }},
        {"an awake row is switched off", [&] { row(100)->SetActive(false); }},
        {"rows change places", [&] { row(199)->SetSiblingIndex(95), row(100)->SetSiblingIndex(0); }},
        {"a dormant row moves away", [&] { row(20)->SetParent(other); }},
        {"an awake row is destroyed", [&] { row(97)->DestroyNow(); }},
        {"a row comes", [&] { add("New"); }},
        {"all wake", [&] { sleep(0, list->ChildCount(), false); }},
        {"all fall dormant", [&] { sleep(0, list->ChildCount(), true); }},
    };
    for (const auto& [step, act] : steps) {
        SCOPED_TRACE(step);
        act();
        std::vector<std::string> walked;
        list->ForEachAwakeChild([&](const Node& child) { walked.push_back(child.Name()); });
        std::vector<std::string> looked;
        // This slow pass asks each child directly and is the answer the walk is held to. The names
        // are compared in order, so a row missed, visited twice or out of place shows up.
        for (const Handle<Node>& child : list->Children()) {
            if (child->ActiveNotDormant()) {
                looked.push_back(child->Name());
            }
        }
        EXPECT_EQ(walked, looked);
        // Switched off and on, as its window is, the list reaches each awake row and what lies below it.
        list->SetActive(false);
        list->SetActive(true);
        for (const Handle<Node>& child : list->Children()) {
            EXPECT_EQ(child->ActiveInHierarchy(), child->ActiveNotDormant()) << child->Name();
            EXPECT_EQ(child->Child(0)->ActiveInHierarchy(), child->ActiveNotDormant()) << child->Name();
        }
    }
    list->DestroyNow();
    other->DestroyNow();
    RunFrame();
}

TEST_F(NodeTest, FollowsItsParentsTransform) {
    const auto parent = Node::Create("Parent");
    const auto child = Node::Create("Child", parent);
    child->SetLocalPosition({0, 0, 1});
    const auto version = child->TransformVersion();
    // The child's offset (0, 0, 1) is doubled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0)
    // and moved by (1, 0, 0), which gives (3, 0, 0). The turn is not exact in floats, so the
    // position is checked by distance.
    parent->SetLocalTransform({1, 0, 0}, FromEuler({0, 90, 0}), Vec3(2));
    EXPECT_NE(child->TransformVersion(), version);
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 0, 0)), 1e-5F);
    // A node can't go below its own child, as that would close the tree into a loop.
    EXPECT_THROW(parent->SetParent(child), Error);

    // Passing true keeps the node where it stands in the world. With no parent left, its local
    // position becomes the old world position, and the parent's scale of 2 passes into its own.
    child->SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(3, 0, 0)), 1e-5F);
    EXPECT_EQ(child->LocalScale(), Vec3(2));
}

// Those below a moved node learn of it only when asked, at any depth, and whichever was asked before.
TEST_F(NodeTest, AWorldTransformFollowsEveryMoveAboveItHoweverLongUnasked) {
    const auto top = Node::Create("Top");
    const auto middle = Node::Create("Middle", top);
    const auto low = Node::Create("Low", middle);
    const auto other = Node::Create("Other");
    low->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(low->Position(), Vec3(0, 0, 1));
    const auto version = low->TransformVersion();
    // Asking must not change the version by itself, or whoever compares versions would see a move
    // that never took place.
    EXPECT_EQ(low->TransformVersion(), version);

    top->SetLocalPosition({5, 0, 0});
    other->SetLocalPosition({1, 1, 1});
    // Middle is asked first and so is already up to date when Low is read; Low must still find out
    // that its own position is old.
    EXPECT_EQ(middle->Position(), Vec3(5, 0, 0));
    EXPECT_EQ(low->Position(), Vec3(5, 0, 1));
    EXPECT_NE(low->TransformVersion(), version);

    // Moved twice with nothing asked between, the middle first read after the low.
    top->SetLocalPosition({6, 0, 0});
    middle->SetLocalPosition({0, 2, 0});
    EXPECT_EQ(low->Position(), Vec3(6, 2, 1));
    EXPECT_EQ(middle->Position(), Vec3(6, 2, 0));

    // A new parent whose transform counts as many changes as the old one's.
    const auto beside = Node::Create("Beside");
    beside->SetLocalPosition({0, 0, 9});
    low->SetParent(beside);
    // (0, 0, 9) and the local (0, 0, 1) add up to (0, 0, 10). If equal counts were taken to mean
    // that nothing had changed, the old (6, 2, 1) would come back.
    EXPECT_EQ(low->Position(), Vec3(0, 0, 10));
    // Low has left by now, so the copy holds only Middle, at a local (0, 2, 0). The result must
    // come from the copy's own place at -1, not from the (6, 2, 0) already worked out for the
    // original.
    const auto copy = top->Clone();
    copy->SetLocalPosition({-1, 0, 0});
    EXPECT_EQ(copy->Find("Middle")->Position(), Vec3(-1, 2, 0));
}

// A change anywhere below a node changes its stamp, read before a seal; one elsewhere does not.
TEST_F(NodeTest, AStampTellsAChangeBelowANodeFromOneElsewhere) {
    const auto list = Node::Create("List");
    const auto row = Node::Create("Row", list);
    const auto cell = Node::Create("Cell", row);
    const auto sibling = Node::Create("Sibling", list);
    const auto other = Node::Create("Other");
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a cell moves", [&] { cell->SetLocalPosition({1, 0, 0}); }},
        {"a cell is switched off", [&] { cell->SetActive(false); }},
        {"a cell notes a change", [&] { cell->NoteChanged(); }},
        {"a cell comes", [&] { Node::Create("New", row); }},
        {"a cell goes", [&] { cell->SetParent(other); }},
        {"a cell comes back", [&] { cell->SetParent(row); }},
        {"twice in a period",
         [&] {
             // The list has already seen a change in this period when the cell notes its own; the
             // second note must still show in the row's stamp.
             sibling->NoteChanged();
             cell->NoteChanged();
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // The order matters: the stamps are read, the period is sealed, and only then do changes
        // come. The row is checked twice, first after changes to Other and Sibling, which lie
        // outside it, and then after the step's own change below it.
        const auto before = row->ChangeStamp();
        const auto listBefore = list->ChangeStamp();
        Node::SealChanges();
        other->SetLocalPosition(other->LocalPosition() + Vec3(1));
        sibling->NoteChanged();
        EXPECT_EQ(row->ChangeStamp(), before);
        change();
        EXPECT_NE(row->ChangeStamp(), before);
        EXPECT_NE(list->ChangeStamp(), listBefore);
    }
    // Moving the list itself leaves what lies below it as it was.
    const auto rowStamp = row->ChangeStamp();
    Node::SealChanges();
    list->SetLocalPosition({0, 40, 0});
    EXPECT_EQ(row->ChangeStamp(), rowStamp);
}

TEST_F(NodeTest, FindsAPathThroughTwinsDotsAndParents) {
    const auto root = Node::Create("Root");
    const auto twin = Node::Create("Twin", root);
    const auto otherTwin = Node::Create("Twin", root);
    const auto leaf = Node::Create("Leaf", otherTwin);
    const auto deep = Node::Create("Deep", leaf);
    // The first Twin has no Leaf, so "Twin/Leaf" has to go on to the second, while "Twin" alone
    // gives the first. A dot or an empty part stays where it is. Going above the root, or naming a
    // grandchild as if it were a child, gives null and does not throw.
    const struct {
        const char* path;
        Handle<Node> from;
        Handle<Node> found;
    } cases[] = {
        {"", root, root},           {"Twin", root, twin},
        {"Twin/Leaf", root, leaf},  {"./Twin/./Leaf/Deep", root, deep},
        {"Twin//Leaf", root, leaf}, {"..", leaf, otherTwin},
        {"../../Twin", leaf, twin}, {"../Leaf/Deep", deep, nullptr},
        {"..", root, nullptr},      {"Twin/Deep", root, nullptr},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(one.from->Find(one.path), one.found) << one.path << " from " << one.from->Name();
    }
    root->DestroyNow();
}

TEST_F(NodeTest, ClonesRemapOnlyInnerReferences) {
    const auto outside = Node::Create("Outside");
    const auto prefab = ParsePrefab(R"(<Probe name="A" partner="B" places="B; .">
                                         <Probe name="B" number="7" active="false"/>
                                       </Probe>)");
    // This node is no part of the template, so the copy must go on pointing at it, while "B" and
    // "." have to lead to the copy's own nodes.
    prefab->Root()->Get<Probe>()->places.push_back(outside);
    // Parsing wakes nothing, though A is active. The story after Instantiate has a single awake
    // and enable, A's, because B is switched off.
    EXPECT_EQ(Probe::TakeStory(), "");

    const auto copy = prefab->Instantiate();
    EXPECT_EQ(copy->Get<Probe>()->partner, copy->Get<Probe>("B"));
    EXPECT_EQ(copy->Get<Probe>()->partner->number, 7);
    EXPECT_EQ(copy->Get<Probe>()->places, (List<Handle<Node>>{copy->Find("B"), copy, outside}));
    EXPECT_EQ(Probe::TakeStory(), "awake enable ");
}

// A member kept outside the component's own object, which a clone must write into the copy's.
class KeptAside : public Component {
public:
    // The field refers to the string, not to the pointer that owns it. Copying the pointer's bits
    // would leave two owners of one string, each of which would free it.
    void Describe(Fields& fields) override { fields.Add("aside", *aside); }

    std::unique_ptr<std::string> aside = std::make_unique<std::string>();
};

WM_COMPONENT(KeptAside);

// The copy is compared with the template node by node: what the layout set on nodes and on components.
void ExpectSameTree(const Node& copy, const Node& original) {
    SCOPED_TRACE(original.Path());
    EXPECT_EQ(copy.Name(), original.Name());
    EXPECT_EQ(copy.Tag(), original.Tag());
    EXPECT_EQ(copy.Layer(), original.Layer());
    EXPECT_EQ(copy.ActiveSelf(), original.ActiveSelf());
    EXPECT_EQ(copy.LocalPosition(), original.LocalPosition());
    EXPECT_EQ(copy.LocalRotation(), original.LocalRotation());
    EXPECT_EQ(copy.LocalScale(), original.LocalScale());
    const List<Handle<Component>> copies = copy.GetAll<Component>();
    const List<Handle<Component>> originals = original.GetAll<Component>();
    // A fatal check returns from this call at once, so the loop below can't index past the end of
    // the shorter list. The child counts are guarded the same way.
    ASSERT_EQ(copies.Count(), originals.Count());
    for (int index = 0; index < copies.Count(); ++index) {
        // Types are compared by address: both components must refer to the very same type object.
        EXPECT_EQ(&copies[index]->Type(), &originals[index]->Type());
        EXPECT_EQ(copies[index]->Enabled(), originals[index]->Enabled());
    }
    ASSERT_EQ(copy.ChildCount(), original.ChildCount());
    for (int index = 0; index < copy.ChildCount(); ++index) {
        ExpectSameTree(copy.ChildAt(index), original.ChildAt(index));
    }
}

TEST_F(NodeTest, ACloneEqualsItsTemplateAndStandsAloneOnceItIsGone) {
    Ref<Prefab> prefab = ParsePrefab(R"(
        <Probe name="Row" tag="cell" at="1 2 3" rotate="0 0 30" scale="2" number="4" partner="Badge">
          <Sprite name="Icon" size="30 40" color="#336699" depth="3" enabled="false"/>
          <Probe name="Badge" number="5" active="false" places="..; ."/>
          <Label name="Text" layer="UI" text="A letter from the harbour" maxLines="1">
            <KeptAside name="Aside" aside="written beside the component"/>
          </Label>
        </Probe>)");
    const Handle<Node> original = prefab->Root();
    const Handle<Node> copy = prefab->Instantiate();
    ExpectSameTree(*copy, *original);
    EXPECT_EQ(copy->Get<Probe>()->number, 4);
    EXPECT_EQ(copy->Get<Sprite>("Icon")->Size(), Vec2(30, 40));
    EXPECT_EQ(copy->Get<Sprite>("Icon")->GetColor(), original->Get<Sprite>("Icon")->GetColor());
    EXPECT_EQ(copy->Get<Sprite>("Icon")->Depth(), 3);
    EXPECT_EQ(copy->Get<Label>("Text")->Text(), "A letter from the harbour");
    EXPECT_EQ(*copy->Get<KeptAside>("Text/Aside")->aside, "written beside the component");
    // The texts are equal but must be two strings, since the template's own is freed when the
    // prefab goes.
    EXPECT_NE(copy->Get<KeptAside>("Text/Aside")->aside.get(),
              original->Get<KeptAside>("Text/Aside")->aside.get());

    // Nothing of the copy points into the template, which can go.
    const Handle<Probe> badge = copy->Get<Probe>("Badge");
    // This was the only reference to the prefab, so its nodes go with it and the handle to its
    // root turns false.
    prefab = nullptr;
    EXPECT_FALSE(original);
    EXPECT_EQ(copy->Get<Probe>()->partner, badge);
    // Badge's "..; ." named its parent and itself, so in the copy the list holds the copy's root
    // and the copy's own Badge.
    EXPECT_EQ(badge->places, (List<Handle<Node>>{copy, copy->Find("Badge")}));
    *copy->Get<KeptAside>("Text/Aside")->aside = "changed";
    copy->Get<Label>("Text")->SetText("Changed");
    RunFrame();
    EXPECT_EQ(copy->Get<Label>("Text")->Text(), "Changed");
}

// A clone wakes and ends as a tree built node by node does: parents first, each node's components in order.
TEST_F(NodeTest, ACloneWakesAndEndsInTreeOrder) {
    // The two unnamed probes sit on B itself, ahead of B's child C. Each mark is put before the
    // hooks its probe tells, which lets the story show the order across the whole tree.
    const auto prefab = ParsePrefab(R"(<Probe name="A" mark="a">
          <Node name="B"><Probe mark="b1"/><Probe mark="b2"/><Probe name="C" mark="c"/></Node>
          <Probe name="D" mark="d" active="false"/>
          <Probe name="E" mark="e"/>
        </Probe>)");
    const Handle<Node> copy = prefab->Instantiate();
    EXPECT_EQ(Probe::TakeStory(),
              "a:awake a:enable b1:awake b1:enable b2:awake b2:enable c:awake c:enable "
              "e:awake e:enable ");
    // The frame goes through the tree one phase at a time: every start comes before the first
    // update, and every update before the first late. D is switched off and takes no part.
    RunFrame();
    EXPECT_EQ(Probe::TakeStory(),
              "a:start b1:start b2:start c:start e:start a:update b1:update b2:update "
              "c:update e:update a:late b1:late b2:late c:late e:late ");
    // D wakes here for the first time and no frame follows, so it is never started. DestroyNow
    // then tells every disable in the tree before the first destroy, rather than finishing one
    // node after another.
    copy->Find("D")->SetActive(true);
    copy->DestroyNow();
    EXPECT_EQ(Probe::TakeStory(),
              "d:awake d:enable a:disable b1:disable b2:disable c:disable d:disable "
              "e:disable a:destroy b1:destroy b2:destroy c:destroy d:destroy e:destroy ");
}

// A prefab that nothing else holds gives its template itself, woken as a copy would be; a shared one is
// copied.
TEST_F(NodeTest, APlacedPrefabHeldAloneIsItsTemplateWokenAsACopy) {
    const std::string xml = R"(<Probe name="A" mark="a" tag="cell" at="1 2 3" partner="D" places="B; .">
          <Node name="B"><Probe mark="b1"/><Sprite name="C" size="30 40" depth="3" enabled="false"/></Node>
          <Probe name="D" mark="d" number="5" active="false"/>
        </Probe>)";
    const Ref<Prefab> shared = ParsePrefab(xml);
    // The test still holds this prefab, so Place has to make a copy and leave the template as it
    // was.
    const Handle<Node> copy = Prefab::Place(shared, nullptr);
    EXPECT_NE(copy, shared->Root());
    EXPECT_EQ(Probe::TakeStory(), "a:awake a:enable b1:awake b1:enable ");

    Ref<Prefab> alone = ParsePrefab(xml);
    const Handle<Node> tree = alone->Root();
    // Moving the reference in leaves Place the only holder. Passing it without the move would keep
    // a second reference in this test, and the tree would be copied.
    const Handle<Node> placed = Prefab::Place(std::move(alone), nullptr);
    EXPECT_EQ(placed, tree);
    EXPECT_EQ(Probe::TakeStory(), "a:awake a:enable b1:awake b1:enable ");
    ExpectSameTree(*placed, *copy);
    EXPECT_TRUE(placed->ActiveInHierarchy());
    EXPECT_EQ(placed->Get<Probe>()->partner, placed->Get<Probe>("D"));
    EXPECT_EQ(placed->Get<Probe>()->partner->number, 5);
    EXPECT_EQ(placed->Get<Probe>()->places, (List<Handle<Node>>{placed->Find("B"), placed}));
    EXPECT_EQ(placed->Get<Sprite>("B/C")->Size(), Vec2(30, 40));
    // The first copy has the same marks, so it is destroyed and its last words are dropped;
    // otherwise the next frame would tell every hook twice.
    copy->DestroyNow();
    Probe::TakeStory();
    RunFrame();
    EXPECT_EQ(Probe::TakeStory(), "a:start b1:start a:update b1:update a:late b1:late ");
    // D has never been switched on, so its end tells nothing: neither disable nor destroy appears
    // for it.
    placed->DestroyNow();
    EXPECT_EQ(Probe::TakeStory(), "a:disable b1:disable a:destroy b1:destroy ");
}

// A class found by the kind of a class above it must not be taken for a sibling class of that kind.
TEST_F(NodeTest, FindsComponentsByTheirKindAndForgetsThoseRemoved) {
    const auto node = Node::Create("Row");
    const Handle<Sprite> sprite = node->Add<Sprite>();
    const Handle<Label> label = node->Add<Label>();
    // Adding the view also puts a panel on this node, the one a search for Panel finds below.
    const Handle<ScrollView> view = node->Add<ScrollView>();
    // The sprite and the label are both widgets; Peek gives the one added first, while GetAll
    // gives both in the order they were added.
    EXPECT_EQ(node->Peek<Widget>(), sprite.Get());
    EXPECT_EQ(node->Peek<PictureWidget>(), sprite.Get());
    EXPECT_EQ(node->Peek<Label>(), label.Get());
    EXPECT_EQ(node->Peek<Panel>(), view->GetPanel().Get());
    EXPECT_EQ(node->Peek<ScrollView>(), view.Get());
    // The node does have a panel, and a UIRoot counts as a panel too, but that must not make the
    // plain panel pass for a UIRoot.
    EXPECT_EQ(node->Peek<UIRoot>(), nullptr);
    EXPECT_EQ(node->GetAll<Widget>(), (List<Handle<Widget>>{sprite, label}));

    // A component's Destroy waits for the frame as well. After it, a search for Widget must move
    // on to the label, even though the same search was answered with the sprite before.
    sprite->Destroy();
    RunFrame();
    EXPECT_EQ(node->Peek<PictureWidget>(), nullptr);
    EXPECT_EQ(node->Peek<Widget>(), label.Get());
    // A UIRoot carries the bit of Panel beside its own, and the search for Panel on its node
    // returns it.
    EXPECT_EQ(Node::Create("Root")->Add<UIRoot>()->GetNode()->Peek<Panel>()->Type().kinds,
              ComponentKind::kPanel | ComponentKind::kUIRoot);
}

TEST(SceneManager, LoadsSingleAndAdditiveScenes) {
    // A scene is made from its name alone, with a single root called by that name and "Root". Null
    // for "Missing" is what makes that load fail.
    SceneManager::SetSceneFinder([](const std::string& name) {
        return name == "Missing" ? nullptr : ParsePrefab("<Scene><Node name='" + name + "Root'/></Scene>");
    });
    const auto kept = Node::Create("Kept");
    kept->KeepAcrossScenes();
    const auto dropped = Node::Create("Dropped");

    const auto missing = SceneManager::LoadSceneAsync("Missing");
    RunFrame();
    // A load that fails still counts as done, so a loop waiting for isDone would end, and it
    // leaves the present scene alone: Dropped is still there.
    EXPECT_TRUE(missing->isDone && missing->failed && dropped);
    test::ExpectError("Missing");

    const auto load = SceneManager::LoadSceneAsync("Village");
    // The load may need more than one frame, so frames are run until it reports that it is done.
    while (!load->isDone) {
        RunFrame();
    }
    SceneManager::LoadScene("Battle", LoadSceneMode::Additive);
    // Loading Village on its own cleared away Dropped but spared Kept. Battle came in beside it
    // and can be found without another frame, and the active scene is still Village.
    EXPECT_TRUE(kept && !dropped && Node::FindInScenes("BattleRoot"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Village");

    SceneManager::UnloadScene("Battle");
    // Unloading Battle takes only its own root: the kept node and Village's root remain, in that
    // order.
    EXPECT_EQ(SceneManager::Roots(), (List<Handle<Node>>{kept, Node::FindInScenes("/VillageRoot")}));
}

// The main thread reads a scene in one go: pictures whose pixels are on their way reach the driver first,
// rather than wait in the heap beside the scene's model until the read ends.
TEST(SceneManager, ReadsASceneOnceThePicturesOnTheirWayHaveCome) {
    // The finder stays set in SceneManager after this test returns, so it shares ownership of the
    // counter instead of referring to a local variable.
    const auto reads = std::make_shared<int>(0);
    SceneManager::SetSceneFinder([reads](const std::string& name) {
        ++*reads;
        return ParsePrefab("<Scene><Node name='" + name + "Root'/></Scene>");
    });
    const Ref<Texture> picture =
        MakeRef<AssetBundle>("art",
                             AssetBundle::Files{{"sky.png", Image::Filled(8, 8, {1, 0, 0}).EncodePng()}})
            ->Load<Texture>("sky");
    // With the workers' results held back, the picture can't finish unpacking, so the load has
    // something to wait for during the three frames below.
    Workers::HoldResults(true);
    picture->Prepare(Texture::Alpha::Straight);
    const auto load = SceneManager::LoadSceneAsync("Meadow");
    for (int frame = 0; frame < 3; ++frame) {
        RunFrame();
    }
    EXPECT_EQ(*reads, 0);
    // The results must flow again before the loop, or the load would go on waiting for the picture
    // and the loop would not end.
    Workers::HoldResults(false);
    while (!load->isDone) {
        RunFrame();
    }
    // The wait must not have tried the finder along the way: one load makes exactly one read, once
    // no picture is unpacking.
    EXPECT_EQ(*reads, 1);
    EXPECT_FALSE(Texture::IsAnyUnpacking());
    EXPECT_TRUE(Node::FindInScenes("MeadowRoot"));
}

}  // namespace
}  // namespace wm
