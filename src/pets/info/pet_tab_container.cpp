/*
 * Runs the pet window's tab bar, where each button reports its click to one switch that the
 * container owns. The switch first checks whether the page may be opened here, then moves the
 * highlight, and last calls the window's callback to show the page. Other code can call the same
 * switch, so a click and a jump from elsewhere follow the same rules.
 */
#include "pets/info/pet_tab_container.h"

#include "engine/base/format.h"
#include "ui/boxes/hints_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using enum ePetUITabType;

// The button order of the bar.
constexpr ePetUITabType kTabTypes[] = {ePUITT_BaseInfo, ePUITT_Degree,   ePUITT_Star,
                                       ePUITT_Train,    ePUITT_Intimacy, ePUITT_Rune};

}  // namespace

PetTabWidget::PetTabWidget(Handle<Node> node, ePetUITabType tabType, Action<ePetUITabType> onTabAction)
    : UIView(std::move(node)),
      tabType(tabType),
      nameLabel(BindNode("NameLabel")),
      nameNoSelectedLabel(BindNode("NameNoSelectedLabel")),
      selectedSprite(BindNode("SelectedSprite")),
      noSelectedSprite(BindNode("NoSelectedSprite")),
      redSprite(BindNode("RedSprite")),
      onTabAction(std::move(onTabAction)) {
    OnClick("", [this] {
        // The member is named through "this" because the constructor's parameter has the same name
        // and is already moved from.
        if (this->onTabAction) {
            // The local copy keeps the callable alive even if the handler destroys this button
            // during the call.
            const Action<ePetUITabType> action = this->onTabAction;
            action(this->tabType);
        }
    });
}

void PetTabWidget::SetSelected(bool selected) {
    for (const Handle<Node>& shown : {nameLabel, selectedSprite}) {
        if (shown) {
            shown->SetActive(selected);
        }
    }
    for (const Handle<Node>& hidden : {nameNoSelectedLabel, noSelectedSprite}) {
        if (hidden) {
            hidden->SetActive(!selected);
        }
    }
}

void PetTabWidget::SetRedSprite(bool shown) {
    if (redSprite) {
        redSprite->SetActive(shown);
    }
}

bool PetTabWidget::IsHaveRedSprite() const {
    return redSprite && redSprite->ActiveSelf();
}

PetTabContainer::PetTabContainer(Handle<Node> node, Action<ePetUITabType> onShowModule)
    : UIView(std::move(node)), onShowModule(std::move(onShowModule)) {
    int number = 1;
    // Buttons are matched by position: "TabButton1" gets the first type and "TabButton6" the last,
    // so the array must follow the layout's order.
    for (const ePetUITabType tab : kTabTypes) {
        petTabDict.Set(tab,
                       MakeRef<PetTabWidget>(BindNode(Format("TabButton{0}", number++)), tab,
                                             Action<ePetUITabType>{this, &PetTabContainer::ShowTabInfo}));
    }
}

void PetTabContainer::ShowTabInfo(ePetUITabType tab) {
    if ((tab == ePUITT_Rune || tab == ePUITT_Reinforce) &&
        WalkMgr::Instance().IsInSceneType(eRegionLogicType::eRLT_Gym)) {
        // Leaving before the loop below keeps the highlight on the page that is still open.
        return HintsUI::Instance().ShowByMsgId(tab == ePUITT_Rune ? "PetUI_InGym_NoUseRune"
                                                                  : "PetUI_InGym_NoMergePet");
    }
    for (const Ref<PetTabWidget>& widget : petTabDict.Values()) {
        widget->SetSelected(false);
    }
    // The merge page has no button in this bar. Its switch leaves every button unselected but
    // still shows the page.
    if (const Ref<PetTabWidget> widget = petTabDict.Get(tab)) {
        widget->SetSelected(true);
    }
    const Action<ePetUITabType> show = onShowModule;
    show(tab);
}

}  // namespace wm
