#pragma once

#include "engine/base/callback.h"
#include "ui/framework/ui_view.h"

namespace wm {

enum class eArenaSortType : int { eAST_Level = 2, eAST_Star = 3 };

/// A pop-up of three sort buttons; the chosen order goes to its handler.
class ArenaPetSortContainer : public UIView {
public:
    static constexpr int kSortButtons = 3;

    ArenaPetSortContainer(Handle<Node> node, Action<eArenaSortType> sortHandler);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    eArenaSortType GetSortType() const { return sortType; }

private:
    void OnSortButton(int number);

    eArenaSortType sortType = eArenaSortType::eAST_Level;
    Action<eArenaSortType> sortHandler;
};

}  // namespace wm
