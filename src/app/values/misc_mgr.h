#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "pets/pet_mgr.h"

namespace MSG {
struct MsgMiscFightPowerChangeSync;
struct MsgMiscInfoSync;
}  // namespace MSG

namespace wm {

/// The player's first pet and fight power. Both outlast a disconnect.
class MiscMgr : public Singleton<MiscMgr>, public IGameModule, public ICheckPetCanDelete {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetFirstPetCfgId() const { return firstPetCfgId; }
    std::uint64_t GetFirstVedava() const { return firstVedava; }
    std::uint32_t GetFightPower() const { return fightPower; }

    /// The first pet stays for good.
    bool IsCanPetDelete(std::uint64_t petId) override { return petId != firstVedava; }
    ePetCanDeleteType GetPetCanDeleteType() override { return ePetCanDeleteType::ePCDT_Vipii; }

    /// Whether the species is in the first pet's family of three.
    bool IsMyGoSanKe(std::uint32_t petCfgId) const;

    Event<> OnMiscInfoUpdateAction;

    /// From and to. It announces only: `GetFightPower` follows with the next info sync.
    Event<std::uint32_t, std::uint32_t> OnChangeFightPowerAction;

private:
    void OnMiscInfoSync(Ref<MSG::MsgMiscInfoSync> sync);
    void OnFightPowerChangeSync(Ref<MSG::MsgMiscFightPowerChangeSync> sync);

    std::uint32_t firstPetCfgId = 0;
    std::uint64_t firstVedava = 0;
    std::uint32_t fightPower = 0;
};

}  // namespace wm
