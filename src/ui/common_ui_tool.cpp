/*
 * Turns game values such as currencies, heads, pets, statuses and qualities into pictures, texts
 * and bar values on widgets the caller owns. Most setters work out a sprite name or an atlas row
 * and leave the loading to UILogicToolMgr. Experience and quality setters share small helpers that
 * check the table or the range first, so the bar agrees with its label and the colour with its
 * text. The class keeps no state between calls apart from constant tables.
 */
#include "ui/common_ui_tool.h"

#include "activities/events/pay/festival_pay_mgr.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/scene/node.h"
#include "items/currency/currency_type.h"
#include "pets/skill_enums.h"
#include "pets/tables/level_config.h"
#include "pets/tables/pet_config.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/model/avatar_tool.h"

namespace wm {

namespace {

constexpr std::string_view kCommonAtlas = "UI1Atlas";
constexpr std::string_view kFestivalAtlas = "HotfixAtlas";
// Indexed by quality - 1, so quality 1 takes the first entry and quality 6 the last.
constexpr std::array kQualityColors = {"FFFFFFFF", "31E3A7FF", "33B5FFFF",
                                       "F660FFFF", "FF8C4DFF", "FF5E5FFF"};

// Rows of the atlas table.
constexpr int kHeadRowBase = 60000;
constexpr int kMaleRow = 10001;
constexpr int kFemaleRow = 10002;

constexpr std::uint32_t kDefaultHead = 3;
// From this level on the bar is full and the label reads MAX, without a look at any curve.
constexpr std::uint32_t kTopPetLevel = 100;
constexpr std::uint32_t kVestExpCurve = 1;

void SetPicture(Handle<Sprite> sprite, std::string_view atlas, std::string name) {
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(sprite, atlas, std::move(name));
}

/// Null for a currency that has no picture of its own.
const char* CurrencySpriteName(eCurrencyType currency) {
    using enum eCurrencyType;
    // Built on the first call and kept. The two festival currencies are absent because
    // SetCurrencyType handles them before it looks here.
    static const OrderedMap<eCurrencyType, const char*> kNames = {
        {eCT_Gold, "Gold"},
        {eCT_Diamond, "Diamond"},
        {eCT_PvpLeaguePoint, "Pvp_StorePoint"},
        {eCT_ArenaPoint, "Arena_StorePoint"},
        {eCT_LotteryEggPoint, "LotteryEggPoint"},
        {eCT_CrossPvpPoint, "CrossServCoin"},
        {eCT_ConsortiaPoint, "ConsortiaCoin"},
        {eCT_LendaryPoint, "LendaryPoint"},
        {eCT_ConsortiaSciTechPoint, "SciTechPoint"},
        {eCT_LotteryStorePoint, "Icon_Item_Lotteryegg"},
        {eCT_WarToken, "Lmzl_Coin"},
        {eCT_Stylish, "Item_ZhuangshiCoin"},
    };
    return kNames.Get(currency);
}

void ShowStatus(Handle<Sprite> sprite, std::string spriteName, const std::string& text) {
    // The label is looked up first, so a sprite without this child keeps its picture and stays
    // hidden or shown as it was.
    if (const Handle<Label> label = sprite->GetNode()->Get<Label>("StatusLabel")) {
        sprite->SetSpriteName(std::move(spriteName));
        label->SetText(text);
        sprite->GetNode()->SetActive(true);
    }
}

// Gives the experience needed to get from this level to the next. The vest edition uses one curve
// for all pets and ignores petCfgId; otherwise the species names its curve. An empty result tells
// the bar and label setters to change nothing.
std::optional<std::uint32_t> ExpToLeave(std::uint32_t level, std::uint32_t petCfgId) {
    std::uint32_t curveId = kVestExpCurve;
    if (!Edition::IsVest()) {
        const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(petCfgId);
        if (!species) {
            return std::nullopt;
        }
        curveId = species->LevelingRate;
    }
    const Ref<LevelConfig> curve = LevelConfigMgr::Instance().GetConfig(curveId);
    if (!curve) {
        return std::nullopt;
    }
    // The curve is indexed by the level itself, so level 5 reads Exp[5]. A curve that is too short
    // is logged and not read past its end.
    if (!curve->Exp.HasIndex(level)) {
        Log::Error("Experience curve {0} ends before level {1}", curveId, level);
        return std::nullopt;
    }
    return curve->Exp[level];
}

// Zero must be refused too, as quality - 1 would wrap round to a huge unsigned index.
bool HasColor(std::uint32_t quality) {
    return quality >= 1 && quality <= kQualityColors.size();
}

}  // namespace

void CommonUITool::SetCurrencyType(Handle<Sprite> sprite, eCurrencyType currency) {
    // Without this, a sprite that last showed a festival currency would look for its next name in
    // the festival atlas.
    sprite->SetAtlas(UILogicToolMgr::Instance().GetAtlas(kCommonAtlas));
    // The festival names its two pictures, which lie in HotfixAtlas.
    if (currency == eCurrencyType::eCT_FestivalPointRMB) {
        sprite->SetAtlas(UILogicToolMgr::Instance().GetAtlas(kFestivalAtlas));
        sprite->SetSpriteName(FestivalPayMgr::GetFestivalPayRMBSprite());
    } else if (currency == eCurrencyType::eCT_FestivalPointFree) {
        sprite->SetAtlas(UILogicToolMgr::Instance().GetAtlas(kFestivalAtlas));
        sprite->SetSpriteName(FestivalPayMgr::GetFestivalPayFreeSprite());
    } else if (const char* name = CurrencySpriteName(currency)) {
        sprite->SetSpriteName(name);
    }
}

void CommonUITool::SetPlayerHeadSprite(Handle<Sprite> sprite, std::uint32_t headId) {
    // Id 0 stands for no chosen head and becomes 3, which is "role3" in the vest edition and row
    // 60003 of the atlas table elsewhere.
    const std::uint32_t head = headId == 0 ? kDefaultHead : headId;
    if (Edition::IsVest()) {
        SetPicture(sprite, "TRVXMainAtlas", Format("role{0}", head));
    } else {
        UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(sprite, static_cast<int>(kHeadRowBase + head));
    }
}

void CommonUITool::SetPlayerVipSprite(Handle<Sprite> sprite, std::uint32_t) {
    sprite->GetNode()->SetActive(false);
}

void CommonUITool::SetStylishSprite(Handle<Sprite> sprite, ePlayerRoleType role, eStylishType type,
                                    std::uint32_t param) {
    SetPicture(sprite, "StylishAtlas", AvatarTool::GetStylishSpriteName(role, type, param));
}

void CommonUITool::SetItemSprite(Handle<Sprite> sprite, std::uint32_t itemId) {
    if (const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId)) {
        // Items refer to their picture by a row of the atlas table, whereas pets, below, name
        // atlas and sprite directly.
        UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(sprite, item->AtlasId);
    }
}

