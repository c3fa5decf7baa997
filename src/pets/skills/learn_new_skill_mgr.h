#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "pets/skills/learn_new_skill_pet_info.h"

namespace MSG {
struct MsgPetLearnSkillInfo;
struct MsgPetTeamSelectNewSkillRes;
}  // namespace MSG

namespace wm {

/// Works through the skills that team pets have reached, one at a time: one the server taught already is
/// announced, one that needs a slot asks the player which skill to forget.
class LearnNewSkillMgr : public Singleton<LearnNewSkillMgr>, public IGameModule {
public:
    static constexpr float kAnnounceSeconds = 2;

    void Init() override;
    void Release() override;

    /// The entries are handled last first; `finishAction`, if any, replaces the one waiting for the end.
    void NewLearnSkill(List<LearnNewSkillPetInfo> entries, Action<> finishAction = nullptr);

    /// One entry for one pet, as the item and level-up replies give them.
    void NewLearnSkill(const Ref<MSG::MsgPetInfo>& pet, const List<Ref<MSG::MsgPetLearnSkillInfo>>& skills);

    /// Sends the choice: a slot from 1 to 4, or 0 to give the skill up.
    static void SelectNewSkill(std::uint64_t petObjId, std::uint32_t index, std::uint32_t skillId);

    const List<LearnNewSkillPetInfo>& GetQueue() const { return learnNewSkillPetList; }

private:
    void HandleHead();
    void OnSkillHandled(std::uint32_t skillId);
    void OnSelectNewSkillRes(Ref<MSG::MsgPetTeamSelectNewSkillRes> reply);

    List<LearnNewSkillPetInfo> learnNewSkillPetList;
    Action<> finishAction;
};

}  // namespace wm
