#pragma once

#include "social/ranks/rank_module.h"

namespace MSG {
struct MsgConsortiaRankItem;
}

namespace wm {

/// The guilds' list: the first page is the one asked for, but any page that comes replaces it.
class ConsortiaRankModule : public RankModule<MSG::MsgConsortiaRankItem> {
public:
    static constexpr std::uint32_t kPage = 1;

    ConsortiaRankModule();

    ~ConsortiaRankModule() override;

    void Init() override;

    /// The row that stands at the own guild's place. A later page starts past place 1, so the place
    /// is matched against the rows' own places rather than counted down the list.
    Ref<MSG::MsgConsortiaRankItem> GetPlayerRankInfo() const override;

protected:
    void GetRankListReqImpl() override;
    bool GetRankListRes(const Frame& frame) override;
};

}  // namespace wm
