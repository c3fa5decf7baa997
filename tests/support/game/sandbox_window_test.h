#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/base/list.h"
#include "support/game/own_sandbox.h"
#include "support/game/window_test.h"

namespace MSG {
struct MsgPetInfo;
struct MsgTeamPetSync;
}  // namespace MSG

namespace wm::test {

/// A `WindowTest` with a sandbox of its own. The client stays away from it until `EnterWorld`; until then the
/// sandbox only makes records, such as its pets.
class SandboxWindowTest : public WindowTest, protected OwnSandbox {
protected:
    /// A new role at the server's gate (`EnterWorldAtGate`), with `arrange` run in its session; then the
    /// client, the server and the windows settle.
    void EnterWorld(const std::function<void(sandbox::Session&)>& arrange = {});

    /// A command for the role, and what follows from it.
    void Gm(std::string_view command);

    /// A pet as the sandbox makes it, under the id `id`.
    Ref<MSG::MsgPetInfo> MakeTeamPet(std::uint64_t id, std::uint32_t species, std::uint32_t level);

    static void AddToTeam(MSG::MsgTeamPetSync& team, std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet);

    /// The pets in the team's slots from 1 on, as the server's team sync.
    void ReceiveTeam(const List<Ref<MSG::MsgPetInfo>>& pets);
};

}  // namespace wm::test
