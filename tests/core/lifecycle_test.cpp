/*
 * Checks the order in which game modules, queued states, scene singletons, delayed actions and
 * step callbacks are driven. Most tests let small modules, states or callbacks append marks to the
 * shared string trace, then compare the whole string, so a missing, extra or misplaced call shows
 * up. A listener empties the string as each test starts, so the order of the tests does not
 * matter.
 */
#include <gtest/gtest.h>

#include "core/co_delegator.h"
#include "core/game_mgr.h"
#include "core/qn_step_counter.h"
#include "core/singleton_scene_behaviour.h"
#include "core/state_mechine.h"
#include "engine/scene/scene_loop.h"
#include "support/log_check.h"

namespace wm {
namespace {

std::string trace;

// Each test writes its own trace, whichever ran before it in the process.
class TraceSweep : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { trace.clear(); }
};

// Runs during static initialisation, before any test starts. The listener list takes ownership of
// the sweeper, so nothing here deletes it.
[[maybe_unused]] const bool isSweeping = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TraceSweep);
    return true;
}();

template <char Name>
struct Module : Singleton<Module<Name>>, IGameModule {
    void Init() override { trace += {'I', Name, ' '}; }
    void Release() override { trace += {'X', Name, ' '}; }

    void Run() override {
        trace += {'R', Name, ' '};
        if (Name == 'b') {
            throw Error("b is broken");
        }
    }
};

using AMgr = Module<'a'>;
using BMgr = Module<'b'>;
WM_GAME_MODULE(AMgr);
WM_GAME_MODULE(BMgr);

TEST(GameMgr, DrivesModulesInListOrderWhateverOneOfThemDoes) {
    // BMgr is listed twice and UnwrittenMgr has no registration here: the first is initialised
    // once and the other passed over. Ra follows Rb although b throws, Release keeps the list
    // order, and the second Run finds no modules but still raises the event.
    constexpr std::string_view kOrder[] = {"BMgr", "UnwrittenMgr", "AMgr", "BMgr"};
    GameMgr manager;
    manager.OnRunAction.Add(nullptr, [] { trace += "event "; });
    manager.Init(kOrder);
    manager.Run();
    manager.Release();
    manager.Run();
    EXPECT_EQ(trace, "Ib Ia Rb Ra event Xb Xa event ");
    EXPECT_EQ(test::ExpectError("b is broken"), 1);
}

GameMgr* registry = nullptr;

struct LateMgr : Singleton<LateMgr>, IGameModule {
    void Init() override { trace += "Ilate "; }
};

struct RecruitingMgr : Singleton<RecruitingMgr>, IGameModule {
    void Init() override {
        trace += "Irecruit ";
        registry->RegisterGameModule(LateMgr::Instance());
    }
};

WM_GAME_MODULE(RecruitingMgr);

TEST(GameMgr, InitialisesInTheSamePassAModuleThatAnotherRegisters) {
    constexpr std::string_view kOrder[] = {"RecruitingMgr", "AMgr"};
    GameMgr manager;
    // Init reaches RecruitingMgr, which uses this pointer, so it must be set first. Ilate comes
    // after Ia because the newcomer joins behind the listed modules.
    registry = &manager;
    manager.Init(kOrder);
    manager.Run();
    EXPECT_EQ(trace, "Irecruit Ia Ilate Ra ");
}

struct Step : IState {
    explicit Step(char name) : name(name) {}

    void OnEnter() override {
        // Finishing on entry leaves a state ready to be exited at the very next poll.
        trace += {'+', name};
        Finish();
    }

    void OnExit() override { trace += {'-', name}; }

    char name;
};

// Registering into an idle machine enters the state at once, hence +a before the first space. i is
// inserted ahead of b, and the third and fourth polls find nothing and add only their spaces.
// Neither b nor c gets an exit mark, and Clear drops d before it is entered.
TEST(StateMechine, RunsOneStateAPollAndDoesNotExitTheLast) {
    StateMechine machine;
    machine.RegisterState(nullptr);
    machine.RegisterState(MakeRef<Step>('a'));
    machine.RegisterState(MakeRef<Step>('b'));
    machine.InsertState(MakeRef<Step>('i'));
    for (int poll = 0; poll < 4; ++poll) {
        trace += ' ';
        machine.Execute();
    }
    machine.InsertState(MakeRef<Step>('c'));
    machine.RegisterState(MakeRef<Step>('d'));
    machine.Clear();
    machine.Execute();
    EXPECT_EQ(trace, "+a -a+i -i+b  +c");
    EXPECT_THROW(machine.ChangeState(nullptr), Error);
}

struct Lonely : SingletonSceneBehaviour<Lonely> {};

TEST(SingletonSceneBehaviour, TheFirstToWakeHoldsThePlaceUntilItDies) {
    EXPECT_THROW(Lonely::Instance(), Error);
    const auto first = Node::Create("First")->Add<Lonely>();
    Node::Create("Second")->Add<Lonely>();
    EXPECT_EQ(&Lonely::Instance(), first.Get());

    first->GetNode()->DestroyNow();
    // The second behaviour does not inherit the place when the first dies; a later one has to wake
    // and take it.
    EXPECT_FALSE(Lonely::IsValid());
    const auto third = Node::Create("Third")->Add<Lonely>();
    EXPECT_EQ(&Lonely::Instance(), third.Get());
    SceneLoop::Shutdown();
}

// With frames of 0.2 s, the 0.25 s action falls in the second one, at 0.4 s. The orphan action is
// dropped because its owner is reset before any frame runs.
TEST(CoDelegator, ActionsRunInALaterFrameUnlessStoppedOrOrphaned) {
    auto owner = std::make_unique<Tracked>();
    CoDelegator::DelayFrameAction([] { trace += "frame "; });
    CoDelegator::DelayFrameAction({owner.get(), [] { trace += "orphan "; }});
    CoDelegator::DelaySecondsAction(0.25F, [] { trace += "timed "; });
    CoDelegator::DelaySecondsAction(0, [] { trace += "stopped "; }).Stop();
    EXPECT_FALSE(CoDelegator::DelaySecondsAction(1, {}));
    owner.reset();
    EXPECT_EQ(trace, "");
    SceneLoop::RunFrame(0.2);
    EXPECT_EQ(trace, "frame ");
    SceneLoop::RunFrame(0.2);
    EXPECT_EQ(trace, "frame timed ");
}

TEST(QNStepCounter, CallsBackOnceAndAtOnceForLatecomers) {
    QNStepCounter counter;
    counter.chgTotalStepCount(2);
    counter.regAllDoneDelegate([&] { trace += counter.isAllStepDone() ? "done " : "early "; });
    // The third step goes past the total of 2 and must not call back again. The callback itself
    // already sees isAllStepDone as true, so it writes done and not early.
    for (int step = 0; step < 3; ++step) {
        trace += "step ";
        counter.addDoneStepCount();
    }
    counter.regAllDoneDelegate([] { trace += "late"; });
    EXPECT_EQ(trace, "step step done step late");
}

}  // namespace
}  // namespace wm
