#pragma once

#include "pets/info/pet_info_module.h"

namespace wm {

class Button;
class EvolvedBaseContainer;
class EvolvedChangeInfoContainer;
class EvolvedMaterialContainer;
class EvolvedWidget;
class Label;
struct PetEvolutionConfig;
template <class TKey, class TValue>
class UITableTemplate;

/// The evolution page of the pet window: the chain of the pet's species, the chosen step's model, conditions
/// and stat changes, and the request to evolve.
class PetEvolvedInfoModule : public IPetInfoModule {
public:
    explicit PetEvolvedInfoModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Clear() override;
    void OnPreOpen() override;
    void OnPreClose() override;

    void SelectEvolutionInfo(const Ref<PetEvolutionConfig>& row);
    /// The chain and the model, or the stat changes.
    void ShowEvolutionInfo(bool isChain);

private:
    void RefreshShown() override { refreshInfo(); }
    void refreshInfo();
    void evolvedWidgetHandle(std::uint32_t speciesId);
    void OnEvolve();

    Ref<UITableTemplate<std::uint32_t, EvolvedWidget>> evolvedWidgetDict;
    Ref<EvolvedBaseContainer> evolvedBaseContainer;
    Ref<EvolvedChangeInfoContainer> changeInfoContainer;
    Ref<EvolvedMaterialContainer> materialContainer;
    Handle<Node> chainNode;
    Handle<Button> showChangeInfoButton;
    Handle<Label> switchLabel;
    Handle<Label> needLv;
    Handle<Node> noEvolvedContainer;
    Ref<PetEvolutionConfig> petEvoCfg;
};

}  // namespace wm
