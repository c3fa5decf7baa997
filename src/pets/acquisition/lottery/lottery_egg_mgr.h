#pragma once

#include <array>
#include <cstdint>

#include "activities/activity_type.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "items/rewards/preview/reward_preview_data.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgLotteryEggConvertEggPointRes;
struct MsgLotteryEggConvertLotteryTokenRes;
struct MsgLotteryEggDrawRes;
}  // namespace MSG

namespace wm {

/// The egg machines' requests and replies: draws for egg points, egg points for diamonds, and lottery tokens
/// for diamonds. The server rolls every prize.
class LotteryEggMgr : public Singleton<LotteryEggMgr>, public IGameModule {
public:
    static constexpr int kRarities = 5;

    /// The machines of the egg window, in their order; the category table's rows follow it from 1.
    static constexpr std::array<eActivityType, 4> eggTypeList{
        eActivityType::eATYT_PetLotteryEgg, eActivityType::eATYT_CarryItemLotteryEgg,
        eActivityType::eATYT_TMLotteryEgg, eActivityType::eATYT_RuneLotteryEgg};

    void Init() override;
    void Release() override;

    void DrawReq(eActivityType type, bool isTenDraw);
    void ConvertEggPointReq(std::uint32_t amount);
    void ConvertLotteryTokenReq();

    /// One tab for each rarity that has a prize, Secret first.
    RewardPreviewTabs GetPreviewDataList(eActivityType type) const;

    /// The same from a list of prizes; one whose rarity is not 1 to 5 is left out.
    static RewardPreviewTabs MakePreviewTabs(eActivityType type,
                                             const List<Ref<MSG::MsgActivityRewardItem>>& prizes);

    /// The row of the category table for a machine of the window; none for the others.
    static int GetCategoryRowId(eActivityType type);

    Event<Ref<MSG::MsgLotteryEggDrawRes>> OnDrawResAction;
    Event<std::uint32_t> OnConvertResAction;
    Event<std::uint32_t> OnTokenConvertSuccess;

private:
    void onDrawRes(Ref<MSG::MsgLotteryEggDrawRes> reply);
    void onConvertEggPointRes(Ref<MSG::MsgLotteryEggConvertEggPointRes> reply);
    void onConvertLotteryToken(Ref<MSG::MsgLotteryEggConvertLotteryTokenRes> reply);
};

}  // namespace wm
