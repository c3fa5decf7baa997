/*
 * Fills and places the tips for a held skill slot or item cell. Each ShowUI looks up the table
 * row, loads the window, fills its labels, and leaves the description, size and position to
 * Describe before making the window visible.
 */
#include "battle/ui/fight_press_tips.h"

#include "config/item_config.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/item.pb.h"
#include "ui/common_ui_tool.h"

namespace wm {

namespace {

/// Where a tip with one line of description stands, and how it grows.
struct TipShape {
    Vec2 offset;
    float height;
    int lineHeight;
};

constexpr TipShape kSkillTip{{300, 56}, 341, 40};
constexpr TipShape kItemTip{{-100, -60}, 218, 38};
constexpr int kGrowthPerLine = 40;

// Moves the window up and makes its background taller by 40 for each description line after the
// first. A skill text 120 high gives 120 / 40 - 1 = 2 extra lines, so y becomes 56 + 80 = 136 and
// the background 341 + 80 = 421.
void Describe(Node& window, const TipShape& shape, float x, const std::string& description) {
    const Handle<Label> descLabel = window.Get<Label>("Container/DescLabel");
    descLabel->SetText(description);
    // Read after SetText, because the height depends on the new text.
    const int height = descLabel->Height();
    // A label lower than one line, such as an empty one, would otherwise give -1 and shrink the
    // tip.
    const int extraLines = height < shape.lineHeight ? 0 : height / shape.lineHeight - 1;
    const auto growth = static_cast<float>(kGrowthPerLine * extraLines);
    window.SetLocalPosition({x + shape.offset.x, shape.offset.y + growth, 0});
    window.Get<Sprite>("Container/BgSprite")->SetHeight(shape.height + growth);
}

}  // namespace

WM_WINDOW(FightSkillPressUI);
WM_WINDOW(FightItemPressUI);

void FightSkillPressUI::ShowUI(Vec3 position, std::uint32_t skillId) {
    const auto skill = SkillConfigMgr::Instance().GetConfig(static_cast<int>(skillId));
    // The row is checked first, so an unknown skill doesn't load the window.
    if (!skill || !CheckLoadResource()) {
        return;
    }
    CommonUITool::SetPetSkillCategorySprite(Bind<Sprite>("Container/CategorySprite"), skill->DamageClass);
    Bind<Label>("Container/NameLabel")->SetText(skill->Name);
    Bind<Label>("Container/PriorityTitleLabel/PriorityLabel")->SetText(std::to_string(skill->Priority));
    CommonUITool::SetPetSkillPowerLabel(Bind<Label>("Container/PowerTitleLabel/PowerLabel"), skill->Power);
    CommonUITool::SetPetSkillAccuracyLabel(Bind<Label>("Container/HitRateTitleLabel/HitRateLabel"),
                                           skill->Accuracy);
    Describe(*parentGO, kSkillTip, position.x, skill->Describe);
    SetVisible(true);
}

void FightItemPressUI::ShowUI(Vec3 position, const Ref<MSG::MsgItemInfo>& item) {
    const auto row = item ? ItemConfigMgr::Instance().GetConfig(item->itemId) : nullptr;
    if (!row || !CheckLoadResource()) {
        return;
    }
    Bind<Label>("Container/NameLabel")->SetText(row->Name);
    Bind<Label>("Container/NumberTitleLabel/NumberLabel")->SetText(std::to_string(item->overlap));
    // Of the cell's position only x counts; the height on screen comes from the shape.
    Describe(*parentGO, kItemTip, position.x, row->Description);
    SetVisible(true);
}

}  // namespace wm
