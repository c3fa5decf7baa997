/*
 * Plays two pets through learning a fifth skill after a won battle, one forgetting a known skill
 * for it and the other giving the new one up, and then uses a potion on a hurt pet. The fixture's
 * helpers put a fresh level 14 pet in the lead, win a battle with it and stop at the prompt; the
 * test answers the prompt and returns to the world before it looks at the skills. The potion part
 * comes last because it relies on the wound that the lead took in the second battle.
 */
#include "battle/fight_mgr.h"
#include "items/item_mgr.h"
#include "items/use/item_use_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

// A Cindlamb of level 14 knows four skills and learns Ember Rush at 15; a wild pet of level 30 gives the
// experience for it.
constexpr std::uint32_t kCindlamb = 4;
constexpr std::uint32_t kLearnedAt15 = 1012;
constexpr std::uint32_t kDewTonic = 100100;
constexpr auto kTeam = ePetContainerType::ePCT_TeamContainer;
constexpr char kSkill[] = "FightUI/SkillContainer/Skill2";
constexpr char kLeaveResult[] = "FightResultUI/NextButton";
constexpr char kLeaveLevelUp[] = "FightFinishChangePetlvUI/NextButton";
constexpr char kRoleLevelUp[] = "PlayerChangeLvUI/BlurButton";
constexpr char kNextTip[] = "SystemTipsUI/Container/NextButton";

bool Knows(const Pet& pet, std::uint32_t skillId) {
    return pet->skillInfo.Any([skillId](const auto& skill) { return skill->skillId == skillId; });
}

class SkillPromptJourney : public test::Journey {
protected:
    int Sent(MsgTypes type) { return Server().Wire().Count(type); }

    /// A new Cindlamb of level 14 in the team's lead.
    Pet LeadNewCindlamb() {
        // Counted before the command, so that the wait below can tell the new pet from those
        // already held.
        const int before = PetMgr::Instance().GetAllPetInfo(true).Count();
        Gm(Format("addpet {0} 14", kCindlamb));
        WaitUntil("the new pet",
                  [before] { return PetMgr::Instance().GetAllPetInfo(true).Count() > before; });
        // The search covers the team alone, so the team needs a free place for the new pet. Level
        // 14 with four skills also sets it apart from an earlier Cindlamb that has passed 15.
        const Pet fresh = PetMgr::Instance().GetTeamAllPetInfo().Values().Find(
            [](const Pet& pet) { return pet && pet->level == 14 && pet->skillInfo.Count() == 4; });
        const Ref<PetContainerPos> pos = PetMgr::Instance().GetPetContainerPosByPetId(fresh->petObjId);
        PetMgr::Instance().SwitchPet(kTeam, 1, pos->ePCT, pos->index);
        WaitUntil("the new lead",
                  [&fresh] { return PetMgr::Instance().GetTeamPetInfo(1)->petObjId == fresh->petObjId; });
        return fresh;
    }

    /// One round with a skill, so that the lead is hurt, then the battle won; the new skill asks for a line.
    void WinAgainstAStrongWildPet() {
        Gm("fight 25 30");
        WaitFor(kSkill);
        Tap(kSkill);
        // The skill button goes away while the round plays. Without this wait the next one could
        // be met at once by the button that was just tapped.
        WaitUntil("the round", [this] { return !IsShown(kSkill); });
        WaitFor(kSkill);
        Gm("endfight 1");
        // A level-up window may come before the result, so either one ends the wait, and the
        // level-up window is closed first.
        WaitUntil("the result", [this] { return IsShown(kLeaveResult) || IsShown(kLeaveLevelUp); });
        Settle();
        if (IsShown(kLeaveLevelUp)) {
            Tap(kLeaveLevelUp);
        }
        WaitFor(kLeaveResult);
        // The result counts its rewards up before it takes a tap.
        RunFor(3);
        Tap(kLeaveResult);
        // The condition acts as well as tests: each poll closes one tip or level-up window if
        // there is one, in whatever order they come, until the prompt itself is shown.
        WaitUntil("the prompt", [this] {
            if (IsShown(kNextTip)) {
                Tap(kNextTip);
            } else if (IsShown(kRoleLevelUp)) {
                Tap(kRoleLevelUp);
            }
            return IsShown("LearnSkillUI/GiveButton");
        });
        Settle();
    }

