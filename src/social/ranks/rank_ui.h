#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/base/ordered_map.h"
#include "social/ranks/rank_type.h"
#include "ui/framework/base_ui.h"

namespace wm {

class MainUIBackWidget;
class RankBottomContainer;
class RankTop3Container;
class UITabContainer;

/// The rank window: a tab per rank list, its first three on a podium in 3D and the player's own place.
class RankUI : public TBaseUI<RankUI> {
public:
    using AtlasSprite = std::pair<std::string, std::string>;

    RankUI();
    ~RankUI() override;

    /// The entry of the HUD and the PvP windows: the script library's rank window opens on that type.
    void ShowUIByTab(eRankType rankType);

    /// What the native window opens on; the library's window calls this.
    void ShowNativeByTab(eRankType rankType);

    eRankType GetRankType() const { return type; }

    /// The icon beside a value, and its scale, by rank type.
    static const OrderedMap<eRankType, AtlasSprite>& AtlasSpriteDict();
    static const OrderedMap<eRankType, float>& AtlasScaleDict();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void onTabClicked(int index);
    bool tabClickCheckFunc(int index);
    void OnRankListAction(eRankType rankType);
    void refresh();

    eRankType type = eRankType::eRT_FightPower;
    std::unique_ptr<UITabContainer> tabContainer;
    std::unique_ptr<MainUIBackWidget> backWidget;
    std::unique_ptr<RankTop3Container> top3Container;
    std::unique_ptr<RankBottomContainer> bottomContainer;
};

}  // namespace wm
