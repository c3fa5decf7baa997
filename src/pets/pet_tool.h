#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "pets/skill_enums.h"

namespace MSG {
struct FightPet;
struct MsgPetExtraAttrSystem;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class Atlas;
class Grid;
class Label;
class Node;
class PetIconWidget;
class Sprite;
struct CharacteristicsConfig;
struct PetConfig;

/// Turns pets and species into what is shown of them. An unknown species is logged and gives nothing.
class PetTool {
public:
    using PetPredicate = std::function<bool(const Ref<MSG::MsgPetInfo>&)>;

    static ePetType GetPetTypeByMsgPetInfo(const Ref<MSG::MsgPetInfo>& pet);
    static ePetType GetPetTypeByFightPetInfo(const Ref<MSG::FightPet>& pet);

    /// Coloured, it is "Name +2" in the colour of the degree. A player's own name for a pet brings no markup.
    static std::string GetPetName(const Ref<MSG::MsgPetInfo>& pet, bool isChangeColor = true);
    static std::string GetPetName(std::uint32_t petCfgId, std::string_view petName, std::uint32_t petDegree,
                                  bool isChangeColor = true);

    /// The name between two texts, put into the pattern `defaultColor`, or else in the colour of the species'
    /// rank.
    static std::string GetPetName(const Ref<MSG::MsgPetInfo>& pet, std::string_view defaultColor,
                                  std::string_view append1 = {}, std::string_view append2 = {});

    /// Keeps a literal pattern from being taken for the flag.
    static std::string GetPetName(const Ref<MSG::MsgPetInfo>& pet, const char* defaultColor) {
        return GetPetName(pet, std::string_view(defaultColor));
    }

    static std::string GetPetDegreeQualityName(const Ref<MSG::MsgPetInfo>& pet);

    static bool IsPetHoldRune(const Ref<MSG::MsgPetInfo>& pet);
    static Ref<MSG::MsgPetExtraAttrSystem> GetPetExtraAttrSystem(
        const List<Ref<MSG::MsgPetExtraAttrSystem>>& systems, std::uint32_t type);

    /// Whether two are of one species.
    static bool IsHaveDuplicatePet(const List<Ref<MSG::MsgPetInfo>>& pets);

    /// No rule limits held items or resets.
    static bool IsHaveDuplicateItem(const List<Ref<MSG::MsgPetInfo>>&) { return false; }
    static bool CanPetReset(ePetContainerType, std::uint32_t /*petIndex*/) { return true; }

    /// The time that an egg still needs, as "01:02:05".
    static std::string GetHatchTimeString(const Ref<MSG::MsgPetInfo>& egg);

    /// Like ".5kg": one decimal, and no zero in front of it.
    static std::string GetWeightText(float weight);
    static std::string GetAbilityString(const List<ePetAbilityType>& abilities);
    static std::string GetCharacteristicsStatsString(const Ref<CharacteristicsConfig>& nature,
                                                     bool withColor = true);
    static std::string GetCarryItemString(const Ref<MSG::MsgPetInfo>& pet);

    /// What the names of an elemental type's assets end in.
    static std::string GetAttributeNameSuffix(ePetAttributeType type);
    static std::string GetPetAnimString(ePetAnimationType type);

    /// The damage multipliers of a type against each other one, and of each other one against it.
    static OrderedMap<ePetAttributeType, float> GetAttrAttackList(ePetAttributeType type);
    static OrderedMap<ePetAttributeType, float> GetAttrDefenseList(ePetAttributeType type);

    /// `targetPetId` is a species.
    static ePetSkillEffect GetPetSkillEffect(std::uint32_t skillCfgId, std::uint32_t targetPetId);

    /// The width in pixels of each star picture, from star 1: each colour has pictures of one to six stars.
    static constexpr std::array<int, 30> starSpriteWidths = [] {
        constexpr std::array<int, 6> kWidths = {44, 61, 78, 95, 112, 129};
        std::array<int, 30> widths{};
        for (std::size_t star = 0; star < widths.size(); ++star) {
            widths[star] = kWidths[star % kWidths.size()];
        }
        return widths;
    }();

    static void SetPetStarSprite(Handle<Sprite> sprite, std::uint32_t star);
    static void SetPetRankSprite(Handle<Sprite> sprite, std::uint32_t rank, bool fullRankName = false);
    static void SetPetRankSprite(Handle<Sprite> sprite, ePetRank rank, bool fullRankName = false);
    static void SetPetRankSprite(Handle<Sprite> sprite, const Ref<PetConfig>& species,
                                 bool fullRankName = false);

    /// The atlas of the star and rank pictures.
    static Ref<Atlas> getUI17Atlas();
    static void SetAttrSprite(Handle<Sprite> sprite, int type);
    static void SetAttrLabel(Handle<Label> label, int type);
    static void SetPetDexIcon(Handle<Sprite> sprite, const Ref<PetConfig>& species);
    /// Reads the atlases of the species' icons, which are then kept for every view that shows one.
    static void LoadPetIconAtlases();

    /// A new copy of the species' model, or empty. Both sexes look the same.
    static Handle<Node> CreatePetObjectSkin(std::uint32_t petCfgId, ePetSexType sex, bool isShiny);

    /// Readies the species' model for a view that will make it: its file is parsed on a worker, and then
    /// decoded and kept as a view that made it and let it go keeps it. Nothing for a species without a row.
    static void ReadyPetObjectSkin(std::uint32_t petCfgId, bool isShiny);

    /// Asked for where a pet first appears; it plays nothing.
    static void PlayPetCry(std::uint32_t /*petCfgId*/) {}

    /// The model itself when it lacks the anchor, and a new empty node without a model.
    static Handle<Node> GetPetEffectPosGO(Handle<Node> model, eSkillEffectPos pos);

    /// Shows `countLimit` icons, the first of them filled with the pets. Those that `widgets` lacks are made
    /// from `iconTemplate`. `petsByIcon`, if given, learns which icon shows which pet.
    static void CreatePetIconWidgets(Handle<Node> iconTemplate, Handle<Grid> grid,
                                     List<Ref<PetIconWidget>>& widgets,
                                     const List<Ref<MSG::MsgPetInfo>>& pets,
                                     const Action<Ref<MSG::MsgPetInfo>>& onClick, int countLimit,
                                     bool isCircle, const PetPredicate& isSelect = nullptr,
                                     const PetPredicate& isBan = nullptr,
                                     OrderedMap<Handle<Node>, Ref<MSG::MsgPetInfo>>* petsByIcon = nullptr);
    static void CreatePetIconWidgets(Handle<Node> iconTemplate, Handle<Grid> grid,
                                     List<Ref<PetIconWidget>>& widgets, const List<std::uint64_t>& petIds,
                                     const Action<Ref<MSG::MsgPetInfo>>& onClick, int countLimit,
                                     bool isCircle, const PetPredicate& isSelect = nullptr,
                                     const PetPredicate& isBan = nullptr,
                                     OrderedMap<Handle<Node>, Ref<MSG::MsgPetInfo>>* petsByIcon = nullptr);
};

}  // namespace wm
