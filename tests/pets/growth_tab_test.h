#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/base/format.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/sandbox_window_test.h"

namespace wm::test {

/// The pet window against the sandbox, after the commands that the role begins with.
class GrowthTabTest : public SandboxWindowTest {
protected:
    explicit GrowthTabTest(std::initializer_list<std::string_view> commands) {
        EnterWorld([commands](sandbox::Session& session) {
            for (const std::string_view command : commands) {
                sandbox::RunGmCommand(session, command);
            }
        });
    }

    void Open(ePetUITabType tab) {
        PetNewUI::Instance().ShowUIByTabType(tab);
        Settle();
        RunFor(0.4F);
    }

    void SelectSlot(int slot) {
        Tap(Format("PetTeamContainer/ScrollView/Grid/PetButton{0}", slot));
        Settle();
    }

    /// Taps, and lets the server answer.
    void TapAndSync(const Target& target) {
        Tap(target);
        Settle(server);
    }

    /// Hints float up one after another, so a later one may wait for those before it.
    bool HintComes(std::string_view text) {
        constexpr float kHintPatience = 12;
        return RunUntil([&] { return static_cast<bool>(Shows(text)); }, kHintPatience);
    }

    Ref<MSG::MsgPetInfo> Shown() const { return PetNewUI::Instance().GetCurrenctPetInfo(); }
};

}  // namespace wm::test
