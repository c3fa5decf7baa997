/*
 * Fills one starter window from a species id by handing the same table row to a left and a right
 * container. Both containers are created in OnInitUICtrl, which must run before the window is
 * shown, opened or closed, because those steps call straight into them. The static colour helper
 * stands apart: it touches only the node it is given and needs no window.
 */
#include "pets/acquisition/select_pet_new_ui.h"

#include <string_view>

#include "pets/acquisition/select_pet_new_containers.h"
#include "pets/tables/pet_config.h"

namespace wm {
namespace {

struct Theme {
    int species;
    std::string_view prefix;
};

constexpr Theme kThemes[] = {{1, "Green"}, {4, "Red"}, {7, "Blue"}};

// The result points into kThemes, so two lookups of one theme give the same address and
// SetColorByPetTheme can compare pointers.
const Theme* ThemeOf(int species) {
    for (const Theme& theme : kThemes) {
        if (theme.species == species) {
            return &theme;
        }
    }
    return nullptr;
}

const Theme* ThemeNamed(const std::string& name) {
    for (const Theme& theme : kThemes) {
        if (name.starts_with(theme.prefix)) {
            return &theme;
        }
    }
    return nullptr;
}

}  // namespace

WM_WINDOW(SelectPetNewUI);

void SelectPetNewUI::ShowByPetCfgId(int petCfgId) {
    SetVisible(true);
    // Clearing before the lookup keeps the previous species from staying on screen when the id has
    // no row.
    Clear();
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(petCfgId);
    if (!species) {
        return;
    }
    leftContainer->Refresh(species);
    rightContainer->Refresh(species);
}

void SelectPetNewUI::SetColorByPetTheme(const Handle<Node>& node, int petCfgId) {
    const Theme* wanted = ThemeOf(petCfgId);
    if (!node || !wanted) {
        return;
    }
    for (const Handle<Node>& child : node->Children()) {
        if (const Theme* theme = ThemeNamed(child->Name())) {
            // For id 4, a child named "RedBg" is shown and "GreenBg" hidden; a child with no theme
            // prefix keeps its state.
            child->SetActive(theme == wanted);
        }
    }
}

void SelectPetNewUI::OnInitUICtrl() {
    leftContainer = MakeRef<SelectPetNewLeftContainer>(BindNode("LeftContainer"));
    rightContainer = MakeRef<SelectPetNewRightContainer>(BindNode("RightContainer"));
    CloseOnClick("BgContainer/NextButton");
}

void SelectPetNewUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    leftContainer->OnPreOpen();
    rightContainer->OnPreOpen();
}

void SelectPetNewUI::OnPreClose() {
    BaseUI::OnPreClose();
    Clear();
    leftContainer->OnPreClose();
    rightContainer->OnPreClose();
}

void SelectPetNewUI::Clear() {
    leftContainer->Clear();
    rightContainer->Clear();
}

}  // namespace wm
