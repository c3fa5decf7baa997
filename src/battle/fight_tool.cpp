/*
 * Answers questions about a battle from its room, the player's world scene and the config tables:
 * what kind it is, which scene, music and entrance effect it gets, and what its result brings. The
 * choosers for scene and music first reduce a robot battle to its base type, then test case after
 * case and return at the first match, so the order of the tests is part of the result. Values that
 * depend on the place go from the fishing area to the pet area to the world scene. No state is
 * kept between calls.
 */
#include "battle/fight_tool.h"

#include "activities/info/activity_tool.h"
#include "assets/local_asset_mgr.h"
#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "engine/scene/prefab.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "world/areas/area_config.h"
#include "world/field/fishing/fish_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_config.h"
#include "world/stage/scene_config.h"

namespace wm {

namespace {

using enum eFightRoomType;
using enum eCrossFightType;

// Room types are laid out in ranges. A robot battle's type is its base type plus this offset, and
// a cross type is its kind plus kCrossOffset, so the arithmetic below depends on the numbering of
// the enum.
constexpr int kRobotOffset = static_cast<int>(eFRT_RobotBase);
constexpr int kCrossOffset = static_cast<int>(eFRT_CrossPvpLeagueBase);
constexpr int kDefaultEnterEffectId = 110;

// May be null, so callers fall back to the values of the world scene itself.
Ref<PetAreaConfig> LastPetArea(const SceneConfig& world) {
    return world.PetAreaCfgMgr.GetConfig(WalkMgr::Instance().GetLastSendPetAreaId(), false);
}

// The row of the fishing area under the player, without logging none.
Ref<FishAreaConfig> FishAreaHere() {
    const std::uint32_t rowId = FishMgr::Instance().GetFishAreaCfgId();
    return rowId != 0 ? FishAreaConfigMgr::Instance().GetConfig(rowId) : nullptr;
}

constexpr char kArenaScene[] = "JingJiChangZhanDou_01";
constexpr char kLeagueScene[] = "JingJiChangZhanDou_02";
constexpr char kRotationScene[] = "JingJiChangZhanDou_03";
constexpr char kHonorScene[] = "JingJiChangZhanDou_04";
constexpr char kNightScene[] = "JingJiChangZhanDou_05";

// The check for a room here is what makes IsNpcType, IsFieldType and IsConsortiaBoss false without
// one.
bool IsOneOf(const Ref<FightRoom>& room, eFightRoomType first, eFightRoomType second) {
    return room && (room->GetFightRoomType() == first || room->GetFightRoomType() == second);
}

/// The same for a battle against a robot as against a person.
eFightRoomType BaseTypeOf(const FightRoom& room) {
    const int type = static_cast<int>(room.GetFightRoomType());
    return static_cast<eFightRoomType>(type >= kRobotOffset ? type - kRobotOffset : type);
}

// The league's scene also serves every kind that is not named here.
std::string CrossSceneName(eCrossFightType kind) {
    if (kind == eCFT_HonorPvp) {
        return kHonorScene;
    }
    return kind == eCFT_NightPvp ? kNightScene : kLeagueScene;
}

// Picks the scene for a battle fought where the player is, from the narrowest place to the widest.
// With "-1" in the fishing row and "A" in the pet area's row the result is "A"; with "-1" in both
// it is the world scene's own value, which is returned without a further test.
std::string LocalSceneName(eFightRoomType base) {
    const Ref<SceneConfig> world = WalkMgr::Instance().GetSceneConfig();
    // Stands before the fixed names too, so without a world scene even a forest battle gets an
    // empty name.
    if (!world) {
        return {};
    }
    if (base == eFRT_Forest) {
        return "ZhanDouShuZhanDou_01";
    }
    if (base == eFRT_AttrConquest) {
        return "ShuXingShiLianZhanDou_01";
    }
    // Unless it is "-1", that of the fishing area comes first.
    const Ref<FishAreaConfig> bank = FishAreaHere();
    if (bank && bank->FightSceneResource != "-1") {
        return bank->FightSceneResource;
    }
    const Ref<PetAreaConfig> area = LastPetArea(*world);
    return area && area->FightSceneResource != "-1" ? area->FightSceneResource : world->FightSceneResource;
}

// Asks the pet at position 1 of the B camp. A missing pet, a missing species row or "-1" as its
// music gives the common field music, but the camp itself must exist.
std::string WildPetMusic(const FightRoom& room) {
    const Ref<PetInfo> pet = room.GetCampByType(eFightCampType::eFCT_BCamp)->GetPetInfoByFightPos(1);
    const Ref<PetConfig> species = pet ? pet->GetPetCfg() : nullptr;
    const bool hasOwn = species && species->PetMusic != "-1";
    return hasOwn ? species->PetMusic : "BG_MUSIC_BATTLE_FIELD";
}

}  // namespace

// Rests on the order of the enum: every type from eFRT_FieldPvp upward counts, so the place given
// to a new type decides the answer.
bool FightTool::IsPvpType(const Ref<FightRoom>& room) {
    return room && room->GetFightRoomType() >= eFRT_FieldPvp;
}

bool FightTool::IsNpcType(const Ref<FightRoom>& room) {
    return IsOneOf(room, eFRT_Npc, eFRT_NpcRobot);
}

bool FightTool::IsFieldType(const Ref<FightRoom>& room) {
    return IsOneOf(room, eFRT_FieldPet, eFRT_Hunting);
}

bool FightTool::IsConsortiaBoss(const Ref<FightRoom>& room) {
    return IsOneOf(room, eFRT_ConsortiaBoss, eFRT_ConsortiaPve);
}

bool FightTool::IsUnlimitMega(const Ref<FightRoom>& room) {
    return room && room->GetFightBattleType() == eFightBattleType::eFBT_UnlimitMega;
}

// Only eFRT_ConsortiaBoss is ruled out besides the field battles. IsConsortiaBoss would give
// another answer, as it also covers eFRT_ConsortiaPve. The room must exist.
bool FightTool::IsCanSurrender(const Ref<FightRoom>& room) {
    return !IsFieldType(room) && room->GetFightRoomType() != eFRT_ConsortiaBoss;
}

// The room and its begin message must exist; a begin message without a cross server part gives
// false.
bool FightTool::IsShowPvpMatchUI(const Ref<FightRoom>& room) {
    const Ref<MSG::FightCrossServerBeginMsg> cross = room->GetFightBegin()->crossServerBegin;
    return cross && cross->isShowCrossServerPet;
}

bool FightTool::IsAlwaysNotSaveAuto() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    return IsFieldType(room) || IsPvpType(room);
}

