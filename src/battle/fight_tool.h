#pragma once

#include "battle/fight_enums.h"
#include "engine/base/handle.h"
#include "items/reward_item.h"
#include "pets/skills/learn_new_skill_pet_info.h"

namespace MSG {
struct FightFinished;
struct MsgFightFinishReward;
struct MsgPetAddExpTotalInfo;
}  // namespace MSG

namespace wm {

class FightRoom;
class Node;

class FightTool {
public:
    /// These five are false without a room.
    static bool IsPvpType(const Ref<FightRoom>& room);
    static bool IsNpcType(const Ref<FightRoom>& room);
    static bool IsFieldType(const Ref<FightRoom>& room);
    static bool IsConsortiaBoss(const Ref<FightRoom>& room);
    static bool IsUnlimitMega(const Ref<FightRoom>& room);

    static bool IsCanSurrender(const Ref<FightRoom>& room);
    static bool IsShowPvpMatchUI(const Ref<FightRoom>& room);
    /// The current battle is one whose auto fight switch is not remembered.
    static bool IsAlwaysNotSaveAuto();
    static eCrossFightType GetCrossFightType(eFightRoomType type);

    /// Empty when it depends on a world scene and the player is in none.
    static std::string GetBattleSceneName(const Ref<FightRoom>& room);
    static std::string GetBattleBGMusicName(const Ref<FightRoom>& room);
    static int GetBattleEnterEffectId();
    static Handle<Node> CreateRoomSceneNode();

    /// Without the runes.
    static List<Ref<RewardItem>> HandleFightFinishRwd(const Ref<MSG::MsgFightFinishReward>& reward);
    static List<List<Ref<RewardItem>>> HandleFightFinishRwds(
        const List<Ref<MSG::MsgFightFinishReward>>& rewards);
    /// Diamonds and festival points alone do not count.
    static bool IsHaveRwd(const Ref<MSG::FightFinished>& finished);
    /// For the pets of the own team.
    static List<LearnNewSkillPetInfo> HandleLearnNewSkill(
        const List<Ref<MSG::MsgPetAddExpTotalInfo>>& growth);
};

}  // namespace wm
