#pragma once

#include "social/ranks/rank_module.h"

namespace MSG {
struct MsgPvpLeagueRankItem;
}

namespace wm {

/// The league's list for the rank window: only its first page is asked for, and that page is the list.
class PvpLeagueRankModule : public RankModule<MSG::MsgPvpLeagueRankItem> {
public:
    static constexpr std::uint32_t kPage = 1;

    PvpLeagueRankModule();
    ~PvpLeagueRankModule() override;

    void Init() override;

protected:
    void GetRankListReqImpl() override;
    bool GetRankListRes(const Frame& frame) override;
};

}  // namespace wm
