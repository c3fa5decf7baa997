#pragma once

#include "config/store_unlock_type.h"
#include "items/currency/currency_type.h"
#include "world/npc/store/npc_store_table.h"
#include "world/player_role_type.h"

namespace wm {

/// An item that an NPC sells.
struct NpcStoreConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t NpcId = 0;
    std::uint32_t ItemId = 0;
    eCurrencyType CurrencyType = eCurrencyType::eCT_Gold;

    /// Of one piece.
    std::uint32_t Price = 0;
    eStoreUnlockType UnlockType{};
    std::uint32_t Param1 = 0;
};

class NpcStoreConfigMgr : public Singleton<NpcStoreConfigMgr>, public NpcStoreTable<NpcStoreConfig> {
public:
    Ref<NpcStoreConfig> GetNpcStoreCfg(std::uint32_t storeCfgId) const { return GetConfig(storeCfgId); }
};

/// A hair style that an NPC offers to one sex.
struct NpcHairStoreConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t NpcId = 0;
    ePlayerRoleType SexType{};

    /// The hair part, as an outfit record holds it.
    std::uint32_t Param = 0;
    eCurrencyType CostCurrencyType{};
    std::uint32_t CostNumber = 0;
    std::string Name;
    std::string Desc;
};

class NpcHairStoreConfigMgr : public Singleton<NpcHairStoreConfigMgr>,
                              public NpcStoreTable<NpcHairStoreConfig> {
public:
    Ref<NpcHairStoreConfig> GetNpcHairStoreCfg(std::uint32_t storeCfgId) const {
        return GetConfig(storeCfgId);
    }
};

/// A piece of clothing that an NPC sells.
struct NpcStylishStoreConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t NpcId = 0;
    std::uint32_t StylishId = 0;
    eCurrencyType CurrencyType = eCurrencyType::eCT_Diamond;
    std::uint32_t Price = 0;
    eStoreUnlockType UnlockType{};
    std::uint32_t Param1 = 0;

    /// Shown on the piece while it is locked.
    std::string UnlockTips;
};

class NpcStylishStoreConfigMgr : public Singleton<NpcStylishStoreConfigMgr>,
                                 public NpcStoreTable<NpcStylishStoreConfig> {
public:
    Ref<NpcStylishStoreConfig> GetNpcStoreCfg(std::uint32_t storeCfgId) const {
        return GetConfig(storeCfgId);
    }
};

}  // namespace wm