    void BackInTheWorld() {
        TapThroughTips();
        WaitUntil("the world", [] { return !FightMgr::Instance().IsInFight(); });
        WaitUntilGone("LoadingUI");
    }
};

TEST_F(SkillPromptJourney, SkillPrompt) {
    EnterWorld();
    // Forget a known skill for the new one.
    const Pet first = LeadNewCindlamb();
    WinAgainstAStrongWildPet();
    Shot("skill_prompt");
    // Index 1 is the second skill, which the prompt shows as SkillWidget2. Its id is read before
    // the choice replaces it.
    const std::uint32_t forgotten = first->skillInfo[1]->skillId;
    Tap("LearnSkillUI/SkillWidget2");
    WaitForText("Forget");
    Shot("skill_prompt_forget");
    TapText("OK");
    WaitUntilGone("LearnSkillUI/GiveButton");
    BackInTheWorld();
    const Pet taught = PetMgr::Instance().GetTeamPetInfoByPetId(first->petObjId);
    EXPECT_TRUE(Knows(taught, kLearnedAt15));
    EXPECT_FALSE(Knows(taught, forgotten));
    // One skill forgotten and one learned: 4 - 1 + 1 = 4.
    EXPECT_EQ(taught->skillInfo.Count(), 4);

    // Or give the new one up.
    const Pet second = LeadNewCindlamb();
    WinAgainstAStrongWildPet();
    Tap("LearnSkillUI/GiveButton");
    Settle();
    Shot("skill_prompt_give_up");
    TapText("OK");
    WaitUntilGone("LearnSkillUI/GiveButton");
    BackInTheWorld();
    EXPECT_FALSE(Knows(PetMgr::Instance().GetTeamPetInfoByPetId(second->petObjId), kLearnedAt15));

    // A potion is refused to a pet at full health, and used on the hurt one.
    Gm(Format("additem {0} 2", kDewTonic));
    const Pet hurt = PetMgr::Instance().GetTeamPetInfo(1);
    const Pet full = PetMgr::Instance().GetTeamAllPetInfo().Values().Find(
        [&hurt](const Pet& pet) { return pet && pet->petObjId != hurt->petObjId && !pet->isEgg; });
    ASSERT_TRUE(full);
    // The place in the team names the widget to tap, counted from 1, so the lead is PetWidget1.
    const std::uint32_t fullSlot = PetMgr::Instance().GetPetContainerPosByPetId(full->petObjId)->index;
    const std::uint32_t tonics = ItemMgr::Instance().GetItemNumber(kDewTonic);
    ItemUseMgr::Instance().UseItem(kDewTonic);
    WaitFor(Format("PetItemUseUI/PetContainer/PetWidget{0}", fullSlot));
    Tap(Format("PetItemUseUI/PetContainer/PetWidget{0}", fullSlot));
    WaitForText("is already at full health");
    Shot("potion_refused");
    // The refusal comes from the client alone, so no request has gone out. This also makes the
    // count of 1 below belong to the hurt pet's potion.
    EXPECT_EQ(Sent(MSG_USE_ITEM_REQ), 0);
    Tap("PetItemUseUI/PetContainer/PetWidget1");
    Tap("PetItemUseUI/OKButton");
    WaitUntil("the potion", [this] { return Sent(MSG_USE_ITEM_REQ) == 1; });
    WaitForText("took a tonic of 30 HP");
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kDewTonic), tonics - 1);
    Shot("potion_used");
}

}  // namespace
}  // namespace wm
