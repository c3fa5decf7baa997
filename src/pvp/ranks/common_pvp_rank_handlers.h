/*
 * Declares the handlers that fill the shared rank window, split by the manager that holds the
 * list; honor PvP reuses the cross-server one with another type.
 */
#pragma once

#include "engine/base/tracked.h"
#include "pvp/ranks/common_pvp_rank_ui.h"

namespace wm {

/// The cross-server league's list, or honor PvP's: both come from the cross-server league's manager.
class CrossServPvpRankUIHandler : public ICommonPvpRankUIHandler, public Tracked {
public:
    CrossServPvpRankUIHandler(CommonPvpRankUI* window, int crossFightType)
        : ICommonPvpRankUIHandler(window), crossFightType(crossFightType) {}

    void OnPreOpen() override;
    void OnPreClose() override;
    void GetRankReq() override;
    void Refresh() override;

private:
    // Gets updates of other types too and passes on those of crossFightType alone.
    void OnRankInfoUpdate(int type, int subType);

    // Picks the list to ask for and to show, and filters the updates.
    int crossFightType;
};

class HonorPvpRankUIHandler : public CrossServPvpRankUIHandler {
public:
    explicit HonorPvpRankUIHandler(CommonPvpRankUI* window);
};

class ArenaRankUIHandler : public ICommonPvpRankUIHandler, public Tracked {
public:
    using ICommonPvpRankUIHandler::ICommonPvpRankUIHandler;

    void OnPreOpen() override;
    void OnPreClose() override;
    void GetRankReq() override;
    void Refresh() override;
};

}  // namespace wm
