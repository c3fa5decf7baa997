/*
 * Fills a battle item cell from an item and its table row, or empties it. Init has to run first,
 * since both use the controls it binds. Clear leaves the frame sprite to the derived classes,
 * which treat an empty cell's frame in their own ways.
 */
#include "battle/ui/bag/fight_item_cell.h"

#include "config/item_config.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/widgets/quality_frame.h"
#include "protocol/pets/item.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// The base keeps names at ten digits, so that they sort alike as text and as numbers: rank 3 with
// id 100003 gives 1300100003. This needs ids below 100000000 and ranks up to 89.
constexpr std::int64_t kNameBase = 1000000000;
constexpr std::int64_t kNamePerRank = 100000000;

}  // namespace

void FightItemCell::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    button = Bind<Button>();
    itemSprite = Bind<Sprite>("ItemSprite");
    bgSprite = Bind<Sprite>("BgSprite");
    nameLabel = Bind<Label>("NameLabel");
    numberLabel = Bind<Label>("NumberLabel");
}

void FightItemCell::Clear() {
    itemInfo = nullptr;
    itemCfg = nullptr;
    button->SetEnabled(false);
    itemSprite->SetSpriteName({});
    nameLabel->SetText({});
    numberLabel->SetText({});
    // Letters come after digits in text order.
    SetName("Empty");
}

void FightItemCell::Refresh(const Ref<MSG::MsgItemInfo>& item) {
    const Ref<ItemConfig> config = item ? ItemConfigMgr::Instance().GetConfig(item->itemId) : nullptr;
    if (!config) {
        return;
    }
    itemInfo = item;
    itemCfg = config;
    UILogicToolMgr& tool = UILogicToolMgr::Instance();
    tool.SetSpriteWithAtlasCfgId(itemSprite, config->AtlasId);
    tool.SetSpriteWithAtlasName(bgSprite, kQualityAtlas, QualityFrameName(config->Rank));
    bgSprite->GetNode()->SetActive(true);
    button->SetEnabled(true);
    nameLabel->SetText(config->Name);
    numberLabel->SetText(std::to_string(item->overlap));
    SetName(std::to_string(static_cast<int>(config->Rank) * kNamePerRank + kNameBase + config->ID));
}

}  // namespace wm
