/*
 * Fills the bike store's cells and its model preview from the bike table. A click on a cell passes
 * its bike to the store window, which is reached through its singleton.
 */
#include "world/bikes/bike_widgets.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "items/trade/buy_bike_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/bikes/bike_mgr.h"
#include "world/model/bike_config.h"

namespace wm {
namespace {

// The list sorts by name, and higher ids come first.
constexpr std::int64_t kSortBase = 10'000'000;
constexpr float kPreviewScale = 1.3F;

}  // namespace

void BikeGridItem::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    OnClick({}, [this] {
        // Zero until a refresh with a known bike, so an unfilled cell ignores clicks.
        if (bikeCfgId != 0) {
            BuyBikeUI::Instance().Refresh(bikeCfgId);
        }
    });
}

void BikeGridItem::Refresh(std::uint32_t bikeId) {
    const Ref<BikeConfig> bike = BikeConfigMgr::Instance().GetConfig(bikeId);
    if (!bike) {
        return;
    }
    bikeCfgId = bikeId;
    UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(Bind<Sprite>("IconSprite"), bike->Atlas);
    Bind<Label>("ItemNameLabel")->SetText(bike->Name);
    Bind<Label>("ItemDescLabel")->SetText(bike->Description);
    Bind<Label>("CostContainer/CostLabel")->SetText(std::to_string(bike->CostDiamond));
    // Read once per refresh: after a purchase the cell shows the price until it is refreshed
    // again.
    const bool isOwned = BikeMgr::Instance().IsHaveBike(bikeId);
    BindNode("HadBuySprite")->SetActive(isOwned);
    BindNode("CostContainer")->SetActive(!isOwned);
    // Bike 12 is named 9999988 and bike 3 is named 9999997, so 12 comes first. Names compare as
    // text, which works while all have the same number of digits, as they do for ids from 1 to
    // 9,000,000.
    SetName(std::to_string(kSortBase - bikeId));
}

BikeInfoContainer::BikeInfoContainer(Handle<Node> node)
    : UIView(std::move(node)), preview(Bind<TextureWidget>("BikeTexture")) {}

void BikeInfoContainer::Refresh(std::uint32_t bikeId) {
    // Done before the lookup, so an unknown bike leaves the preview empty instead of showing the
    // previous one.
    Clear();
    if (BikeConfigMgr::Instance().GetConfig(bikeId)) {
        preview.Refresh(MakeRef<CreateModelPreviewInfo>(eModelPreviewType::eMPT_Ride, bikeId), kPreviewScale);
    }
}

}  // namespace wm
