#pragma once

#include <cstdint>
#include <memory>

#include "social/ranks/rank_type.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgPvpLeagueRankItem;
}

namespace wm {

class Label;
class PlayerStarContainer;
class PlayerTitleContainer;
class Sprite;
template <class TKey, class TValue>
class UIMultiRowWrapContentTemplate;

/// A trainer of the league's ranks: medal or rank, head, name and points, and the title, fight power and
/// grade that go with the rank's reward row. A tap asks for the trainer's details.
class PvpLeagueRankGridItem : public IGridItemValue {
public:
    static constexpr std::uint32_t kMedals = 3;
    /// Places named past every list key, so that a name never meets another list's.
    static constexpr std::uint32_t kRowNameOffset = 900000000;

    PvpLeagueRankGridItem();
    ~PvpLeagueRankGridItem() override;

    void Init(Handle<Node> node) override;
    /// None blanks the row, for the places past the list's end.
    void Refresh(const Ref<MSG::MsgPvpLeagueRankItem>& item);
    void setRank(std::uint32_t rank);

private:
    void ShowRewardParts(const MSG::MsgPvpLeagueRankItem& item);

    Ref<MSG::MsgPvpLeagueRankItem> rankItem;
    Handle<Label> rankLabel;
    Handle<Sprite> rankSprite;
    Handle<Sprite> headSprite;
    Handle<Label> nameLabel;
    Handle<Label> pointLabel;
    std::unique_ptr<PlayerTitleContainer> playerTitleContainer;
    Handle<Node> gradeContainer;
    Handle<Sprite> gradeIcon;
    std::unique_ptr<PlayerStarContainer> gradeStars;
    Handle<Node> fightPower;
    Handle<Label> fightPowerLabel;
};

/// The league's whole rank list, as the rank system last had it. A few rows are reused as it scrolls, so a
/// long list costs no more than a short one.
class PvpLeagueRankUI : public TBaseUI<PvpLeagueRankUI> {
public:
    static constexpr int kRows = 9;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnRankList(eRankType type);
    void refresh();
    void FillRow(int key, int entry);

    Ref<UIMultiRowWrapContentTemplate<int, PvpLeagueRankGridItem>> rankGrid;
    List<Ref<MSG::MsgPvpLeagueRankItem>> shownList;
};

}  // namespace wm
