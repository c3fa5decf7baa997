#pragma once

#include <cstdint>

#include "ui/hud/context/main_item_btn_module.h"

namespace wm {

class SceneObject;
struct ItemConfig;

/// Plants, waters or picks, as the berry plot next to the player needs.
class MainBerryItemBtnModule : public IMainItemBtnModule {
public:
    MainBerryItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node);

    /// For the item chooser to call.
    void Plant(std::uint32_t itemCfgId);

protected:
    void onPreOpen() override;
    void onPreClose() override;

private:
    void Refresh();
    void ChooseSeed();
    void PlantItem(Ref<ItemConfig> item);
    void Water();
    void Pick();

    Handle<Node> plantButton;
    Handle<Node> pickButton;
    Handle<Node> wateringButton;
    Ref<SceneObject> berrySoftSoilObj;
};

}  // namespace wm
