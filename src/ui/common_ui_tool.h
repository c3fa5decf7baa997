#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class Label;
class ProgressBar;
class Sprite;
enum class eCurrencyType : int;
enum class ePetAttributeType : int;
enum class ePetSexType : int;
enum class ePetStatus : int;
enum class ePlayerRoleType : int;
enum class eSkillDamageClass : int;
enum class eStylishType : int;

/// Fills sprites, labels and bars the same way in every window. A row that is missing from its table is
/// logged, and the widget stays as it was.
class CommonUITool {
public:
    /// The quality sprites of UI1Atlas, from the lowest quality up.
    static constexpr std::array<std::string_view, 5> QualityName = {"Normal", "Rare", "Unique", "Legend",
                                                                    "Secret"};

    static void SetCurrencyType(Handle<Sprite> sprite, eCurrencyType currency);
    static void SetPlayerHeadSprite(Handle<Sprite> sprite, std::uint32_t headId);

    /// No kind of VIP has a badge, so this hides the sprite.
    static void SetPlayerVipSprite(Handle<Sprite> sprite, std::uint32_t vipType);
    static void SetStylishSprite(Handle<Sprite> sprite, ePlayerRoleType role, eStylishType type,
                                 std::uint32_t param);
    static void SetItemSprite(Handle<Sprite> sprite, std::uint32_t itemId);
    static void SetPetSprite(Handle<Sprite> sprite, std::uint32_t petCfgId);
    static void SetPetEggSprite(Handle<Sprite> sprite);

    /// These size the sprite, and hide it for a pet of no sex.
    static void SetPetSexSprite(Handle<Sprite> sprite, ePetSexType sex);
    static void SetPetSexNewSprite(Handle<Sprite> sprite, ePetSexType sex);

    /// The sprite needs the child label "StatusLabel" and an atlas with the "Status" pictures, such as
    /// UI1Atlas.
    static void SetPetStatusSprite(Handle<Sprite> sprite, ePetStatus status);
    static void SetPetDeathDeathSprite(Handle<Sprite> sprite);
    /// The fainted picture at 0 hit points, else the status's.
    static void SetPetHpStatusSprite(Handle<Sprite> sprite, std::uint32_t hp, ePetStatus status);

    static void SetPetSkillCategorySprite(Handle<Sprite> sprite, eSkillDamageClass damageClass);

    /// The label needs the child sprite "NewSprite", which becomes the plate behind the type's name.
    static void SetPetSkillAttrLabel(Handle<Label> label, ePetAttributeType type);
    static void SetPetSkillAccuracyLabel(Handle<Label> label, int accuracy);
    static void SetPetSkillPowerLabel(Handle<Label> label, int power);

    static void SetPetExpBar(Handle<ProgressBar> bar, std::uint32_t level, std::uint32_t exp,
                             std::uint32_t petCfgId);
    static void SetPetExpLabel(Handle<Label> label, std::uint32_t level, std::uint32_t exp,
                               std::uint32_t petCfgId);

    static void SetQualitySprite(Handle<Sprite> sprite, std::uint32_t quality);

    /// Qualities run from 1 to 6. Any other is white, and gives an empty text.
    static Color GetQuailtyColor(std::uint32_t quality);
    static std::string StringWithQualityColor(std::string_view text, std::uint32_t quality);
    static std::string StringWithQualityColorBlack(std::string_view text, std::uint32_t quality);

    /// Such as "Rare+2", in the quality's colour.
    static std::string GetQuailtyPlusNumberString(std::uint32_t quality, std::uint32_t number);
};

}  // namespace wm
