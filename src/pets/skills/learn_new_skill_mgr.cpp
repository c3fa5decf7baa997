/*
 * Queues the skills that pets have reached and settles them one after another. HandleHead looks at
 * the first skill of the first entry and either announces it or opens LearnSkillUI for a choice.
 * Both ways end in OnSkillHandled, which takes the skill off and calls HandleHead again, or runs
 * finishAction once the queue is used up. The server's reply to a choice arrives apart from this
 * chain and leads to an announcement of its own.
 */
#include "pets/skills/learn_new_skill_mgr.h"

#include <algorithm>

#include "core/co_delegator.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/skills/learn_skill_ui.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/skill.pb.h"
#include "ui/boxes/system_tips_ui.h"

namespace wm {
namespace {

Ref<SkillConfig> SkillOf(std::uint32_t skillId) {
    return SkillConfigMgr::Instance().GetConfig(static_cast<int>(skillId), false);
}

bool HasSpecies(const MSG::MsgPetInfo& pet) {
    return static_cast<bool>(PetConfigMgr::Instance().GetConfig(static_cast<int>(pet.petCfgId), false));
}

void Announce(const Ref<MSG::MsgPetInfo>& pet, const SkillConfig& skill) {
    SystemTipsUI::Instance().ShowByFormatMsgId("LearnNewSkill", PetTool::GetPetName(pet), skill.Name);
}

}  // namespace

WM_GAME_MODULE(LearnNewSkillMgr);

void LearnNewSkillMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_PET_TEAM_SELECT_NEW_SKILL_RES, this,
                                    &LearnNewSkillMgr::OnSelectNewSkillRes);
}

// The handlers were registered under this object, which is what lets them be removed together
// here.
void LearnNewSkillMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void LearnNewSkillMgr::NewLearnSkill(List<LearnNewSkillPetInfo> entries, Action<> finish) {
    // Reversed before being appended: with X waiting, the entries A, B, C make the queue X, C, B,
    // A.
    std::reverse(entries.begin(), entries.end());
    learnNewSkillPetList.Append(entries);
    finishAction = std::move(finish);
    HandleHead();
}

void LearnNewSkillMgr::NewLearnSkill(const Ref<MSG::MsgPetInfo>& pet,
                                     const List<Ref<MSG::MsgPetLearnSkillInfo>>& skills) {
    NewLearnSkill({LearnNewSkillPetInfo{pet, skills}});
}

void LearnNewSkillMgr::SelectNewSkill(std::uint64_t petObjId, std::uint32_t index, std::uint32_t skillId) {
    MSG::MsgPetTeamSelectNewSkillReq request;
    request.petId = petObjId;
    request.index = index;
    request.skillId = skillId;
    NetMgr::Instance().SendMsg(MSG_PET_TEAM_SELECT_NEW_SKILL_REQ, request);
}

// A prompt that cannot be shown (the pet left the team, a row is missing) is dropped, so that the ones
// behind it still come.
void LearnNewSkillMgr::HandleHead() {
    if (learnNewSkillPetList.empty()) {
        LearnSkillUI::Instance().SetVisible(false);
        return;
    }
    const LearnNewSkillPetInfo& head = learnNewSkillPetList.front();
    if (head.petSkillInfoList.empty() || !head.petInfo) {
        // The removal ends the entry that head refers to, so head must not be read after it.
        learnNewSkillPetList.RemoveAt(0);
        return HandleHead();
    }
    const Ref<MSG::MsgPetLearnSkillInfo> skill = head.petSkillInfoList.front();
    // The callback keeps the id by value, because it runs later, when the queue's references may
    // no longer hold.
    const std::uint32_t skillId = skill->skillId;
    const Action<> handled{this, [this, skillId] { OnSkillHandled(skillId); }};
    if (skill->isNeedReplace) {
        // The replaced skill is not sent: the slot names it.
        const LearnSkillUI::SelectAction select{
            this, [](std::uint64_t petId, std::uint32_t index, std::uint32_t newSkillId, std::uint32_t) {
                SelectNewSkill(petId, index, newSkillId);
            }};
        const bool isShown = LearnSkillUI::Instance().Show(head.petInfo->petObjId, skill, handled, select);
        // No window means no answer would ever come, so the skill is counted as handled at once.
        if (!isShown) {
            OnSkillHandled(skillId);
        }
        return;
    }
    const Ref<SkillConfig> row = SkillOf(skillId);
    if (!row || !HasSpecies(*head.petInfo)) {
        return OnSkillHandled(skillId);
    }
    Announce(head.petInfo, *row);
    // The skill stays at the head while its announcement shows, and the next one starts after the
    // delay.
    CoDelegator::DelaySecondsAction(kAnnounceSeconds, handled);
}

void LearnNewSkillMgr::OnSkillHandled(std::uint32_t skillId) {
    if (learnNewSkillPetList.empty()) {
        return;
    }
    List<Ref<MSG::MsgPetLearnSkillInfo>>& skills = learnNewSkillPetList.front().petSkillInfoList;
    // With skills 33 and 45 at the front, handling 33 leaves 45 for the next round; handling 45
    // then removes the whole entry.
    const int index = skills.FindIndex([skillId](const auto& skill) { return skill->skillId == skillId; });
    if (index >= 0) {
        skills.RemoveAt(index);
    }
    if (skills.empty()) {
        learnNewSkillPetList.RemoveAt(0);
    }
    if (!learnNewSkillPetList.empty()) {
        return HandleHead();
    }
    if (finishAction) {
        // Taken out and cleared before the call, so that it runs once and a callback that queues
        // more skills can set a new finishAction.
        const Action<> finished = std::move(finishAction);
        finishAction = nullptr;
        finished();
    }
    LearnSkillUI::Instance().SetVisible(false);
}

void LearnNewSkillMgr::OnSelectNewSkillRes(Ref<MSG::MsgPetTeamSelectNewSkillRes> reply) {
    // Index 0 is the answer to giving the skill up, so there is nothing to announce.
    if (reply->index == 0) {
        return;
    }
    const Ref<SkillConfig> row = SkillOf(reply->skillId);
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfoByPetId(reply->petId);
    if (row && pet && HasSpecies(*pet)) {
        Announce(pet, *row);
    }
}

}  // namespace wm
