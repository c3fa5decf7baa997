#pragma once

#include <functional>

#include "support/game/sandbox_window_test.h"

namespace wm {
class NpcObject;
}  // namespace wm

namespace wm::test {

/// A `SandboxWindowTest` whose new role stands in the village of the sandbox, with the townsfolk around.
class NpcWorld : public SandboxWindowTest {
protected:
    static constexpr std::uint32_t kElder = 100001;
    static constexpr std::uint32_t kNurse = 100002;
    static constexpr std::uint32_t kShopkeeper = 100003;
    static constexpr std::uint32_t kHairdresser = 100004;
    static constexpr std::uint32_t kTailor = 100005;
    static constexpr std::uint32_t kFerryman = 100006;
    static constexpr std::uint32_t kTrainer = 100007;
    static constexpr std::uint32_t kScamp = 100008;
    static constexpr std::uint32_t kRanger = 100009;
    static constexpr std::uint32_t kHatchKeeper = 100010;
    static constexpr std::uint32_t kEggKeeper = 100011;
    static constexpr std::uint32_t kFossilKeeper = 100012;

    explicit NpcWorld(const std::function<void(sandbox::Session&)>& arrange = {});

    /// Lets the client and the sandbox answer each other, and `seconds` pass.
    void Run(float seconds = 0);

    /// Steps until every NPC of the scene stands in it.
    void WaitForTownsfolk();

    static Ref<NpcObject> Npc(std::uint32_t cfgId);

    /// Puts the own player there at once.
    static void PlacePlayer(Vec3 position);
};

}  // namespace wm::test
