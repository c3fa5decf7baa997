#pragma once

#include <array>
#include <optional>

#include "engine/base/task.h"
#include "engine/gui/picture_widget.h"
#include "quests/store/quest_enums.h"
#include "quests/windows/quest_info_ui_module.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class Button;
class Label;
class ProgressBar;
class RewardGridItem;
struct QuestInfo;
struct QuestRewardConfig;
struct RewardItem;

/// One quest of the main page: kind, title, description, progress, rewards and what can be done.
class MainQuestInfoWidget : public ListCell {
public:
    static constexpr std::size_t kRewardCells = 10;

    /// The cells beyond this stay as empty frames; the rest are hidden.
    static constexpr std::size_t kFramedRewardCells = 5;

    void Init(Handle<Node> node) override;
    /// Whether anything changed.
    bool Refresh(const Ref<QuestInfo>& quest);
    /// For a cell switched off: takes the quest and its place in the order, and leaves what the cell shows to
    /// `ShowFollowed`, when it is switched on. Whether its quest or place changed.
    bool Follow(const Ref<QuestInfo>& quest);
    /// Shows the quest that the cell followed while switched off.
    void ShowFollowed();
    void Clear() override;

    /// The grid orders its cells by this, as text: main line before branch, then completed, in progress,
    /// available, the rest, then by id.
    static std::uint64_t SortNumber(const QuestInfo& quest);

private:
    void ShowProgress();
    void FillRewards(const List<Ref<RewardItem>>& rewards);
    void ShowRuneReward(const QuestRewardConfig& reward, std::size_t otherRewards);
    void OnGo();

    /// What a cell's look depends on; the same again needs no redraw.
    struct Shown {
        struct Slot {
            bool operator==(const Slot&) const = default;

            bool present = false;
            std::uint32_t questTargetId = 0;
            std::uint32_t currentCount = 0;
            bool isCompleted = false;
        };

        bool operator==(const Shown&) const = default;

        std::uint32_t questId = 0;
        eQuestStatus questStatus = eQuestStatus::eQS_None;
        /// The partner-event rewards follow the player's first pet.
        std::uint32_t firstPetCfgId = 0;
        std::array<Slot, eQCD_TargetMaxCount> slots{};
    };

    static Shown ShownOf(const QuestInfo& quest);

    std::optional<Shown> shownState;
    Ref<QuestInfo> questInfo;
    std::uint64_t sortNumber = 0;
    /// Whether `questInfo` was followed since it was last shown.
    bool followed = false;
    Handle<Node> mainQuestSprite;
    Handle<Node> branchSprite;
    Handle<Label> titleLabel;
    Handle<Label> descLabel;
    Handle<ProgressBar> questTargetCntBar;
    Handle<Label> questTargetCntLabel;
    std::array<Ref<RewardGridItem>, kRewardCells> rewardGrid;
    /// Reward cells known to be empty, in their place: a long list holds thousands, and clearing them again
    /// costs its first open more than filling the rest.
    std::array<bool, kRewardCells> isRewardCellBlank{};
    Handle<Node> goButton;
    Handle<Node> getButton;
    Handle<Node> doneButton;
};

/// The player's story and side quests.
class MainQuestInfoUIModule : public IQuestInfoUIModule {
public:
    explicit MainQuestInfoUIModule(Handle<Node> node);

    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

    /// Builds and fills the cells ahead, while the page is hidden: the next open finds them as they are.
    void PrepareCells();

    Ref<MainQuestInfoWidget> GetQuestWidget(std::uint32_t questId) const {
        return questWigetDict.GetValue(questId);
    }

private:
    /// What the cells were filled from last: from the same again, each cell shows or follows its quest still.
    struct FilledFrom {
        bool operator==(const FilledFrom&) const = default;

        std::uint32_t questChanges = 0;
        std::uint32_t firstPetCfgId = 0;
    };

    void FillCells();
    /// Refreshes the cells switched on and has the rest follow their quests. Whether the order was made
    /// again.
    bool FillEachCell();
    /// Whether any cell was deleted.
    bool DeleteStaleCells();
    /// Of the cells in the grid's order, those from the top to where `clip` reaches, and one view below it.
    int CellsInReach(const Rect& clip) const;
    /// Switches on the first `count` cells in the grid's order and off the rest. In an order kept, only the
    /// cells between the count before and this one change.
    void SwitchCells(int count, bool reordered);
    /// While the page shows, switches on the cells that the view comes near.
    Task FollowView();

    UIGridTemplate<std::uint32_t, MainQuestInfoWidget> questWigetDict;
    /// The cells as the grid orders them, by name.
    List<Ref<MainQuestInfoWidget>> orderedCells;
    int cellsOn = 0;
    PictureWidget::Kept cellPictures;
    std::optional<FilledFrom> filledFrom;
    TaskHandle following;
    Tracked lifetime;
};

}  // namespace wm
