#pragma once

#include <cstdint>

#include "ui/framework/list_cell.h"
#include "world/preview/model_preview_widget.h"

namespace wm {

/// A bike in the store's list.
class BikeGridItem : public ListCell {
public:
    void Init(Handle<Node> node) override;

    /// An unknown bike changes nothing.
    void Refresh(std::uint32_t bikeId);
    void SetSelected(bool selected) { BindNode("SelectedSprite")->SetActive(selected); }
    std::uint32_t GetBikeCfgId() const { return bikeCfgId; }

private:
    std::uint32_t bikeCfgId = 0;
};

/// The store's selected bike, turning.
class BikeInfoContainer : public UIView {
public:
    explicit BikeInfoContainer(Handle<Node> node);

    void Refresh(std::uint32_t bikeId);
    void Clear() { preview.Clear(); }

private:
    ModelPreviewWidget preview;
};

}  // namespace wm
