// The input is a byte that chooses where the client is, in the world or in a battle, and then a row of
// messages: for each, four bytes that choose its type, and then a byte for each of the forger's choices.
#include "battle/fight_mgr.h"
#include "fuzz/fuzz_client.h"
#include "fuzz/fuzz_target.h"
#include "support/game/journey.h"
#include "support/game/record_forger.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

enum class Place : int { World, Battle };
constexpr std::size_t kPlaces = 2;

// A client that its messages have led astray may never get where it is sent; it then takes the next ones
// where it is.
constexpr float kLongestWaitSeconds = 10;

// The login's messages would take the client out of the world for all later inputs. The journey HostileServer
// sends those too.
bool KeepsTheRoleInTheWorld(const test::MessageKind& kind) {
    return !std::string(EnumName(kind.type)).starts_with("MSG_CLIENT_") &&
           kind.type != MSG_PLAYER_SETROLENAME_SYNC;
}

bool IsInTheWorld() {
    return !FightMgr::Instance().IsInFight() && StageMgr::Instance().IsMainSceneAndNoInSwitching();
}

void Dispatch(const Frame& frame) {
    Guard(EnumName(frame.Type()), [&] { NetMgr::Instance().Dispatch(frame); });
}

// The server is stalled, so the way into a battle and out of it is played from a battle that the sandbox
// served at the start.
class ClientInTheGame : public test::Journey {
public:
    ClientInTheGame() {
        // Cheaper than looking for the commands on the screen at each frame.
        FightMgr::Instance().OnReadyUseCommandAction.Add(&lifetime, [this] { isReadyForCommands = true; });
        EnterWorld();
        RecordABattle();
        Server().Stall();
    }

    void Receive(std::string_view input) {
        constexpr int kMostMessages = 16;
        GoTo(static_cast<Place>(fuzz::TakeChoice(input, kPlaces)));
        test::RecordForger forger(
            [&](int count) { return static_cast<int>(fuzz::TakeChoice(input, count)); });
        for (int count = 0; count < kMostMessages && !input.empty(); ++count) {
            forger.Deliver(TakeKind(input));
        }
        Step();
    }

private:
    void RecordABattle() {
        Server().Wire().Clear();
        Gm("fight 1 3");
        WaitUntil("the commands", [this] { return isReadyForCommands; });
        opening = Server().Wire().Entries();
        Gm("endfight");
        finish = Server().Wire().Frames(MSG_FIGHT_FINISHED);
        LeaveBattle();
    }

    void GoTo(Place place) {
        if (place == Place::Battle && !FightMgr::Instance().IsInFight()) {
            EnterBattle();
        } else if (place == Place::World && FightMgr::Instance().IsInFight()) {
            LeaveBattleAtOnce();
        }
    }

    // The server's answers to the client's entering wait until it has asked.
    void EnterBattle() {
        Server().Wire().Clear();
        isReadyForCommands = false;
        for (const sandbox::WireLog::Entry& entry : opening) {
            if (entry.direction == sandbox::Direction::ToClient) {
                Dispatch(entry.frame);
            } else if (entry.frame.Type() == MSG_FIGHT_ENTER_SCENE_REQ) {
                WaitAWhile([this] { return Server().Wire().Count(MSG_FIGHT_ENTER_SCENE_REQ) > 0; });
            }
        }
        WaitAWhile([this] { return isReadyForCommands; });
    }

    // As the result window does when it is left.
    void LeaveBattleAtOnce() {
        for (const Frame& frame : finish) {
            Dispatch(frame);
        }
        FightMgr::Instance().FightFinshed();
        WaitAWhile(IsInTheWorld);
    }

    void WaitAWhile(const std::function<bool()>& condition) {
        static_cast<void>(RunUntil(condition, kLongestWaitSeconds));
    }

    // A type's own number chooses it, so that a seed keeps its meaning when messages are added.
    const test::MessageKind& TakeKind(std::string_view& input) const {
        constexpr std::size_t kByteValues = 256;
        std::size_t number = 0;
        for (std::size_t byte = 0; byte < sizeof(MsgTypes); ++byte) {
            number = number * kByteValues + fuzz::TakeChoice(input, kByteValues);
        }
        const int exact = kinds.FindIndex([&](const test::MessageKind& kind) { return kind.type == number; });
        return kinds[exact >= 0 ? exact : static_cast<int>(number % kinds.size())];
    }

    const List<test::MessageKind> kinds = test::ServerMessages().FindAll(KeepsTheRoleInTheWorld);
    List<sandbox::WireLog::Entry> opening;
    List<Frame> finish;
    bool isReadyForCommands = false;
    Tracked lifetime;
};

void ReceiveMessages(std::string_view input) {
    fuzz::TheClient<ClientInTheGame>().Receive(input);
}

}  // namespace
}  // namespace wm

WM_FUZZ_TARGET(wm::ReceiveMessages)