void CommonUITool::SetPetSprite(Handle<Sprite> sprite, std::uint32_t petCfgId) {
    if (const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(petCfgId)) {
        SetPicture(sprite, species->AtlasName, species->ResourceName);
    }
}

void CommonUITool::SetPetEggSprite(Handle<Sprite> sprite) {
    SetPicture(sprite, kCommonAtlas, "PetEgg");
}

void CommonUITool::SetPetSexSprite(Handle<Sprite> sprite, ePetSexType sex) {
    constexpr Vec2 kMaleSize(38, 40);
    constexpr Vec2 kFemaleSize(30, 44);
    const bool isMale = sex == ePetSexType::ePST_Male;
    const bool hasSex = isMale || sex == ePetSexType::ePST_Female;
    if (hasSex) {
        // The two pictures have different proportions, so a reused sprite needs its size set again
        // on each call.
        sprite->SetSize(isMale ? kMaleSize : kFemaleSize);
        UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(sprite, isMale ? kMaleRow : kFemaleRow);
    }
    sprite->GetNode()->SetActive(hasSex);
}

void CommonUITool::SetPetSexNewSprite(Handle<Sprite> sprite, ePetSexType sex) {
    const bool isMale = sex == ePetSexType::ePST_Male;
    const bool hasSex = isMale || sex == ePetSexType::ePST_Female;
    if (hasSex) {
        SetPicture(sprite, "UI11Atlas", isMale ? "Fight_Player_male" : "Fight_Player_female");
        // This must follow the picture, since the natural size is that of the sprite now set.
        sprite->SetNaturalSize();
    }
    // Set both ways, so a widget hidden for one pet comes back for the next.
    sprite->GetNode()->SetActive(hasSex);
}

void CommonUITool::SetPetStatusSprite(Handle<Sprite> sprite, ePetStatus status) {
    if (status == ePetStatus::ePS_Normal) {
        sprite->GetNode()->SetActive(false);
        return;
    }
    // The two poisons share a picture.
    const int picture = static_cast<int>(std::min(status, ePetStatus::ePS_Poison));
    ShowStatus(sprite, Format("Status{0}", picture), MsgCfgTool::GetPetStatusName(status));
}

void CommonUITool::SetPetDeathDeathSprite(Handle<Sprite> sprite) {
    ShowStatus(sprite, "Status6", MsgCfgTool::GetMessage("PetFaint"));
}

