/*
 * Binds the item managers' methods and events to names that scripts can use. Each block describes
 * one class: Method ties a script name to a member function or a lambda, and Subscribable does the
 * same for an event that scripts may listen to. The managers keep the state and the rules; nothing
 * here stores or checks anything. The names are plain strings, so after a C++ member is renamed,
 * scripts go on working only while its string stays as it is.
 */
#include "config/reward_config_mgr.h"
#include "engine/script/script_class.h"
#include "items/currency/currency_mgr.h"
#include "items/gold_zone/gold_zone_mgr.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/stamina/fatigue_mgr.h"
#include "items/stamina/fatigue_windows.h"
#include "items/stamina/power_mgr.h"
#include "items/use/item_use_mgr.h"
#include "protocol/pets/item.pb.h"

namespace wm {

WM_SCRIPT_CLASS(ItemMgr) {
    type.Method("GetItemInfo", &ItemMgr::GetItemInfo);
    type.Method("IsContain", &ItemMgr::IsContain);
    type.Method("GetItemNumber", &ItemMgr::GetItemNumber);
    type.Method("GetAllItemInfo", &ItemMgr::GetAllItemInfo);
    type.Method("IsContainItemType", &ItemMgr::IsContainItemType);
    type.Method("GetItemInfoListByType", &ItemMgr::GetItemInfoListByType);
    type.Method("GetItemNumberByItemType", &ItemMgr::GetItemNumberByItemType);
    type.Method("GetFirstItemIdByItemType", &ItemMgr::GetFirstItemIdByItemType);
    // A pointer to member carries no default arguments, so the zeros that C++ callers may leave
    // out for the last three parameters are not part of what is bound here.
    type.Method("UseItem", &ItemMgr::UseItem);
    type.Method("SaleItem", &ItemMgr::SaleItem);
    type.Method("CarryItem", &ItemMgr::CarryItem);
    // Of the class's eight events only these two are bound; the replies to carrying, merging,
    // composing and converting are not.
    type.Subscribable("OnItemSyncAction", &ItemMgr::OnItemSyncAction);
    type.Subscribable("OnUseItemResAction", &ItemMgr::OnUseItemResAction);
}

// The reward block of many table rows, which scripts get as a copy.
WM_SCRIPT_CLASS(RewardConfigMgr) {
    type.Method("GetRewardItemList", &RewardConfigMgr::GetRewardItemList);
}

WM_SCRIPT_CLASS(ItemUseMgr) {
    type.Method("UseItem", &ItemUseMgr::UseItem);
}

WM_SCRIPT_CLASS(CurrencyMgr) {
    type.Method("GetCurrencyNumber", &CurrencyMgr::GetCurrencyNumber);
    type.Subscribable("OnCurrencyChangeAction", &CurrencyMgr::OnCurrencyChangeAction);
}

WM_SCRIPT_CLASS(PowerMgr) {
    type.Method("GetCurPowerValue", &PowerMgr::GetCurPowerValue);
    type.Method("GetMaxPowerValue", &PowerMgr::GetMaxPowerValue);
    type.Subscribable("OnPowerInfoSyncAction", &PowerMgr::OnPowerInfoSyncAction);
}

WM_SCRIPT_CLASS(FatigueMgr) {
    type.Method("GetCurFatigueValue", &FatigueMgr::GetCurFatigueValue);
    type.Method("GetMaxFatigueValue", &FatigueMgr::GetMaxFatigueValue);
    type.Subscribable("OnFatigueInfoAction", &FatigueMgr::OnFatigueInfoAction);
}

WM_SCRIPT_CLASS(BuyFatigueUI) {
    // The lambda fixes the argument at true, so this name can open the window but not close it.
    type.Method("Show", [](BuyFatigueUI& window) { window.SetVisible(true); });
}

WM_SCRIPT_CLASS(GoldZoneMgr) {
    type.Method("EnterReq", &GoldZoneMgr::EnterReq);
    type.Method("Exit", &GoldZoneMgr::Exit);
    type.Method("IsInGoldStoneZone", &GoldZoneMgr::IsInGoldStoneZone);
    type.Method("IsEntered", &GoldZoneMgr::IsEntered);
    type.Method("GetTodayFightCnt", &GoldZoneMgr::GetTodayFightCnt);
    type.Method("GetWinNpcIdList", &GoldZoneMgr::GetWinNpcIdList);
    type.Subscribable("OnGoldZoneInfoAction", &GoldZoneMgr::OnGoldZoneInfoAction);
    type.Subscribable("OnGoldZoneExitAction", &GoldZoneMgr::OnGoldZoneExitAction);
}

}  // namespace wm
