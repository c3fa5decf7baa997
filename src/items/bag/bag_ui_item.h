#pragma once

#include <cstdint>
#include <memory>

#include "config/item_enums.h"
#include "engine/base/ref.h"
#include "ui/framework/list_cell.h"

namespace wm {

class Label;
class Sprite;
struct BagUIItemInfo;
struct ItemConfig;
enum class eBagUIItemType : int;

/// One cell of the bag's grid.
class BagUIItem : public IGridItemValue {
public:
    static constexpr std::uint32_t kEmptyValue = 900'000'000;

    /// Entries are listed by rising value: higher ranks first, then lower ids.
    static std::uint32_t SortValue(const BagUIItemInfo& entry);

    void Init(Handle<Node> node) override;
    void Clear() override;
    /// A cell that shows again what it showed keeps its check mark: the list sets the marks after.
    void Refresh(Ref<BagUIItemInfo> entry);
    void UpdateRedpoint();
    void SetCheck(bool checked) { checkSprite->SetActive(checked); }

    std::uint32_t GetItemGridValue() const { return itemValue; }
    const Ref<BagUIItemInfo>& GetBagUIItemInfo() const { return bagUIItemInfo; }

private:
    /// What a cell shows follows from its entry's row and count alone.
    struct Look {
        eBagUIItemType type{};
        // Held, so that a row of a table loaded again never passes for the one shown.
        std::shared_ptr<const void> row;
        std::uint32_t overlap = 0;
        bool operator==(const Look&) const = default;
    };

    /// The row of the item that the entry holds, or none.
    static Ref<ItemConfig> ItemRowOf(const BagUIItemInfo& entry);
    static Look LookOf(const BagUIItemInfo& entry, const Ref<ItemConfig>& item);

    /// The red point of the item whose row is given; none for no row.
    void ShowRedpoint(const Ref<ItemConfig>& item);

    void ShowItem(const ItemConfig& item);
    void ShowBike();
    void SetRank(eItemRank rank);
    void SetValue(std::uint32_t value);

    Handle<Sprite> bgSprite;
    Handle<Sprite> itemSprite;
    Handle<Sprite> piecesSprite;
    Handle<Sprite> littleSignSprite;
    Handle<Label> nameLabel;
    Handle<Node> numberBgSprite;
    Handle<Label> numberLabel;
    Handle<Node> checkSprite;
    Handle<Node> redpointSprite;

    Ref<BagUIItemInfo> bagUIItemInfo;
    std::uint32_t itemValue = kEmptyValue;
    /// Empty while the cell shows no row.
    Look shown;
};

}  // namespace wm
