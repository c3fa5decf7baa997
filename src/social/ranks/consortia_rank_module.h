#pragma once

#include "social/ranks/rank_module.h"

namespace MSG {
struct MsgConsortiaRankItem;
}

namespace wm {

/// The guilds' list: only its first page, which is the one that is asked for.
class ConsortiaRankModule : public RankModule<MSG::MsgConsortiaRankItem> {
public:
    static constexpr std::uint32_t kPage = 1;

    ConsortiaRankModule();

    ~ConsortiaRankModule() override;

    void Init() override;

protected:
    void GetRankListReqImpl() override;
    bool GetRankListRes(const Frame& frame) override;
};

}  // namespace wm
