#pragma once

#include <cstdint>

#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class ArenaRivalPetContainer;
class CommonPvpRankItemWidget;
class CommonPvpRankUI;
class CommonPvpSelfRankContanier;
class Grid;
class Label;

/// What the common rank window does for one mode. Script handlers derive from it too.
class ICommonPvpRankUIHandler {
public:
    static constexpr double REQUEST_LIMIT = 60;

    explicit ICommonPvpRankUIHandler(CommonPvpRankUI* window = nullptr) : rankUI(window) {}
    virtual ~ICommonPvpRankUIHandler() = default;

    virtual void OnPreOpen() {}
    virtual void OnPreClose() {}
    virtual void GetRankReq() {}
    /// An answer came: the next request waits a minute from now.
    virtual void OnGetRankRes(bool refresh);
    virtual void Refresh() {}

    /// Draws the rows from what is at hand, then asks again once the limit has passed; true when it asked.
    bool AutoRefresh();

protected:
    CommonPvpRankUI* rankUI;
    double last_req_timer = 0;
};

/// The ranks of one of five PvP modes, with the player's own row.
class CommonPvpRankUI : public TBaseUI<CommonPvpRankUI> {
public:
    static constexpr int kFirstMode = 1;
    static constexpr int kLastMode = 5;
    static constexpr int kSelfRows = 4;
    /// The fourth is bound and hidden; the window never shows it.
    static constexpr int kShownSelfRows = 3;

    void ShowUI(int mode);
    int GetCurrentType() const { return PVPType; }
    /// Row `index`, made from the template when it is the next one.
    Ref<CommonPvpRankItemWidget> GetWidget(int index);
    void HideWidgetsFrom(int index);
    void Reposition();
    void ShowFormation(Vec3 worldPosition, const List<Ref<MSG::MsgPetInfo>>& pets);
    void Refresh();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void CreateHandlers();
    void RefreshSelfRow();

    Handle<Grid> itemGrid;
    Handle<Node> rowTemplate;
    Handle<Label> titleLabel;
    List<Ref<CommonPvpSelfRankContanier>> selfRankContainers;
    List<Ref<CommonPvpRankItemWidget>> rankItemList;
    int PVPType = kFirstMode;
    OrderedMap<int, Ref<ICommonPvpRankUIHandler>> handlerDict;
    Ref<ArenaRivalPetContainer> rivalPetContainer;
};

}  // namespace wm
