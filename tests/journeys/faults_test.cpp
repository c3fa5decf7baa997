// One thing goes wrong on the road from the first start into the world, and the player still gets there.
#include <atomic>
#include <thread>

#include "engine/base/workers.h"
#include "engine/io/http.h"
#include "engine/platform/application.h"
#include "net/net_mgr.h"
#include "sandbox/sandbox.h"
#include "sandbox/server/line_cut.h"
#include "support/game/journey.h"
#include "support/game/rerun.h"
#include "support/game/thorough.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using namespace std::chrono_literals;
using sandbox::WebFault;
using test::Rerun;

/// Which message or request is hit, counted from 1.
constexpr char kTurnVariable[] = "WILDMERE_TURN";
// This text is both the reason for skipping and the sign that ends the thorough loop, which looks
// for it in the report of each rerun.
constexpr char kPastTheEnd[] = "The road has no such turn";

constexpr float kRoadSeconds = 120;
constexpr float kLookSeconds = 0.5F;

/// Longer than the login waits for the back end, and shorter than the request's own limit.
constexpr float kStallSeconds = 11;
constexpr int kGoalLevel = 2;

constexpr const char* kFaultReports[] = {
    "http fail error code",    "No answer came from the server", "DovHttpMgr_0",
    "Cannot fetch the bundle", "AssetBundleRemoteData_0",        "Expand Add Patch Err",
    "_QNLzmaDecompressMgr_0"};

enum class Victim : int { Connection, BackEnd, Downloads };

struct Fault {
    const char* name;
    Victim victim;
    int sampleTurn;
    // Read only for the two web victims; the dropped connection leaves it at its default.
    WebFault web = WebFault::Drop;
};

class FaultJourney : public test::Journey, public testing::WithParamInterface<Fault> {
protected:
    /// False when the road ended before that turn.
    bool TravelWithFaultAt(int turn) {
        for (const char* report : kFaultReports) {
            test::AllowErrors(report);
        }
        if (GetParam().victim == Victim::Connection) {
            Server().Run([&] { sandbox::LineCut::After(Server(), turn); });
            Travel();
            bool wasCut = false;
            // The flag is a local filled in on the server's side, so this relies on Run coming
            // back only after the lambda has finished.
            Server().Run([&] { wasCut = sandbox::LineCut::HasHappened(Server()); });
            return wasCut;
        }
        Host().SetFaultAt(GetParam().web, turn);
        HoldClockWhile([this] {
            // A stalled request stays unanswered, so it is left out of the count. With one stalled
            // and nothing else open, 1 > 1 is false and game time runs on, which lets the client's
            // own time limits expire. A second open request makes it 2 > 1 and holds the clock
            // until the answer comes.
            const int stalled = Host().IsStalling() ? 1 : 0;
            return Http::UnansweredCount() > stalled || Workers::IsAnyPending() ||
                   !Server().IsIdle(NetMgr::Instance().Status());
        });
        const std::jthread watchdog([this](std::stop_token stop) { FreeBlockedClient(stop); });
        Travel();
        return Host().Requests().Count() >= turn;
    }

private:
    struct Move {
        const char* button;
        std::function<void()> before = [] {};
    };

    // For the dropped connection this gives the resource host, which has no fault set then and so
    // never reports a stall to Travel.
    sandbox::HttpHost& Host() {
        return GetParam().victim == Victim::BackEnd ? Sandbox().Web().Host() : Sandbox().Resources().Host();
    }

    /// What the player does about whatever is on the screen, the most urgent first. A longer road adds its
    /// moves here, and its goal to `HasArrived`.
    List<Move> Moves() {
        const auto fillIn = [this](std::string form) {
            // The form is captured by value, because the returned function runs after fillIn and
            // its parameter are gone.
            return [this, form] {
                Type(form + "/AccountInput", kAccount);
                Type(form + "/PasswordInput", kPassword);
            };
        };
        // Goes by what the server sent, not by what the client received. If the connection breaks
        // just after registration, the player must log in with the existing account instead of
        // registering it again.
        const bool hasAccount = Server().Wire().Count(MSG_CLIENT_HALVOR_REGISTER_RES) > 0;
        return {
            {"ConfirmBoxUI/YesButton"},
            {"ConfirmBoxUI/OkButton"},
            {"MessageBoxUI/OkButton"},
            {"PrivacyUI/ConsentButton"},
            {"HotUpdateUI/YesButton"},
            {"NoticeUI/CloseButton"},
            hasAccount ? Move{"RegisterContainer/BackButton"}
                       : Move{"RegisterContainer/SubmitButton", fillIn("RegisterContainer")},
            hasAccount ? Move{"LoginContainer/LoginButton", fillIn("LoginContainer")}
                       : Move{"LoginContainer/RegisterButton"},
            {"LoginUI/StartButton"},
            {"NameContainer/StartButton", [this] { Type("NameContainer/NameInput", kRoleName); }},
            {"AvatarContainer/ConfirmButton"},
            {"SexContainer/NextButton", [this] { Tap("SexContainer/RightButton"); }},
            {"SelectPetNewUI/LeftContainer/ConfirmButton"},
            {"SelectPetMainUI/GrassButton"},
        };
    }

