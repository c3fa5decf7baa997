/*
 * Declares a window that shows the rank list of one type, kept from Show until closing, in one of
 * two panels that it owns.
 */
#pragma once

#include <memory>

#include "social/ranks/rank_type.h"
#include "ui/framework/base_ui.h"

namespace wm {

class RankConsortiaContainer;
class RankContainer;

/// One rank list whole, from the rank window.
class RankGeneralUI : public TBaseUI<RankGeneralUI> {
public:
    // Constructor and destructor are defined in the source file, where the two panel types held by
    // unique_ptr are complete.
    RankGeneralUI();
    ~RankGeneralUI() override;

    void Show(eRankType rankType);
    eRankType GetRankType() const { return type; }
    // Both panel getters dereference pointers that OnInitUICtrl fills, so call them only after
    // that.
    RankContainer& GetRankContainer() { return *rankContainer; }
    RankConsortiaContainer& GetConsortiaRankContainer() { return *consortiaRankContainer; }

protected:
    void Init() override;
    void Release() override;
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnRankListAction(eRankType rankType);
    void refresh(eRankType rankType);

    eRankType type = eRankType::eRT_FightPower;
    std::unique_ptr<RankContainer> rankContainer;
    std::unique_ptr<RankConsortiaContainer> consortiaRankContainer;
};

}  // namespace wm
