#pragma once

#include "engine/base/callback.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// The chooser's first button gives 1, which names no order.
enum class eIntimacyInheritSortType : int { eIIST_Level = 2, eIIST_Star = 3 };

/// Three sort buttons of the inheritance feature; a new order goes to the callback, and any choice closes it.
class IntimaryInheritSortContainer : public UIView {
public:
    static constexpr int kSortButtons = 3;

    IntimaryInheritSortContainer(Handle<Node> node, Action<eIntimacyInheritSortType> onSortAction);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    eIntimacyInheritSortType GetSortType() const { return sortType; }

private:
    void OnSortButton(int number);

    eIntimacyInheritSortType sortType = eIntimacyInheritSortType::eIIST_Level;
    Action<eIntimacyInheritSortType> onSortAction;
};

}  // namespace wm
