#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/ui_view.h"

namespace wm {

/// The view of one entry of a list. A derived `Init` calls this one and then binds its controls; the node may
/// have shown another entry before.
class ListCell : public UIView {
public:
    virtual void Init(Handle<Node> node);

    /// Blanks the display.
    virtual void Clear() {}

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }

    /// Lists sort their entries by name, as text, so numbers need leading zeros.
    void SetName(std::string name) { parentGO->SetName(std::move(name)); }

    /// Names the entry so that it sorts to this place, counted from 0.
    void SetOrder(int place);

private:
    template <class TKey, class TValue>
    friend class KeyedCells;

    /// The binder's refresh that last listed the cell's key.
    std::uint32_t listing = 0;
};

using IGridItemValue = ListCell;
using ITableItemValue = ListCell;
using IMRWContentValue = ListCell;

}  // namespace wm
