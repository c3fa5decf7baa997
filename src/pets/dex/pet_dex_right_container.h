#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/framework/ui_view.h"

namespace wm {

class InputField;
class Label;
struct PetConfig;

/// One dex number of the dex list, with whether it was met and caught.
class PetDexGridItem : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;
    void Refresh(const Ref<PetConfig>& species, const std::string& name);
    void SetSelect(bool selected) { ShowIfPresent("SelectSprite", selected); }
    int GetPetCfgID() const;

private:
    Ref<PetConfig> petCfg;
};

/// The two drop-downs that choose a generation of the dex; 0 stands for all of them.
class PetDexGenerationFliterUI : public UIView {
public:
    static constexpr int kOptions = 8;

    explicit PetDexGenerationFliterUI(Handle<Node> node);

    void Refresh(const Ref<PetConfig>& species);
    void setSelectedGeneration(std::uint32_t generation);
    void Reset();
    void SetVisible(bool visible);
    std::uint32_t Generation = 0;
    Action<> OnGenerationChanged;

private:
    void Toggle(int title);
    void SelectTitle(int title);

    std::string defaultGenerationName;
    std::string defaultAreaName;
};

/// The dex window's right half: one entry for each dex number of a generation, the count of those met, and a
/// search by name.
class PetDexRightContainer : public UIView {
public:
    explicit PetDexRightContainer(Handle<Node> node);

    void Refresh(const Ref<PetConfig>& species);
    /// Starts unpacking the icons of the entries that a refresh with `species` lists, ahead of the rest of
    /// the window's pictures: the list is filled last, and its page would otherwise wait behind them all.
    static void PrepareIcons(const Ref<PetConfig>& species);
    void ResetSelect(const Ref<PetConfig>& species, bool isScroll);
    bool IsSameDexWithCurrentSelect(std::uint32_t petId) const;

    /// The name of a form without its bracketed ending.
    static std::string RemoveLastBracket(const std::string& name);

private:
    void refreshGrid();
    void springBeginWhenPetContains(const Ref<PetConfig>& species);
    void Search();

    Ref<PetConfig> petCfg;
    Ref<UIGridTemplate<std::uint32_t, PetDexGridItem>> petDexGrid;
    OrderedMap<std::uint32_t, int> petDexIndexDict;
    Ref<PetDexGridItem> curGridItem;
    Ref<PetDexGenerationFliterUI> petDexGenerationFliterUI;
    Handle<Label> numLabel;
    Handle<InputField> nameInput;
};

}  // namespace wm
