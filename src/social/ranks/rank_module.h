#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/tracked.h"
#include "social/ranks/rank_type.h"

namespace wm {

class Frame;

/// One rank list as the server last sent it, the player's own place in it, and the gate that keeps its
/// requests apart.
class IRankModule : public Tracked {
public:
    /// The shortest gap between two requests of one list, or a reply and the next request.
    static constexpr float RANK_MSG_REQ_INVTERVAL_SECONDS = 3540;
    static constexpr float kNeverAsked = -500000;

    explicit IRankModule(eRankType rankType) : rankType(rankType) {}
    ~IRankModule() override = default;

    virtual void Init() {}
    virtual void Release();

    eRankType GetRankType() const { return rankType; }
    std::uint32_t GetPlayerRankIndex() const { return playerRankIndex; }
    std::uint32_t GetPlayerRankValue() const { return playerRankValue; }

    bool GetRankListReq();
    bool IsCanReq() const;

    /// Forgets the list, the own place and the request times, as for a new role.
    virtual void Clear();

protected:
    virtual void GetRankListReqImpl() {}
    /// Decodes a reply into the module; true when it is taken.
    virtual bool GetRankListRes(const Frame&) { return false; }
    virtual void OnRankListSync(const Frame&) {}

    /// An accepted reply: the gap starts again and the list is sorted and announced.
    void Accepted();
    virtual void SortList() {}

    eRankType rankType;
    std::uint32_t playerRankIndex = 0;
    std::uint32_t playerRankValue = 0;
    /// The last request sent or reply accepted.
    float lastReqTime = kNeverAsked;
};

/// A rank module whose rows are records of T, each with its `rankIndex`.
template <class T>
class RankModule : public IRankModule {
public:
    explicit RankModule(eRankType rankType) : IRankModule(rankType) {}

    const List<Ref<T>>& GetRankList() const { return rankList; }

    /// The row at that place of the sorted list, counted from 1; none outside it.
    Ref<T> GetRankInfo(int rankIndex) const {
        if (rankIndex < 1 || rankIndex > rankList.Count()) {
            return nullptr;
        }
        return rankList[rankIndex - 1];
    }

    /// The row at the player's own place; none when unranked or beyond the list.
    virtual Ref<T> GetPlayerRankInfo() const {
        if (playerRankIndex == 0 || playerRankIndex > static_cast<std::uint32_t>(rankList.Count())) {
            return nullptr;
        }
        return rankList[static_cast<int>(playerRankIndex) - 1];
    }

    void Clear() override {
        IRankModule::Clear();
        rankList.clear();
    }

protected:
    void OnRankListSync(const Frame& frame) override {
        if (GetRankListRes(frame)) {
            Accepted();
        }
    }

    /// Negative when the first row comes first.
    virtual int CustomSort(const Ref<T>& lhs, const Ref<T>& rhs) const {
        return lhs->rankIndex < rhs->rankIndex ? -1 : lhs->rankIndex > rhs->rankIndex ? 1 : 0;
    }

    /// Takes a reply's rows, without the empty ones.
    void TakeRows(const List<Ref<T>>& rows) {
        rankList.clear();
        for (const Ref<T>& row : rows) {
            if (row) {
                rankList.push_back(row);
            }
        }
    }

    List<Ref<T>> rankList;

private:
    void SortList() final {
        rankList.Sort([this](const Ref<T>& lhs, const Ref<T>& rhs) { return CustomSort(lhs, rhs) < 0; });
    }
};

}  // namespace wm