// Takes the range offsets off the type. With made-up offsets of 1000 for robots and 100 for cross
// battles, both 102 and 1102 give kind 2. The type must lie in a cross range, or the result is no
// valid kind.
eCrossFightType FightTool::GetCrossFightType(eFightRoomType type) {
    const int offset = type > eFRT_RobotBase ? kRobotOffset + kCrossOffset : kCrossOffset;
    return static_cast<eCrossFightType>(static_cast<int>(type) - offset);
}

std::string FightTool::GetBattleSceneName(const Ref<FightRoom>& room) {
    if (!room) {
        return kArenaScene;
    }
    // The battle type is asked before the room type, so a rotation battle has its scene whatever
    // room it is fought in.
    if (room->GetFightBattleType() == eFightBattleType::eFBT_Rotation) {
        return kRotationScene;
    }
    if (room->GetFightRoomType() == eFRT_CrossConsortiaPvp) {
        return kNightScene;
    }
    const eFightRoomType base = BaseTypeOf(*room);
    if (base == eFRT_Arena || base == eFRT_StrengthenCourse) {
        return kArenaScene;
    }
    if (base == eFRT_Expedition) {
        return "YanZhiDongKuZhanDou_01";
    }
    if (base == eFRT_PvpLeague) {
        return kLeagueScene;
    }
    // Takes in the whole rest of the range, so tests for single types belong above it. The base
    // type no longer carries the robot offset.
    if (base >= eFRT_CrossPvpLeagueBase) {
        return CrossSceneName(GetCrossFightType(base));
    }
    // An NPC battle uses the scene from the NPC's own row. If that row or its scene is missing,
    // the search goes on with the player's place.
    if (IsNpcType(room) && room->GetNpcConfig()) {
        if (const Ref<SceneConfig> scene =
                SceneConfigMgr::Instance().GetConfig(room->GetNpcConfig()->SceneId)) {
            return scene->FightSceneResource;
        }
    }
    return LocalSceneName(base);
}

// Needs a room, unlike GetBattleSceneName, which has an answer for null.
std::string FightTool::GetBattleBGMusicName(const Ref<FightRoom>& room) {
    const eFightRoomType base = BaseTypeOf(*room);
    if (base == eFRT_Arena || base == eFRT_StrengthenCourse) {
        return "BG_MUSIC_BATTLE_3";
    }
    if (base == eFRT_PvpLeague || base == eFRT_CrossConsortiaPvp) {
        return "BG_MUSIC_BATTLE_4";
    }
    // Below the cross range the subtraction would give a negative number, so such types get
    // eCFT_None and match neither test that follows.
    const eCrossFightType kind = base >= eFRT_CrossPvpLeagueBase ? GetCrossFightType(base) : eCFT_None;
    if (kind == eCFT_NormalPvp || kind == eCFT_NightPvp) {
        return "BG_MUSIC_BATTLE_1";
    }
    if (kind == eCFT_HonorPvp) {
        return "BG_MUSIC_BATTLE_2";
    }
    if (base == eFRT_FieldPet || base == eFRT_Hunting) {
        return WildPetMusic(*room);
    }
    if (base == eFRT_FieldPvp) {
        return "BG_MUSIC_BATTLE_RIVAL";
    }
    if (IsNpcType(room) && room->GetNpcConfig()) {
        return room->GetNpcConfig()->BackGroundMusic;
    }
    // Also reached by cross kinds without music of their own and by NPC battles whose NPC has no
    // row.
    return "BG_MUSIC_BATTLE_NORMAL_TRAINER";
}

