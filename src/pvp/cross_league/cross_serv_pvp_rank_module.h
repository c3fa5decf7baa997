#pragma once

#include "social/ranks/rank_module.h"

namespace MSG {
struct MsgCrossServerRankPlayerInfo;
}

namespace wm {

/// The cross-server league's main list for the rank window. The honour list comes in the same reply kind,
/// and is not taken.
class CrossServPvpRankModule : public RankModule<MSG::MsgCrossServerRankPlayerInfo> {
public:
    CrossServPvpRankModule();
    ~CrossServPvpRankModule() override;

    void Init() override;

protected:
    void GetRankListReqImpl() override;
    bool GetRankListRes(const Frame& frame) override;
};

}  // namespace wm
