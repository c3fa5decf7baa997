#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "social/ranks/rank_type.h"
#include "ui/framework/ui_view.h"

namespace wm {

class IRankModule;
class Label;
class RankGridItem;
template <class TKey, class TValue>
class UIMultiRowWrapContentTemplate;

/// The player's own row under the whole list.
class RankPlayerRankContainer : public UIView {
public:
    explicit RankPlayerRankContainer(Handle<Node> node);
    ~RankPlayerRankContainer() override;

    void Refresh(const IRankModule& module);

private:
    std::unique_ptr<RankGridItem> rankGridItem;
};

/// One whole rank list: its column titles, a row per entry and the player's own row. Rows are a fixed set of
/// cells that scrolling fills again, so a long list costs what a short one does.
class RankContainer : public UIView {
public:
    static constexpr int kCellCount = 10;

    explicit RankContainer(Handle<Node> node);
    ~RankContainer() override;

    void SetVisable(bool visible) { parentGO->SetActive(visible); }
    void Refresh(const Ref<IRankModule>& module);
    void RefreshTitle(eRankType type);
    void SetTitle(std::string_view title1, std::string_view title2, std::string_view title3,
                  std::string_view title4);
    void Clear();

    /// The entries that the list shows now.
    int GetRowCount() const { return rowCount; }

private:
    void FillCell(int key, int entry);

    Handle<Label> titleLabel1;
    Handle<Label> titleLabel2;
    Handle<Label> titleLabel3;
    Handle<Label> titleLabel4;
    Ref<UIMultiRowWrapContentTemplate<int, RankGridItem>> itemGrid;
    std::unique_ptr<RankPlayerRankContainer> playerRankContainer;
    Ref<IRankModule> module;
    int rowCount = 0;
};

}  // namespace wm
