#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "ui/framework/base_ui.h"

namespace wm {

class MainUIBackWidget;
class PetDexLeftContainer;
class PetDexRightContainer;
struct PetConfig;

/// The dex: one species on the left, and the list of a generation's species on the right. It sends nothing;
/// closing it ends a battle that is still held, as after a catch.
class PetDexInfoUI : public TBaseUI<PetDexInfoUI> {
public:
    void ShowUI(Ref<PetConfig> species, bool noUpAndDownBtn);

    /// For the search, which rebuilds the list around the species found.
    void ShowUIByForceRefresh(Ref<PetConfig> species, bool noUpAndDownBtn);

    bool IsSameDexWithCurrentDex(std::uint32_t petId) const;
    const Ref<PetConfig>& GetShownPetConfig() const;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    Ref<MainUIBackWidget> backWidget;
    Ref<PetDexLeftContainer> petDexLeftContainer;
    Ref<PetDexRightContainer> petDexRightContainer;
};

}  // namespace wm
