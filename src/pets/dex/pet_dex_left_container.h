/*
 * Declares the left half of the dex window, built around the one species held in petCfg.
 * PetDexLeftContainer takes a species through Refresh and keeps beside it the meet and catch
 * flags, the base species, the lists of variants and the map ids. It holds a
 * PetDexPetFormContainer for the form list, which in turn holds a grid of option buttons keyed by
 * int.
 */
#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class ModelPreviewWidget;
class Sprite;
struct PetAreaConfig;
struct PetConfig;

/// One form in the dex's form list.
class PetDexPetFormOptionButton : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<PetConfig>& species);

private:
    Ref<PetConfig> petCfg;
};

/// The drop-down of the forms that share the shown species' dex number.
class PetDexPetFormContainer : public UIView {
public:
    explicit PetDexPetFormContainer(Handle<Node> node);

    void Refresh(const Ref<PetConfig>& shown, const List<Ref<PetConfig>>& forms);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    void ShowOptions(bool shown);
    void Toggle();

    Ref<UIGridTemplate<int, PetDexPetFormOptionButton>> optionGrid;
};

/// The dex window's left half: one species, as much of it as the player has seen, and its variants.
class PetDexLeftContainer : public UIView {
public:
    explicit PetDexLeftContainer(Handle<Node> node);

    void Refresh(const Ref<PetConfig>& species, bool noUpAndDownBtn);
    void OnPreOpen();
    void OnPreClose();
    // Only the node is switched here: the held species and the other fields outlast being hidden.
    void SetVisable(bool visible) { parentGO->SetActive(visible); }

    // The reference is to the member itself, so a caller that must keep the species past a change
    // of it copies the Ref.
    const Ref<PetConfig>& GetPetConfig() const { return petCfg; }

private:
    void ShowKnown();
    void ShowUnknown();
    void ShowTypes();
    void FindPlaces();
    void RefreshButtons();
    void RefreshModel();
    void ShowVariant(const char* button, const Ref<List<Ref<PetConfig>>>& forms, int index, const char* hint);
    // Being const, a step cannot put another species into petCfg itself.
    void ShowStep(int delta) const;
    void ShowSpeciesInfo() const;
    void ShowOnMap() const;
    void SetSelected(const char* button, bool selected) const;

    Ref<PetConfig> petCfg;
    bool isMeet = true;
    bool isCatch = true;
    int petDexIndex = 0;
    bool isShowFlash = false;
    Ref<PetConfig> basePetCfg;
    Ref<List<Ref<PetConfig>>> megaPetCfgList;
    Ref<List<Ref<PetConfig>>> sirethPetCfgList;
    List<std::uint32_t> worldMapIdList;
    Ref<PetAreaConfig> petAreaConfig;
    Ref<ModelPreviewWidget> previewWidget;
    Ref<PetDexPetFormContainer> formContainer;
};

}  // namespace wm
