#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class Label;
struct PetConfig;

/// One species of the all-dex pages: grey until it was met.
class PetAllDexGridItem : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<PetConfig>& species, Action<Ref<PetConfig>> onClick);
    void SetSelect(bool selected) { ShowIfPresent("Container/SelectSprite", selected); }

private:
    Ref<PetConfig> petCfg;
    Action<Ref<PetConfig>> onClickButtonAction;
};

/// Every species and form in pages of icons; a tap shows it in the dex.
class PetAllDexInfoUI : public TBaseUI<PetAllDexInfoUI> {
public:
    static constexpr int PAGECOUNT = 45;

    void ShowUI(Ref<PetConfig> species);
    int GetPageIndex() const { return pageIndex; }

protected:
    void OnInitUICtrl() override;

private:
    void refresh();
    List<Ref<PetConfig>> getPetDexListByPageIndex(int page) const;
    void onClickGridItem(Ref<PetConfig> species);
    void Turn(int pages);

    Ref<PetConfig> petCfg;
    int pageIndex = 1;
    int pageTotal = 1;
    Ref<UIGridTemplate<int, PetAllDexGridItem>> petAllDexGrid;
    Handle<Label> pageLabel;
};

}  // namespace wm
