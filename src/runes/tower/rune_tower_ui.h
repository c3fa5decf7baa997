#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgRuneTowerLayerInfo;
struct MsgRuneTowerTowerInfoRes;
}  // namespace MSG

namespace wm {

class Label;
class MainUIBackWidget;
class Sprite;
struct QuestInfo;
struct RuneTowerConfig;
struct RuneTowerOpenConfig;
template <class TKey, class TValue>
class UIGridTemplate;

/// The tab of one tower, locked until the tower's opening rule is met.
class RuneTowerTabWidget : public UIView {
public:
    RuneTowerTabWidget(Handle<Node> node, std::uint32_t tabType, Action<std::uint32_t> onTab);

    bool IsOpen() const;
    void SetSelect(bool selected);
    bool IsSelect() const;
    void RefreshLock();
    std::uint32_t GetTabType() const { return tabType; }

private:
    Ref<RuneTowerOpenConfig> OpenRule() const;
    void OnClick();

    Handle<Node> checkSprite;
    // Left as the layout draws it.
    Handle<Node> mainBgSprite;
    Handle<Node> lockWidget;
    std::uint32_t tabType;
    Action<std::uint32_t> onTabAction;
};

/// The layer number of a cell, with its passed mark and the line to the next.
class RuneTowerLayerGridLeftWidget : public UIView {
public:
    explicit RuneTowerLayerGridLeftWidget(Handle<Node> node);

    void Refresh(std::uint32_t layer, std::uint32_t maxLayer);

private:
    Handle<Label> layerNumberLabel;
    Handle<Node> passedSprite;
    Handle<Node> powerfulEnemySprite;
    Handle<Node> lineSprite;
};

/// One layer: passed, next or locked; its keepers, odds marks, advice and enter button.
class RuneTowerLayerGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;

    void Refresh(const Ref<MSG::MsgRuneTowerLayerInfo>& layer);

private:
    void ClearCell();
    void ShowOpenLayer(const RuneTowerConfig& row);
    void OnEnter();

    Ref<RuneTowerLayerGridLeftWidget> leftWidget;
    Handle<Label> numberNpcLabel;
    Handle<Node> itemUpOddsSprite;
    Handle<Node> runeUpOddsSprite;
    List<Handle<Sprite>> petAttrList;
    List<Handle<Label>> petAttrDescList;
    Handle<Label> fightPowerLabel;
    // Never filled.
    Handle<Label> playerLvLimitLabel;
    Handle<Node> rightTopWidget;
    Handle<Node> rightDownWidget;
    Handle<Node> rightLockWidget;
    Handle<Node> enterButton;
    Handle<Node> lvLimitButton;
    Handle<Node> expLabel;
    Ref<RuneTowerConfig> runeTowerCfg;
    Ref<MSG::MsgRuneTowerLayerInfo> msgTowerLayerInfo;
};

/// Picks a tower and a layer. A tower's layers are asked for at most once in ten seconds.
class RuneTowerUI : public TBaseUI<RuneTowerUI> {
public:
    std::string ResourceName() override { return "RuneTowerUI"; }

    void ShowUI(std::uint32_t tabType);
    /// The selected tab, or 1.
    std::uint32_t GetTabType() const;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void onTabClicked(std::uint32_t tabType);
    void onTowerInfoResAction(Ref<MSG::MsgRuneTowerTowerInfoRes> reply);
    void refreshTab();
    void OnQuestFinishedAction(Ref<QuestInfo> quest);

    Ref<MainUIBackWidget> backWidget;
    List<Ref<RuneTowerTabWidget>> tabWidgetList;
    Ref<UIGridTemplate<std::uint32_t, RuneTowerLayerGridItem>> layerGrid;
    Handle<Label> titleLabel;
    OrderedMap<std::uint32_t, double> towerTypeSendMsgTimeDict;
    OrderedMap<std::uint32_t, Ref<MSG::MsgRuneTowerTowerInfoRes>> towerInfoDict;
    Ref<MSG::MsgRuneTowerTowerInfoRes> msgTowerInfoRes;
};

}  // namespace wm
