#pragma once

#include <cstdint>
#include <string>

#include "config/item_enums.h"
#include "ui/framework/list_cell.h"

namespace wm {

class Label;
class Sprite;

/// A named picture in a quality frame, for the HUD's short lists. Higher ranks sort first, then lower ids.
class RankedItemCell : public ListCell {
public:
    void Init(Handle<Node> node) override;

protected:
    void Show(std::uint32_t id, eItemRank rank, int atlasId, const std::string& name);

private:
    Handle<Sprite> qualitySprite;
    Handle<Sprite> itemSprite;
    Handle<Label> nameLabel;
};

}  // namespace wm
