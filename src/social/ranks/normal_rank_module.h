#pragma once

#include "social/ranks/rank_module.h"

namespace MSG {
struct MsgRankItem;
}

namespace wm {

/// The fight-power or the pet-dex list; both take every 178001 and keep those of their own type.
class NormalRankModule : public RankModule<MSG::MsgRankItem> {
public:
    explicit NormalRankModule(eRankType rankType);

    ~NormalRankModule() override;

    void Init() override;

protected:
    void GetRankListReqImpl() override;
    bool GetRankListRes(const Frame& frame) override;
};

}  // namespace wm
