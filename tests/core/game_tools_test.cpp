/*
 * Exercises the small helpers of the core folder one by one: rolling numbers, node lookups, random
 * draws, formulas, value triggers, merging, tuples and file copies. Most tests compare plain
 * results. Those that depend on time run frames of the scene loop by hand, and those that depend
 * on chance either repeat a seed or draw often enough to see the whole range. The expected values
 * record edge cases that callers may lean on, such as rounding, inclusive bounds and empty input.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>
#include <unordered_set>

#include "core/collection_tool.h"
#include "core/game_tool.h"
#include "core/math_tool.h"
#include "core/oriel_engine_extends.h"
#include "core/qn_file_mgr.h"
#include "core/random_tool.h"
#include "core/rotate_utility.h"
#include "core/tuple.h"
#include "core/value_triggers.h"
#include "engine/scene/scene_loop.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

using testing::ElementsAre;

// Stands in the list of shown values for the finish callback, so one comparison covers both the
// numbers and the end. The rolls below show no negative number that could be taken for it.
constexpr int kFinished = -1;
constexpr int kLowestInt = std::numeric_limits<int>::min();

// The arguments choose the overload: three roll from one number to another within a time, four add
// an amount in steps under a limit.
template <class... Args>
std::vector<int> Roll(Args... args) {
    std::vector<int> shown;
    const auto task = StartTask(GameTool::NumberChangeInterval(
        args..., [&](int value) { shown.push_back(value); }, [&] { shown.push_back(kFinished); }));
    // The frame limit keeps a roll that does not end from hanging the test; its list then lacks
    // the finish mark.
    for (int frame = 0; task && frame < 1000; ++frame) {
        SceneLoop::RunFrame(0.1);
    }
    task.Stop();
    return shown;
}

TEST(GameTool, RollsNumbersToTheirTargets) {
    // Each step covers 2/7 of the way and drops the fraction: 28.57 shows as 28 and 57.14 as 57.
    // Rolling down, 71.43 shows as 71. The last step lands on the target itself.
    EXPECT_THAT(Roll(0, 100, 0.07F), ElementsAre(28, 57, 85, 100, kFinished));
    EXPECT_THAT(Roll(100, 0, 0.07F), ElementsAre(71, 42, 14, 0, kFinished));
    // With nothing to roll, not even the finish callback runs; the stepped form below does call it
    // for an amount of 0.
    EXPECT_THAT(Roll(5, 5, 1.0F), ElementsAre());
    // Floats near 50 million lie 4 apart, so a step can be too small to move the number. The roll
    // must end all the same.
    EXPECT_EQ(Roll(50'000'000, 50'000'010, 1.0F).back(), kFinished);
    // 10 + 25 = 35 is reached in steps of 10, the last one shortened. From 90 the sum would be
    // 115, and what is shown stops at the limit of 100.
    EXPECT_THAT(Roll(100, 10, 25, 10), ElementsAre(20, 30, 35, kFinished));
    EXPECT_THAT(Roll(100, 90, 25, 10), ElementsAre(100, 100, kFinished));
    EXPECT_THAT(Roll(100, 90, 0, 10), ElementsAre(kFinished));
}

TEST(GameTool, AddChildResetsTheCopyAndMovesOnlyItsRootToTheParentsLayer) {
    const auto parent = Node::Create("Parent");
    parent->SetLayer(5);
    const auto original = Node::Create("Original");
    Node::Create("Inner", original);
    original->SetLocalPosition({1, 2, 3});

    const auto copy = GameTool::AddChild(parent, original);
    EXPECT_EQ(copy->LocalPosition(), Vec3());
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->Child(0)->Layer(), 0);
    // Without a parent the copy keeps the original's position; the reset belongs to being put
    // under one.
    EXPECT_EQ(GameTool::AddChild(nullptr, original)->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_FALSE(GameTool::AddChild(parent, nullptr));
    SceneLoop::Shutdown();
}

TEST(GameTool, ARandomPickDrawsOnlyWhenThereIsAChoice) {
    constexpr std::uint32_t kSeed = 11;
    constexpr int kSpan = 1'000'000;
    Random::Seed(kSeed);
    // The first number after the seed serves as a probe: if the pick from a single value drew as
    // well, the same seed would give a different number below.
    const int undisturbed = Random::Range(0, kSpan);
    Random::Seed(kSeed);
    EXPECT_EQ(GameTool::GetListValueByRandom({42}), 42);
    EXPECT_EQ(Random::Range(0, kSpan), undisturbed);
    EXPECT_THAT(GameTool::GetListValueByRandom({3, 5}), testing::AnyOf(3, 5));
    EXPECT_THROW(GameTool::GetListValueByRandom({}), Error);
}

TEST(OrielEngineExtends, FindsDescendantsAndIgnoresWhatIsMissing) {
    using namespace OrielEngineExtends;
    const auto root = Node::Create("Same");
    const auto child = Node::Create("Same", root);
    const auto grandchild = Node::Create("Same", child);
    const auto spinner = grandchild->Add<RotateUtility>();
    // The search goes through all depths but leaves out the root, which has the same name. The
    // search for controls looks no deeper than the direct children, so it misses the spinner on
    // the grandchild.
    EXPECT_EQ(FindAllChildByName(root, "Same"), (List<Handle<Node>>{child, grandchild}));
    EXPECT_TRUE(FindAllChildControls<RotateUtility>(root).empty());

    // Switches the direct children; the grandchild's own flag stays on, though its parent is now
    // off.
    SetAllActive(root, false);
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_TRUE(grandchild->ActiveSelf());
    EXPECT_EQ(GetChildControl<RotateUtility>(root, "Same/Same"), spinner);

    // An empty list gives the default value here, where GetListValueByRandom throws.
    EXPECT_EQ(OrielEngineExtends::Random(List<int>{}), 0);

    root->DestroyNow();
    // The node and its component are gone, and these calls through the old handles must do
    // nothing.
    SetScaleX(spinner, 2);
    SetActive(root, "Same", true);
    SceneLoop::Shutdown();
}

TEST(RandomTool, DrawsCoverTheirRangeAndNothingElse) {
    RandomWeight<char> weighted;
    // The results fit draws of 0, 1 and 2 held against the running sums 0, 1, 1, 2: a 0 falls to
    // 'a' in spite of its weight, while 'b' takes the 1 before 'c' can.
    weighted.AddValue(0, 'a');
    weighted.AddValue(1, 'b');
    weighted.AddValue(0, 'c');
    weighted.AddValue(1, 'd');
    std::set<char> winners;
    std::set<int> numbers;
    std::set<int> lowest;
    for (int draw = 0; draw < 200; ++draw) {
        winners.insert(weighted.NextValue());
        numbers.insert(RandomTool::GetRandValue(-1, 1));
        // At the lowest int, a range worked out by subtracting or negating carelessly would
        // overflow.
        lowest.insert(RandomTool::GetRandValue(kLowestInt, kLowestInt + 1));
        EXPECT_LE(glm::distance(MathTool::GetCircleRandomPositon({5, 1, 5}, 2), Vec3(5, 1, 5)), 2.001F);
    }
    EXPECT_THAT(winners, ElementsAre('a', 'b', 'd'));
    EXPECT_THAT(numbers, ElementsAre(-1, 0, 1));
    EXPECT_THAT(lowest, ElementsAre(kLowestInt, kLowestInt + 1));
    // With the bounds the wrong way round, the first one is returned.
    EXPECT_EQ(RandomTool::GetRandValue(5, 2), 5);
    const List<int> some = RandomTool::GetListNumberValue<int>({1, 2, 3, 4, 5}, 3);
    EXPECT_EQ(some.Count(), 3);
    // The picked values keep the order they had in the list, which was sorted.
    EXPECT_TRUE(std::ranges::is_sorted(some.Items()));
}

TEST(MathTool, Formulas) {
    // The span runs over midnight, from 22 up to but not including 2. Equal bounds make an empty
    // span, not a full day.
    EXPECT_TRUE(MathTool::IsInHourSpan(1, 22, 2));
    EXPECT_FALSE(MathTool::IsInHourSpan(2, 22, 2));
    EXPECT_FALSE(MathTool::IsInHourSpan(12, 12, 12));
    EXPECT_EQ(MathTool::ULerp(10U, 0, 0.5F), 5U);
    // The fraction is dropped: 99.9 gives 99. The line above goes down from 10 to 0, where an
    // unsigned difference would wrap.
    EXPECT_EQ(MathTool::ULerp(0U, 100, 0.999F), 99U);
    EXPECT_EQ(MathTool::FormatLeftCount(3, 5), "0/3");
    EXPECT_EQ(MathTool::GetPosistionFromDistanceTargetPos({0, 0, 0}, {10, 0, 0}, 2), Vec3(8, 0, 0));
    // The target is 1 away on the ground, nearer than the distance of 2, so the point stays where
    // it started and just takes the target's height of 9.
    EXPECT_EQ(MathTool::GetPosistionFromDistanceTargetPos({0, 0, 0}, {1, 9, 0}, 2), Vec3(0, 9, 0));
    // Halves round away from zero at two decimals. 1.005F is stored slightly below 1.005, so it
    // goes down to 1.
    EXPECT_EQ(GameTool::GetVector3({1.005F, 0.125F, -0.125F}), Vec3(1, 0.13F, -0.13F));
}

TEST(ValueTriggers, CountHoldersAndExpireContributions) {
    std::vector<int> counts;
    IntegerValueTrigger holders([&](int count) { counts.push_back(count); });
    holders.AddValue("TALK");
    holders.AddValue();
    // The callback gets the count over all holders. The second subtraction finds TALK gone, so it
    // changes nothing and calls nobody.
    holders.SubtractValue("TALK");
    holders.SubtractValue("TALK");
    EXPECT_THAT(counts, ElementsAre(1, 2, 1));

    // A holder keeps its own callback until another is given, and is forgotten at 0.
    std::vector<int> waits;
    holders.AddValue("WAIT", [&](int count) { waits.push_back(count); });
    holders.AddValue("WAIT");
    for (int time = 0; time < 3; ++time) {
        holders.SubtractValue("WAIT");
    }
    EXPECT_THAT(waits, ElementsAre(1, 2, 1, 0));
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 2, 3, 2, 1));

    TimesValueTrigger sum(0, 10);
    // The second "a" replaces the value 2 but does not shorten the 0.5 seconds. The sum 2.125 + 20
    // is held to the upper limit of 10. After 0.25 seconds "b" has run out and 2.125 shows as
    // 2.13; at 0.5 "a" ends too.
    sum.AddValue("a", 2, 0.5F);
    sum.AddValue("a", 2.125F, 0.1F);
    sum.AddValue("b", 20, 0.1F);
    EXPECT_EQ(sum.GetValue(), 10);
    for (const double expected : {2.13, 0.0}) {
        SceneLoop::RunFrame(0.25);
        sum.Run();
        EXPECT_EQ(sum.GetValue(), expected);
    }
}

TEST(CollectionTool, MergePrefersEitherSide) {
    OrderedMap<int, char> first{{1, 'a'}, {2, 'b'}};
    OrderedMap<int, char> second{{2, 'c'}, {3, 'd'}};
    auto preferring = first;
    CollectionTool::Merge(preferring, second, true);
    EXPECT_EQ(preferring.Values(), (List<char>{'a', 'c', 'd'}));
    CollectionTool::Merge(first, second, false);
    EXPECT_EQ(first.Values(), (List<char>{'a', 'b', 'd'}));
    // Merging also changes the map it takes from: the shared key 2 is gone from it by now.
    EXPECT_EQ(second.Keys(), List<int>{3});
}

TEST(Tuple, EqualsAndHashesByItsElements) {
    const auto made = Tuple<>::Create(1U, std::string("a"));
    const Tuple<std::uint32_t, std::string> built(1U, "a");
    EXPECT_EQ(made, built);
    EXPECT_EQ(made.GetHashCode(), built.GetHashCode());
    const std::unordered_set<Tuple<std::uint32_t, std::string>> set{made};
    EXPECT_EQ(set.count(built), 1U);

    using Pair = Tuple<Ref<int>, Ref<int>>;
    const Pair absent(nullptr, nullptr);
    // The hash starts at 17 and takes each element as hash * 23 + element. Two nulls count as 0,
    // so 17 * 23 * 23 = 8993. Below, 0xFFFFFFFF counts as -1: (391 - 1) * 23 = 8970.
    EXPECT_EQ(absent.GetHashCode(), 8993);
    EXPECT_EQ(absent, Pair(nullptr, nullptr));
    EXPECT_NE(absent, Pair(nullptr, MakeRef<int>(1)));
    EXPECT_EQ(Tuple<>::Create(0xFFFFFFFFU, 0).GetHashCode(), 8993 - 23);
    EXPECT_FALSE(Tuple<>::Create(1, 2).Equals(Tuple<>::Create(1, 2, 3)));
    EXPECT_TRUE(Tuple<>::Create(1, 2).Equals(Tuple<>::Create(1, 2)));
    EXPECT_EQ(Tuple<>::Create(1, 2).ToString(), "Tuple(1, 2)");
    EXPECT_EQ(absent.ToString(), "Tuple(, )");
}

TEST(Tuple, UnpacksInOrder) {
    const auto four = Tuple<>::Create(1, 'b', std::string("c"), 4.5F);
    int first = 0;
    char second = 0;
    std::string third;
    float fourth = 0;
    Tuple<>::Unpack(four, first, second, third, fourth);
    EXPECT_EQ(Format("{0}{1}{2}{3}", first, second, third, fourth), "1bc4.5");
    four.Unpack([&](int a, char, const std::string&, float d) { EXPECT_EQ(a + d, 5.5F); });
}

TEST(QNFileMgr, CopiesWithoutManifestsAndDeletesByTheNameBelowTheFolder) {
    const QNFileMgr& files = QNFileMgr::Instance();
    const test::TempFolder folder;
    for (const char* name : {"from/a.manifest", "from/sub/b.bin", "from/logs/c.bin"}) {
        // Each file holds its own name as text, so a copy read back tells where it came from.
        ASSERT_TRUE(files.SaveFile(folder / name, name));
    }
    // The path leads through an existing file, where no folder can be made, so saving must report
    // failure.
    EXPECT_FALSE(files.SaveFile(folder / "from/a.manifest/below", "text"));

    files.CopyDir(folder / "from", folder / "logs");
    // The target folder is itself called logs. Matching the name against the full path would
    // delete the whole copy, but just the logs folder inside it may go.
    files.DeleteFileBySameFileName(folder / "logs", "logs");
    EXPECT_EQ(files.readFile("file://" + folder / "logs/sub/b.bin"), "from/sub/b.bin");
    EXPECT_FALSE(files.DeleteFile(folder / "logs/a.manifest"));
    EXPECT_FALSE(std::filesystem::exists(folder / "logs/logs"));
}

}  // namespace
}  // namespace wm
