#pragma once

#include "social/ranks/rank_module.h"

namespace MSG {
struct MsgArenaRankItem;
}

namespace wm {

/// The arena's list for the rank window. The arena asks for it by itself on entering the game, and that reply
/// is taken like one asked for here.
class ArenaPvpRankModule : public RankModule<MSG::MsgArenaRankItem> {
public:
    static constexpr std::uint32_t kPage = 1;

    ArenaPvpRankModule();

    ~ArenaPvpRankModule() override;

    void Init() override;

protected:
    void GetRankListReqImpl() override;
    bool GetRankListRes(const Frame& frame) override;
};

}  // namespace wm
