#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "items/reward_item.h"
#include "quests/store/quest_enums.h"

namespace wm {

struct TolvekItemConfig;
struct TolvekPetConfig;

struct NpcConfig;
struct QuestConfig;

/// One target of a quest.
struct QuestTargetConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    eQuestTargetType TargetType{};

    /// Where the walker goes when no NPC decides the place.
    int TargetSceneId = 0;
    Vec3 TargetPos{};
    std::uint32_t TargetCount = 0;
    std::uint32_t Param1 = 0;
    std::uint32_t Param2 = 0;
    std::uint32_t Param3 = 0;
    int FightMovieId = 0;
    int CompleteMovieId = 0;
    std::uint32_t ConsortiaGetRwdCnt = 0;

    /// The quest that lists this target; the last one read when several do.
    Weak<QuestConfig> QuestCfg;
};

/// One reward bundle of a quest.
struct QuestRewardConfig : ConfigBase {
    void LoadByLine() override;

    /// Built fresh on each call, diamonds before gold.
    RewardList GetRewardItemList() const;

    std::uint32_t ID = 0;
    std::uint32_t Exp = 0;
    std::uint32_t Gold = 0;
    std::uint32_t Diamond = 0;
    std::uint32_t RuneId = 0;
    List<std::uint32_t> PetId;
    List<std::uint32_t> PetItemId;
    std::uint32_t PetEgg = 0;
    std::uint32_t QuestHonor = 0;
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;

    /// The item and the pet that the first pet picks.
    Ref<TolvekItemConfig> tolvekItemCfg;
    Ref<TolvekPetConfig> tolvekPetCfg;
};

struct QuestConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    eQuestType QuestType{};

    /// In the order of the quest's target slots.
    List<Ref<QuestTargetConfig>> QuestTarget;
    Ref<QuestRewardConfig> QuestReward;

    /// Below 1 for none.
    int AcceptMovieId = 0;
    int CompleteMovieId = 0;
    std::string Title;
    std::string AvailableContent;
    std::string Content;

    /// Whether a main-line quest may fly to a scene that conveyance also reaches.
    bool IsFly = false;

    /// Set by the NPC table's quest lists.
    Weak<NpcConfig> GiverNpcCfg;
    Weak<NpcConfig> ResponseNpcCfg;
};

using QuestTargetConfigMgr = ConfigMgrTemplate<std::uint32_t, QuestTargetConfig>;
using QuestRewardConfigMgr = ConfigMgrTemplate<std::uint32_t, QuestRewardConfig>;

/// Loads after the target and reward tables, whose rows it resolves.
class QuestConfigMgr : public Singleton<QuestConfigMgr>, public ConfigTable<std::uint32_t, QuestConfig> {
protected:
    /// Links each target back to its quest, in row order.
    void OnLoaded() override;
};

}  // namespace wm