    bool IsInWorld() {
        return StageMgr::Instance().IsMainSceneAndNoInSwitching() &&
               PlayerMgr::Instance().GetPlayerObject() && NetMgr::Instance().IsConnected() &&
               !IsShown("LoadingUI") && !IsShown("WaitingUI");
    }

    bool HasArrived() { return IsInWorld() && PlayerMgr::Instance().GetLevel() == kGoalLevel; }

    // Makes one move at most and then returns, even when it was interrupted, so the next look
    // judges the screen afresh. In the world with nothing to tap, it sends the level command again
    // at each look until the level arrives, which makes up for a command lost with the connection.
    void MakeMove() {
        for (const Move& move : Moves()) {
            if (IsShown(move.button) && CanTap(move.button)) {
                // Something may come between while the player types.
                try {
                    move.before();
                    Tap(move.button);
                } catch (const Error& interruption) {
                    Log::Info("The player was interrupted: {0}", interruption.what());
                }
                return;
            }
        }
        if (IsInWorld()) {
            // The answer shows that both ends agree that the role is playing.
            Gm(Format("setlv {0}", kGoalLevel));
        }
    }

    void Travel() {
        Start();
        float stalledSeconds = 0;
        // Arriving is not enough while a request still stalls; the road goes on until the stall is
        // over. At half a second a look, the limit of 120 seconds allows 240 looks. ASSERT returns
        // from this function alone, so the caller still works out its result.
        for (float seconds = 0; !HasArrived() || Host().IsStalling(); seconds += kLookSeconds) {
            ASSERT_LT(seconds, kRoadSeconds) << "Stuck at: " << Join(VisibleTexts(), " | ");
            ASSERT_FALSE(Application::IsQuitting());
            MakeMove();
            RunFor(kLookSeconds);
            ++lookCount;
            stalledSeconds += Host().IsStalling() ? kLookSeconds : 0;
            // The stalled time adds up by looks: 22 of them make 11 seconds, which is not yet over
            // the limit, and the 23rd clears the fault.
            if (stalledSeconds > kStallSeconds) {
                Host().ClearFaults();
            }
        }
    }

    // No game time passes during a download that blocks, so its stall has to end by the real clock.
    void FreeBlockedClient(const std::stop_token& stop) {
        constexpr int kPollsUntilBlocked = 300;
        int polls = 0;
        for (int seen = lookCount; !stop.stop_requested(); std::this_thread::sleep_for(10ms)) {
            // exchange hands back the count of the previous poll and stores the present one. An
            // unchanged count during a stall means that the client has not finished a look since.
            // More than 300 such polls in a row, at least three real seconds, clear the fault; a
            // finished look or the end of the stall starts the count again.
            const bool hasMoved = std::exchange(seen, lookCount.load()) != lookCount;
            polls = Host().IsStalling() && !hasMoved ? polls + 1 : 0;
            if (polls > kPollsUntilBlocked) {
                Host().ClearFaults();
            }
        }
    }

    // Raised by the test's thread and read by the watchdog's, hence atomic.
    std::atomic<int> lookCount = 0;
};

TEST_P(FaultJourney, Faults) {
    if (const auto turn = Rerun::Variable(kTurnVariable)) {
        if (!TravelWithFaultAt(Parse<int>(*turn))) {
            GTEST_SKIP() << kPastTheEnd;
        }
    } else if (test::ThoroughSeed()) {
        Rerun run;
        // Tries turns 1, 2, 3 and so on, each in a rerun of this test with the variable set, until
        // one reports that the road ended first. That last rerun is a skipped one and has to count
        // as passed.
        for (int turn = 1; !Contains(run.report, kPastTheEnd); ++turn) {
            run = Rerun::With({{kTurnVariable, std::to_string(turn)}});
            EXPECT_TRUE(run.hasPassed) << run.report;
        }
    } else {
        // Fails as well when the fault never struck, so a sample turn must lie within the length
        // of the road.
        EXPECT_TRUE(TravelWithFaultAt(GetParam().sampleTurn));
    }
}

const Fault kFaults[] = {
    {"DroppedConnection", Victim::Connection, 12},
    {"RefusedRequest", Victim::BackEnd, 3, WebFault::Refuse},
    {"StalledRequest", Victim::BackEnd, 8, WebFault::Stall},
    {"CorruptReply", Victim::BackEnd, 5, WebFault::Corrupt},
    {"BrokenOffReply", Victim::BackEnd, 9, WebFault::Drop},
    {"RefusedDownload", Victim::Downloads, 3, WebFault::Refuse},
    {"StalledDownload", Victim::Downloads, 4, WebFault::Stall},
    {"CorruptDownload", Victim::Downloads, 2, WebFault::Corrupt},
};

// The name becomes part of the test's name, so it must be unique among the rows and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Each, FaultJourney, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wm
