#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"

namespace wm {

class Label;
class PetAttrGridContainer;
class RewardGridItem;
class Sprite;
struct ArenaGradeConfig;
struct RewardItem;
template <class TKey, class TValue>
class UIGridTemplate;

/// The pet types that may fight in the attack team, for each weekday.
class ArenaRuleInfoUI : public TBaseUI<ArenaRuleInfoUI> {
public:
    static constexpr int kWeekDays = 7;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    List<Ref<PetAttrGridContainer>> petAttrGridList;
};

/// A grade's badge and the arena points it takes.
class ArenaGradeInfoGridWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(std::uint32_t id);

private:
    Ref<ArenaGradeConfig> arenaGradeCfg;
    Handle<Sprite> mainSprite;
    Handle<Label> descLabel;
};

/// One row for each grade, in the order the table first names them.
class ArenaGradeInfoUI : public TBaseUI<ArenaGradeInfoUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    Ref<UIGridTemplate<std::uint32_t, ArenaGradeInfoGridWidget>> gradeInfoGrid;
};

/// A reward cell of the weekly rewards: a reward, or a rune gift bag that explains itself while held.
class ArenaWeeklyRwdItem : public UIView {
public:
    explicit ArenaWeeklyRwdItem(Handle<Node> node);

    void RefreshRewardItem(const Ref<RewardItem>& reward);
    void RefreshRuneGiftBag(const std::string& sprite, const std::string& desc);
    void SetVisible(bool visible);
    void Clear() { SetVisible(false); }

private:
    Ref<RewardGridItem> rewardItem;
    Handle<Sprite> runeGiftBagSprite;
    Handle<Label> runeGiftBagDescLabel;
};

/// A grade of the weekly rewards: badge, name, points, rank condition and up to four rewards.
class ArenaWeeklyRwdGridWidget : public IGridItemValue {
public:
    static constexpr int kRewardCells = 4;

    void Init(Handle<Node> node) override;
    void Refresh(std::uint32_t id);

private:
    void RefreshRewards(const ArenaGradeConfig& row);

    Handle<Sprite> mainSprite;
    Handle<Sprite> gradeNameSprite;
    Handle<Label> arenaPointLabel;
    Handle<Label> rankLabel;
    List<Ref<ArenaWeeklyRwdItem>> rewardList;
};

/// Every grade's weekly reward, and the player's own rank.
class ArenaWeeklyRewardUI : public TBaseUI<ArenaWeeklyRewardUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    Ref<UIGridTemplate<std::uint32_t, ArenaWeeklyRwdGridWidget>> rwdWidgetGrid;
    Handle<Label> myRankLabel;
};

}  // namespace wm
