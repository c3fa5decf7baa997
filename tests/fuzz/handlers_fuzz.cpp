// The input is a row of messages for a client in the world: for each, four bytes that choose its type, and
// then a byte for each of the forger's choices.
#include "fuzz/fuzz_client.h"
#include "fuzz/fuzz_target.h"
#include "support/game/journey.h"
#include "support/game/record_forger.h"

namespace wm {
namespace {

// The login's messages would take the client out of the world for all later inputs. The journey HostileServer
// sends those too.
bool KeepsTheRoleInTheWorld(const test::MessageKind& kind) {
    return !std::string(EnumName(kind.type)).starts_with("MSG_CLIENT_") &&
           kind.type != MSG_PLAYER_SETROLENAME_SYNC;
}

class ClientInTheWorld : public test::Journey {
public:
    ClientInTheWorld() {
        EnterWorld();
        Server().Stall();
    }

    void Receive(std::string_view input) {
        constexpr int kMostMessages = 16;
        test::RecordForger forger(
            [&](int count) { return static_cast<int>(fuzz::TakeChoice(input, count)); });
        for (int count = 0; count < kMostMessages && !input.empty(); ++count) {
            forger.Deliver(TakeKind(input));
        }
        Step();
    }

private:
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
};

void ReceiveMessages(std::string_view input) {
    fuzz::TheClient<ClientInTheWorld>().Receive(input);
}

}  // namespace
}  // namespace wm

WM_FUZZ_TARGET(wm::ReceiveMessages)
