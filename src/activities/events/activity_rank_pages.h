#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "activities/window/activity_page.h"
#include "engine/base/ref.h"

namespace wm {

class ActivityRankGridItem;
class ActivityRankNumberGridItem;
class ActivityRankPlayerInfoContainer;
class UITabContainer;
template <class TKey, class TValue>
class UIGridTemplate;

/// A ranked player as the pages draw him.
struct ActivityRankRow {
    std::uint32_t rankIndex = 0;
    std::uint64_t playerId = 0;
    std::uint32_t playerHead = 0;
    std::string playerName;
    std::uint32_t value = 0;
};

/// A rank activity's page: the ranked players with the rewards of their places, and the thresholds that the
/// player claims. The two activities differ only in where their numbers come from.
class ActivityRankPage : public IActivityUIModule {
public:
    ActivityRankPage(Handle<Node> node, eActivityType type);
    ~ActivityRankPage() override;

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

protected:
    /// True when a request went out; otherwise the kept reply is drawn at once.
    virtual bool AskForRanking() = 0;
    virtual bool HasRanking() const = 0;
    virtual List<ActivityRankRow> RankedRows() const = 0;
    virtual std::uint32_t OwnRank() const = 0;
    virtual std::uint32_t OwnValue() const = 0;
    virtual bool IsClaimed(std::uint32_t rewardId) const = 0;
    virtual bool IsArena() const = 0;
    virtual Event<>& RankingEvent() const = 0;
    virtual Event<std::uint32_t>& ClaimEvent() const = 0;

private:
    void onTabButtonClicked(int tab);
    void refreshRankGrid();
    void refreshNumberRwdGrid();
    void OnClaimed(std::uint32_t rewardId);
    void updateRedSprite();

    std::unique_ptr<UITabContainer> tabContainer;
    Ref<UIGridTemplate<std::uint32_t, ActivityRankGridItem>> rankGrid;
    Ref<UIGridTemplate<std::uint32_t, ActivityRankNumberGridItem>> numberRwdGrid;
    std::unique_ptr<ActivityRankPlayerInfoContainer> playerInfoContainer;
    Handle<Node> redSprite;
    Handle<Node> rankContainer;
};

/// The ranking by pets caught while the activity runs.
class ActivityRankCatchPetUIModule : public ActivityRankPage {
public:
    explicit ActivityRankCatchPetUIModule(Handle<Node> node);

protected:
    bool AskForRanking() override;
    bool HasRanking() const override;
    List<ActivityRankRow> RankedRows() const override;
    std::uint32_t OwnRank() const override;
    std::uint32_t OwnValue() const override;
    bool IsClaimed(std::uint32_t rewardId) const override;
    bool IsArena() const override { return false; }
    Event<>& RankingEvent() const override;
    Event<std::uint32_t>& ClaimEvent() const override;

private:
    void OnPetInfo() const;
};

/// The ranking by the best arena points while the activity runs; only the first hundred are listed.
class ActivityRankArenaUIModule : public ActivityRankPage {
public:
    static constexpr int kListed = 100;

    explicit ActivityRankArenaUIModule(Handle<Node> node);

protected:
    bool AskForRanking() override;
    bool HasRanking() const override;
    List<ActivityRankRow> RankedRows() const override;
    std::uint32_t OwnRank() const override;
    std::uint32_t OwnValue() const override;
    bool IsClaimed(std::uint32_t rewardId) const override;
    bool IsArena() const override { return true; }
    Event<>& RankingEvent() const override;
    Event<std::uint32_t>& ClaimEvent() const override;
};

}  // namespace wm
