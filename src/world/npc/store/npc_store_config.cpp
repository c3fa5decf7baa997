/*
 * Reads one line of each NPC store table into its row, column by column. The currency is read
 * apart from the other columns because it has a default: gold for items, none for hair styles and
 * diamond for clothing.
 */
#include "world/npc/store/npc_store_config.h"

namespace wm {

WM_CONFIG_TABLE(NpcStoreConfigMgr);
WM_CONFIG_TABLE(NpcHairStoreConfigMgr);
WM_CONFIG_TABLE(NpcStylishStoreConfigMgr);

void NpcStoreConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, NpcId, ItemId);
    CurrencyType = GetValueOr("CurrencyType", eCurrencyType::eCT_Gold);
    WM_READ_COLUMNS(Price, UnlockType, Param1);
}

void NpcHairStoreConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, NpcId, SexType, Param);
    CostCurrencyType = GetValueOr("CostCurrencyType", eCurrencyType::eCT_None);
    WM_READ_COLUMNS(CostNumber);
    WM_READ_LANG_COLUMNS(Name, Desc);
}

void NpcStylishStoreConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, NpcId, StylishId);
    CurrencyType = GetValueOr("CurrencyType", eCurrencyType::eCT_Diamond);
    WM_READ_COLUMNS(Price, UnlockType, Param1);
    WM_READ_LANG_COLUMNS(UnlockTips);
}

}  // namespace wm