// Follows the same order of places as the scene, but the first row found decides; its value is not
// tested for "-1".
int FightTool::GetBattleEnterEffectId() {
    const Ref<SceneConfig> world = WalkMgr::Instance().GetSceneConfig();
    if (!world) {
        return kDefaultEnterEffectId;
    }
    if (const Ref<FishAreaConfig> bank = FishAreaHere()) {
        return bank->EnterEffectId;
    }
    const Ref<PetAreaConfig> area = LastPetArea(*world);
    return area ? area->EnterEffectId : world->EnterEffectId;
}

// A part that cannot be loaded is left out, and the root is returned all the same. As no scene
// change removes the root, it lasts until it is destroyed explicitly.
Handle<Node> FightTool::CreateRoomSceneNode() {
    const Handle<Node> root = Node::Create("ROOM_PARENT_GO");
    // A battle may begin while the world's scene is being replaced.
    root->KeepAcrossScenes();
    for (const char* name : {"BattleSceneEffectPos", "BattleSceneProjectors"}) {
        if (const Ref<Prefab> part =
                LocalAssetMgr::Instance().LoadSceneNode("dependent/scene/battle/battle1", name)) {
            part->Instantiate(root);
        }
    }
    return root;
}

// The order of the steps is the order of the list. A reward with 50 experience, no gold and one
// item, and nothing else, gives two entries: the experience, then the item. Null gives an empty
// list.
List<Ref<RewardItem>> FightTool::HandleFightFinishRwd(const Ref<MSG::MsgFightFinishReward>& reward) {
    using enum eRewardItemType;
    List<Ref<RewardItem>> items;
    if (!reward) {
        return items;
    }
    const auto addAmount = [&](eRewardItemType type, std::uint32_t number) {
        // An amount of zero gets no entry. The id is 0 because the type alone tells what is given.
        if (number != 0) {
            items.push_back(MakeRef<RewardItem>(type, 0, number));
        }
    };
    addAmount(eRTT_Exp, reward->getExp);
    addAmount(eRTT_Gold, reward->gold);
    for (const Ref<MSG::MsgFightFinishRewardItem>& item : reward->rwdItems) {
        items.push_back(MakeRef<RewardItem>(eRTT_Item, item->itemId, item->itemNumber));
    }
    addAmount(eRTT_Diamond, reward->getDiamond);
    addAmount(eRTT_FestivalPointRMB, reward->getFestivalPoint);
    items.Append(ActivityTool::GetRewardItemByThingList(reward->atyThingRwdItem));
    return items;
}

// Empty lists are kept, so the list at an index belongs to the reward at the same index.
List<List<Ref<RewardItem>>> FightTool::HandleFightFinishRwds(
    const List<Ref<MSG::MsgFightFinishReward>>& rewards) {
    List<List<Ref<RewardItem>>> lists;
    for (const Ref<MSG::MsgFightFinishReward>& reward : rewards) {
        lists.push_back(HandleFightFinishRwd(reward));
    }
    return lists;
}

// Runes count here although HandleFightFinishRwd leaves them out, so a true answer does not
// promise a filled item list.
bool FightTool::IsHaveRwd(const Ref<MSG::FightFinished>& finished) {
    const Ref<MSG::MsgFightFinishReward> reward = finished ? finished->finishedRwd : nullptr;
    return reward && (reward->getExp != 0 || reward->gold != 0 || !reward->rwdItems.empty() ||
                      reward->runeData || !reward->runeDataList.empty() || !reward->atyThingRwdItem.empty());
}

// Pets without new skills and pets not found in the team are passed over, so the positions in the
// result do not match those in the input.
List<LearnNewSkillPetInfo> FightTool::HandleLearnNewSkill(
    const List<Ref<MSG::MsgPetAddExpTotalInfo>>& growth) {
    List<LearnNewSkillPetInfo> notices;
    for (const Ref<MSG::MsgPetAddExpTotalInfo>& grown : growth) {
        if (!grown->skillInfoList || grown->skillInfoList->skillInfo.empty()) {
            continue;
        }
        if (const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfoByPetId(grown->petId)) {
            notices.push_back({pet, grown->skillInfoList->skillInfo});
        }
    }
    return notices;
}

}  // namespace wm
