#pragma once

#include <array>
#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "pets/growth/convert/pet_convert_tool.h"
#include "pets/growth/convert/pet_new_convert_container.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class Label;
class PetNewConvertUI;
class RewardItemWidget;
struct ItemConfig;

/// One training item of the batch tally, with the number the marked pets yield.
class PetNewConvertBatchItemGrid : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const ItemConfig& item, std::uint32_t number);

    /// Higher item ranks first, then by elemental type.
    static std::string SortKey(const ItemConfig& item);

private:
    Ref<RewardItemWidget> rewardItemWidget;
};

/// The conversion window's panel over the storage: any pet may be marked but those of the team, and the
/// tally shows what they yield against the day's limits, which only the server enforces.
class PetNewConvertBatchContainer : public IPetNewConvertContainer {
public:
    PetNewConvertBatchContainer(Handle<Node> node, PetNewConvertUI& window);

    bool Fliter(const Ref<MSG::MsgPetInfo>& pet, const PetConfig& species) const override;
    bool IsForbid(const Ref<MSG::MsgPetInfo>& pet, const PetConfig& species) const override;
    bool IsCanAdd(const Ref<MSG::MsgPetInfo>& pet) const override;
    void Refresh(bool isReposition) override;
    void Clear() override;

    /// Whether these pets would leave the team without a pet that is not an egg.
    static bool isContaineAllTeamPet(const List<std::uint64_t>& petObjIds);

    /// Item id to the number the marked pets yield, in the order first met.
    static OrderedMap<std::uint32_t, std::uint32_t> Tally(const List<std::uint64_t>& petObjIds);

    bool IsOverLimit() const;

private:
    void RefreshItems(bool isReposition);
    void RefreshLimits();
    void OnConvert();

    using ItemGrid = UIGridTemplate<std::uint32_t, PetNewConvertBatchItemGrid>;

    PetNewConvertUI& window;
    Handle<Label> tipLabel;
    Ref<ItemGrid> itemGrid;
    std::array<Handle<Label>, PetConvertTool::kItemRankCount> rankLimitLabels;
    OrderedMap<int, std::uint32_t> rankCountDict;
};

}  // namespace wm
