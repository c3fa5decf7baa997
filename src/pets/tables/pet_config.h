#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "pets/pet_enums.h"

namespace wm {

/// A species, or one form of it.
struct PetConfig : ConfigBase {
    void LoadByLine() override;

    /// The size of the dex: its highest number below 500.
    static std::uint32_t MaxPetDexNumber();

    /// A base stat; 0 for a kind that is no stat.
    std::uint32_t GetPetValue(ePetValueType stat, ePetType form) const;
    std::uint32_t GetSumValue(ePetType form) const;
    List<int> GetCurCanLearnSkillIdList(int level) const;

    /// The elemental type by which the growth tables are searched. One that no table lists when there is
    /// none.
    ePetAttributeType FirstType() const;

    bool IsCanFollowInGround() const { return CanFollow(eFollowType::Ground); }
    bool IsCanFollowInSea() const { return CanFollow(eFollowType::Sea); }
    bool IsCanFollowInSky() const { return CanFollow(eFollowType::Sky); }

    int ID = 0;

    /// The forms of one creature share these two.
    std::uint32_t PetDex = 0;
    std::uint32_t TieId = 0;

    /// A regional form, a mega form, and the species ids of such forms.
    bool IsSireth = false;
    bool IsMega = false;
    List<std::uint32_t> SirethID;
    List<std::uint32_t> MegaID;

    std::string Name;
    std::string VKType;
    std::string PetDexIntro;
    float Height = 0;
    float Weight = 0;
    std::uint32_t Generation = 0;
    std::uint32_t PetStar = 0;

    /// The model (and icon), and the animated node inside it.
    std::string ResourceName;
    std::string OriginName;
    std::string AtlasName;
    std::string PetCry;
    std::string PetMusic;

    ePetRank Rank{};
    std::uint32_t TrainRank = 0;
    List<ePetAttributeType> Type;
    List<ePetEggGroupType> EggGroup;

    /// In seconds.
    std::uint32_t HatchStep = 0;
    List<ePetAbilityType> Ability;
    int HiddenAbility = 0;

    /// The key of its experience curve.
    std::uint32_t LevelingRate = 0;

    std::uint32_t HP = 0;
    std::uint32_t Attack = 0;
    std::uint32_t Defense = 0;
    std::uint32_t SpecialAttack = 0;
    std::uint32_t SpecialDefense = 0;
    std::uint32_t Speed = 0;
    std::uint32_t SumValue = 0;

    bool IsHaveShiny = false;
    std::uint32_t HPShiny = 0;
    std::uint32_t AttackShiny = 0;
    std::uint32_t DefenseShiny = 0;
    std::uint32_t SpecialAttackShiny = 0;
    std::uint32_t SpecialDefenseShiny = 0;
    std::uint32_t SpeedShiny = 0;
    std::uint32_t SumValueShiny = 0;

    std::uint32_t FollowNeedHappiness = 0;
    eFollowType FollowType{};
    float FollowSpeed = 0;
    Vec3 FollowScale;
    float FollowOffset = 0;
    bool IsWalking = false;
    float FollowIdleOffset = 0;
    float FollowRunOffset = 0;

    List<int> InitSkill;
    List<int> HatchSkill;
    List<int> TMSkill;
    List<int> TutorSkill;

    /// Parallel, by rising level.
    List<int> LearnSkillLv;
    List<int> LearnSkillId;

private:
    bool CanFollow(eFollowType where) const { return static_cast<int>(FollowType) & static_cast<int>(where); }
};

class PetConfigMgr : public Singleton<PetConfigMgr>, public ConfigTable<int, PetConfig> {
public:
    List<Ref<PetConfig>> GetPetCfgByTieId(std::uint32_t tieId) const;
    List<Ref<PetConfig>> GetPetCfgByPetDex(std::uint32_t dex) const;

    /// The last row with that model.
    Ref<PetConfig> GetConfigByModelName(std::string_view name) const;

private:
    void OnLoaded() override;

    OrderedMap<std::uint32_t, List<Ref<PetConfig>>> tieIdPetconfigDict;
};

}  // namespace wm
