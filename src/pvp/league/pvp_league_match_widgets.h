#pragma once

#include <cstdint>

#include "ui/framework/list_cell.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class LumoTurnPage;
class PetIconWidget;
class PvpLeagueMatchUI;
template <class TKey, class TValue>
class UIGridTemplate;

enum class ePvpLeagueSortType : int { ePLST_Quality = 1, ePLST_Level = 2, ePLST_Star = 3 };

/// The three sort buttons "SortButton1" to "SortButton3"; choosing hides the bar.
class PvpLeagueSortContainer : public UIView {
public:
    PvpLeagueSortContainer(Handle<Node> node, Action<ePvpLeagueSortType> onSort);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    ePvpLeagueSortType GetSortType() const { return sortType; }

private:
    void OnSortButton(ePvpLeagueSortType chosen);

    ePvpLeagueSortType sortType = ePvpLeagueSortType::ePLST_Level;
    Action<ePvpLeagueSortType> onSortAction;
};

/// A pet of the player's list, marked while it is in the current team.
class PvpLeaguePetGridItem : public IGridItemValue {
public:
    /// Ten digits, so that the grid's text order is the order of the numbers; stars and levels out of range
    /// count as their nearest limit.
    static std::string SortKey(const MSG::MsgPetInfo& pet, std::uint32_t speciesRank,
                               ePvpLeagueSortType sort);

    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgPetInfo>& pet, bool selected, ePvpLeagueSortType sort);

private:
    void OnClick();

    Ref<PetIconWidget> petIconWidget;
    Handle<Node> selectedSprite;
    Ref<MSG::MsgPetInfo> petInfo;
};

/// Every pet the player has that is no egg, sorted by the chosen key.
class PvpLeagueAllPetContainer : public UIView {
public:
    explicit PvpLeagueAllPetContainer(Handle<Node> node);

    void Refresh(bool reposition);

private:
    Handle<Label> sortLabel;
    Ref<PvpLeagueSortContainer> sortContainer;
    Ref<UIGridTemplate<std::uint64_t, PvpLeaguePetGridItem>> allPetItemGrid;
};

/// A pet of the team view; a tap takes it out of the team.
class PvpLeagueTeamPetIcon : public UIView {
public:
    explicit PvpLeagueTeamPetIcon(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t index);
    void Clear();

private:
    Ref<PetIconWidget> petIconWidget;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

/// The team being edited, one page per team; the league edits one.
class PvpLeaguePetTeamContainer : public UIView {
public:
    static constexpr int kIconsPerPage = 6;

    PvpLeaguePetTeamContainer(Handle<Node> node, Action<> onChangePage);

    int GetPageIndex() const;
    void Refresh();
    void SetPageIndex(int page);

private:
    void refreshPetWidgetList(int page);
    void OnChangePageAction();

    Handle<Label> teamTitleLabel;
    Handle<LumoTurnPage> turnPage;
    List<List<Ref<PvpLeagueTeamPetIcon>>> petTeamIconDict;
    List<Handle<Node>> pageSpriteList;
    Action<> onChangePageAction;
    int totalPage = 1;
    int canSelectTeamCount = 1;
};

}  // namespace wm
