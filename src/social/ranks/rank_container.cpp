/*
 * Shows a ranking as a scrolling list with column titles and the player's own line below.
 * RankContainer keeps a fixed set of cells and fills them on demand: the grid calls back with a
 * cell and a list entry, and FillCell draws the module's row for it. The row type differs by
 * ranking, so ForKind picks the RankGridItem method for the rank type, and the templates cast the
 * module to the matching RankModule. A module whose kind does not fit its type gives no rows.
 */
#include "social/ranks/rank_container.h"

#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "protocol/activity/rank.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/cross_player.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/guild/guild_rank.pb.h"
#include "social/ranks/rank_grid_item.h"
#include "social/ranks/rank_module.h"
#include "ui/framework/ui_multi_row_wrap_content_template.h"

namespace wm {
namespace {

// The message keys of the four column titles for one rank type; an empty key leaves that column's
// title blank.
struct Titles {
    eRankType type;
    std::string_view title1;
    std::string_view title2;
    std::string_view title3;
    std::string_view title4;
};

constexpr Titles kTitles[] = {
    {eRankType::eRT_FightPower, "RankContainer_0", "PetFilterWidget_2", "", "Achievement_Tab_35"},
    {eRankType::eRT_PetDex, "RankContainer_0", "PetFilterWidget_2", "", "RankContainer_5"},
    {eRankType::eRT_Consortia, "RankContainer_9", "RankContainer_10", "RankContainer_11", "RankContainer_12"},
    {eRankType::eRT_CrossServPvp, "RankContainer_0", "PetFilterWidget_2", "", "RankContainer_15"},
    {eRankType::eRT_ArenaPvp, "RankContainer_0", "PetFilterWidget_2", "", "RankContainer_15"},
    {eRankType::eRT_PvpLeague, "RankContainer_0", "PetFilterWidget_2", "", "RankContainer_18"},
};

std::string TitleText(std::string_view key) {
    return key.empty() ? std::string() : MsgCfgTool::GetMessage(key);
}

// A RankGridItem method that draws one kind of row. Row is deduced from the method passed, which
// also settles the cast of the module.
template <class Row>
using Fill = void (RankGridItem::*)(eRankType, const Ref<Row>&);

/// The module's row at that entry, or none when the module is not of the kind that the type shows.
template <class Row>
bool FillFrom(const IRankModule& module, int entry, RankGridItem& cell, Fill<Row> fill) {
    const auto* rows = dynamic_cast<const RankModule<Row>*>(&module);
    if (!rows) {
        return false;
    }
    // Entries count from 0 and GetRankInfo is asked from 1, so entry 0 takes row 1 and entry 9
    // takes row 10.
    const Ref<Row> row = rows->GetRankInfo(entry + 1);
    cell.SetVisible(row != nullptr);
    if (row) {
        (cell.*fill)(module.GetRankType(), row);
    }
    // True means that the module's kind fitted, even if there was no row; the cell's visibility is
    // already set in that case.
    return true;
}

// Unlike FillFrom, this passes the row on even when it is null, so the fill method has to cope
// with a player who has no row.
template <class Row>
void FillOwn(const IRankModule& module, RankGridItem& cell, Fill<Row> fill) {
    if (const auto* rows = dynamic_cast<const RankModule<Row>*>(&module)) {
        (cell.*fill)(module.GetRankType(), rows->GetPlayerRankInfo());
    }
}

/// Both calls per kind of row, by rank type.
template <class Visit>
void ForKind(eRankType type, Visit visit) {
    using enum eRankType;
    // The visitor is called at most once, and not at all for a type without a case. A new ranking
    // needs a case here as well as its titles in kTitles.
    switch (type) {
        case eRT_FightPower:
        case eRT_PetDex:
            visit(&RankGridItem::RefreshNormal);
            break;
        case eRT_Consortia:
            visit(&RankGridItem::RefreshConsortia);
            break;
        case eRT_CrossServPvp:
            visit(&RankGridItem::RefreshCrossServPvp);
            break;
        case eRT_PvpLeague:
            visit(&RankGridItem::RefreshPvpLeague);
            break;
        case eRT_ArenaPvp:
            visit(&RankGridItem::RefreshArenaPvp);
            break;
        default:
            break;
    }
}

int RowCountOf(const IRankModule& module) {
    int count = 0;
    // The method pointer is left unnamed, as only its Row type is needed for the cast. The count
    // stays 0 for an unlisted type or a module of another kind.
    ForKind(module.GetRankType(), [&]<class Row>(Fill<Row>) {
        if (const auto* rows = dynamic_cast<const RankModule<Row>*>(&module)) {
            count = rows->GetRankList().Count();
        }
    });
    return count;
}

}  // namespace

RankPlayerRankContainer::RankPlayerRankContainer(Handle<Node> node) : UIView(std::move(node)) {
    rankGridItem = std::make_unique<RankGridItem>();
    rankGridItem->Init(BindNode("RankItem"));
    rankGridItem->SetVisible(true);
}

RankPlayerRankContainer::~RankPlayerRankContainer() = default;

void RankPlayerRankContainer::Refresh(const IRankModule& module) {
    ForKind(module.GetRankType(), [&]<class Row>(Fill<Row> fill) { FillOwn(module, *rankGridItem, fill); });
}

RankContainer::RankContainer(Handle<Node> node) : UIView(std::move(node)) {
    titleLabel1 = Bind<Label>("RankListContainer/TitleBody/TitleLabel1");
    titleLabel2 = Bind<Label>("RankListContainer/TitleBody/TitleLabel2");
    titleLabel3 = Bind<Label>("RankListContainer/TitleBody/TitleLabel3");
    titleLabel4 = Bind<Label>("RankListContainer/TitleBody/TitleLabel4");
    const Handle<Node> rowTemplate = BindNode("RankListContainer/RankScrollView/RankItem");
    rowTemplate->SetActive(false);
    // The callback uses this container, so the grid must not call it after the container is gone.
    // Its key names the cell and its entry the line of the list.
    itemGrid = MakeRef<UIMultiRowWrapContentTemplate<int, RankGridItem>>(
        Bind<MultiRowWrapContent>("RankListContainer/RankScrollView/Grid"), rowTemplate,
        [this](Handle<Node>, int key, int entry) { FillCell(key, entry); });
    // Only kCellCount cells are made, however long the list is; a cell is filled anew for
    // whichever entry it has to show.
    for (int key = 0; key < kCellCount; ++key) {
        itemGrid->Add(key, MakeRef<RankGridItem>());
    }
    playerRankContainer = std::make_unique<RankPlayerRankContainer>(BindNode("PlayerRankContainer"));
}

RankContainer::~RankContainer() = default;

// The module must not be null. It is stored before ShowFromStart because FillCell reads it, and
// Clear comes before the count is taken because it sets rowCount to 0.
void RankContainer::Refresh(const Ref<IRankModule>& rankModule) {
    module = rankModule;
    RefreshTitle(module->GetRankType());
    Clear();
    rowCount = RowCountOf(*module);
    itemGrid->ShowFromStart(rowCount);
    playerRankContainer->Refresh(*module);
}

void RankContainer::RefreshTitle(eRankType type) {
    for (const Titles& titles : kTitles) {
        // A type that is not in the table leaves the titles as they are.
        if (titles.type == type) {
            SetTitle(titles.title1, titles.title2, titles.title3, titles.title4);
        }
    }
}

void RankContainer::SetTitle(std::string_view title1, std::string_view title2, std::string_view title3,
                             std::string_view title4) {
    titleLabel1->SetText(TitleText(title1));
    titleLabel2->SetText(TitleText(title2));
    titleLabel3->SetText(TitleText(title3));
    titleLabel4->SetText(TitleText(title4));
}

void RankContainer::Clear() {
    for (const Ref<RankGridItem>& cell : itemGrid->GetAllItem().Values()) {
        cell->Clear();
    }
    rowCount = 0;
}

void RankContainer::FillCell(int key, int entry) {
    const Ref<RankGridItem> cell = itemGrid->GetValue(key);
    // The cell may still hold another entry's row, so it is emptied before it is filled.
    cell->Clear();
    // Named by its entry, so that a row can be found by its place in the list.
    cell->SetName(std::to_string(entry));
    bool filled = false;
    if (module) {
        ForKind(module->GetRankType(),
                [&]<class Row>(Fill<Row> fill) { filled = FillFrom(*module, entry, *cell, fill); });
    }
    // Reached without a module, for a type that ForKind does not know, or for a module of another
    // kind; FillFrom has not set the visibility then.
    if (!filled) {
        cell->SetVisible(false);
    }
}

}  // namespace wm
