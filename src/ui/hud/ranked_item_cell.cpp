/*
 * Fills a cell with frame, picture and name, and names its node with a key that puts the cell in
 * order.
 */
#include "ui/hud/ranked_item_cell.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/widgets/quality_frame.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// Every key has nine digits, so that sorting them as text works.
std::uint32_t SortKey(std::uint32_t id, eItemRank rank) {
    // Rank 6 with id 123 gives 140000123, which sorts before rank 5's 150000123. This holds for
    // ranks up to 10 and ids below 10,000,000; a larger id would run into the keys of the next
    // lower rank.
    constexpr std::uint32_t kFirstKey = 100'000'000;
    constexpr std::uint32_t kKeysPerRank = 10'000'000;
    constexpr std::uint32_t kTopRank = 10;
    return kFirstKey + (kTopRank - static_cast<std::uint32_t>(rank)) * kKeysPerRank + id;
}

}  // namespace

void RankedItemCell::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    qualitySprite = Bind<Sprite>("QualitySprite");
    itemSprite = Bind<Sprite>("ItemSprite");
    nameLabel = Bind<Label>("NameLabel");
}

void RankedItemCell::Show(std::uint32_t id, eItemRank rank, int atlasId, const std::string& name) {
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(qualitySprite, kQualityAtlas, QualityFrameName(rank));
    UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(itemSprite, atlasId);
    nameLabel->SetText(name);
    SetName(std::to_string(SortKey(id, rank)));
}

}  // namespace wm