void CommonUITool::SetPetHpStatusSprite(Handle<Sprite> sprite, std::uint32_t hp, ePetStatus status) {
    if (hp == 0) {
        SetPetDeathDeathSprite(std::move(sprite));
    } else {
        SetPetStatusSprite(std::move(sprite), status);
    }
}

void CommonUITool::SetPetSkillCategorySprite(Handle<Sprite> sprite, eSkillDamageClass damageClass) {
    // The enum's number is part of the sprite name, so renumbering eSkillDamageClass would change
    // the pictures.
    SetPicture(sprite, kCommonAtlas, Format("MoveCategory{0}", static_cast<int>(damageClass)));
}

void CommonUITool::SetPetSkillAttrLabel(Handle<Label> label, ePetAttributeType type) {
    // Without the plate the text is left alone as well, so name and plate change together.
    if (const Handle<Sprite> plate = label->GetNode()->Get<Sprite>("NewSprite")) {
        label->SetText(MsgCfgTool::GetAttributeTypeName(type));
        SetPicture(plate, "FightAttrAtlas", Format("Petxy{0}", static_cast<int>(type)));
    }
}

void CommonUITool::SetPetSkillAccuracyLabel(Handle<Label> label, int accuracy) {
    if (label) {
        // A negative value shows a dash, while 0 is a real value and shows "0%".
        label->SetText(accuracy < 0 ? "-" : Format("{0}%", accuracy));
    }
}

void CommonUITool::SetPetSkillPowerLabel(Handle<Label> label, int power) {
    if (label) {
        // Works like accuracy but without the percent sign: -1 gives "-" and 80 gives "80".
        label->SetText(power < 0 ? "-" : std::to_string(power));
    }
}

void CommonUITool::SetPetExpBar(Handle<ProgressBar> bar, std::uint32_t level, std::uint32_t exp,
                                std::uint32_t petCfgId) {
    if (level >= kTopPetLevel) {
        bar->SetValue(1);
    } else if (const std::optional<std::uint32_t> needed = ExpToLeave(level, petCfgId)) {
        // Here exp counts within the level: 50 of 200 fills a quarter of the bar. The casts keep
        // the fraction, which integer division would cut to 0, and a need of 0 gives an empty bar
        // instead of a division by zero.
        bar->SetValue(*needed == 0 ? 0 : static_cast<float>(exp) / static_cast<float>(*needed));
    }
}

void CommonUITool::SetPetExpLabel(Handle<Label> label, std::uint32_t level, std::uint32_t exp,
                                  std::uint32_t petCfgId) {
    // Uses the same limit as SetPetExpBar, so MAX goes with a full bar.
    if (level >= kTopPetLevel) {
        label->SetText("MAX");
    } else if (const std::optional<std::uint32_t> needed = ExpToLeave(level, petCfgId)) {
        label->SetText(Format("{0}/{1}", exp, *needed));
    }
}

void CommonUITool::SetQualitySprite(Handle<Sprite> sprite, std::uint32_t quality) {
    if (sprite) {
        // There are five names for six qualities, so the clamp draws quality 6 as "Secret", like
        // 5, and quality 0 as "Normal".
        SetPicture(sprite, kCommonAtlas,
                   std::string(QualityName[std::clamp<std::size_t>(quality, 1, QualityName.size()) - 1]));
    }
}

Color CommonUITool::GetQuailtyColor(std::uint32_t quality) {
    return HasColor(quality) ? *Color::FromHex(kQualityColors[quality - 1]) : Color{1, 1, 1, 1};
}

std::string CommonUITool::StringWithQualityColor(std::string_view text, std::uint32_t quality) {
    // Quality 3 turns "Orb" into "[33B5FFFF]Orb[-]", where the closing tag ends the colour.
    // Outside 1 to 6 the text itself is dropped, not just its colour.
    return HasColor(quality) ? Format("[{0}]{1}[-]", kQualityColors[quality - 1], text) : "";
}

std::string CommonUITool::StringWithQualityColorBlack(std::string_view text, std::uint32_t quality) {
    // Gives exactly the same result as StringWithQualityColor.
    return StringWithQualityColor(text, quality);
}

std::string CommonUITool::GetQuailtyPlusNumberString(std::uint32_t quality, std::uint32_t number) {
    const std::string name = MsgCfgTool::GetMsgByMsgId(Format("Quality{0}", quality));
    // A number of 0 leaves out the plus sign, so the bare name is shown instead of "+0".
    return StringWithQualityColor(number == 0 ? name : Format("{0}+{1}", name, number), quality);
}

}  // namespace wm
