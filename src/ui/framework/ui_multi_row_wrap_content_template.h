#pragma once

#include "core/co_delegator.h"
#include "ui/framework/keyed_cells.h"
#include "ui/framework/list_host.h"
#include "ui/framework/multi_row_wrap_content.h"

namespace wm {

/// Shows a list of any length with a fixed set of cells, added under the keys 0, 1, 2 and so on. As the list
/// scrolls, `onItem(node, key, entry)` has the cell of that key filled with that entry, or blanked when the
/// entry lies past the end of the data.
template <class TKey, class TValue>
class UIMultiRowWrapContentTemplate : public ListHost, public KeyedCells<TKey, TValue> {
public:
    UIMultiRowWrapContentTemplate(Handle<MultiRowWrapContent> content, Handle<Node> itemTemplate,
                                  Action<Handle<Node>, int, int> onItem)
        : ListHost(content->GetNode(), std::move(itemTemplate)), wrapContent(content) {
        wrapContent->onInitializeItem = std::move(onItem);
    }

    /// Empty, with nothing changed, when the cell is empty or the key is taken.
    Ref<TValue> Add(const TKey& key, Ref<TValue> cell) {
        if (!this->CanAdd(key, cell)) {
            return nullptr;
        }
        this->Attach(key, cell, NewEntryNode());
        RePositionNow();
        return cell;
    }

    /// Hides the cell, which keeps its key.
    bool Remove(const TKey& key, bool reposition = true) {
        const Ref<TValue> cell = this->GetValue(key);
        if (!cell) {
            return false;
        }
        cell->SetName(kSpareName);
        cell->SetVisible(false);
        if (reposition) {
            RePositionNow();
        }
        return true;
    }

    void RemoveAll() { DeleteNoInList({}); }

    bool DeleteNoInList(const List<TKey>& keys) {
        const List<TKey> stale = this->KeysNotIn(keys);
        for (const TKey& key : stale) {
            Remove(key, false);
        }
        return !stale.empty();
    }

    Ref<TValue> GetByIndex(int index) const { return this->GetValues()[index]; }
    const SlotMap<TKey, Ref<TValue>>& GetAllItem() const { return this->keyValueDict; }
    Handle<MultiRowWrapContent> GetMRWContent() const { return wrapContent; }

    /// Shows `count` entries, from the top of the list.
    void ShowFromStart(int count) {
        wrapContent->SetEntryCount(count);
        ScrollToStart();
        RePositionNow();
        wrapContent->Refresh();
    }

    /// Fills the cells in view. The wrap content finds its scroll view only once it is laid out, so the first
    /// fill waits a frame, and is tried again at the next call while there is no view; `owner` holds the
    /// list.
    void BindRows(const Tracked* owner) {
        if (!waitsForFirstFill) {
            wrapContent->Refresh();
            return;
        }
        RePositionNow();
        waitsForFirstFill = false;
        CoDelegator::DelayFrameAction({owner, [this] {
                                           if (wrapContent->CacheScrollView()) {
                                               wrapContent->Refresh();
                                           } else {
                                               waitsForFirstFill = true;
                                           }
                                       }});
    }

    /// Puts cell i back at entry i, at once.
    void RePositionNow() { wrapContent->ResetChildPositions(); }

    /// `RePositionNow` and then `BindRows`, filling each cell in view once: the cells put back are filled
    /// already, so the wrap only moves, fills and culls what lies out of place.
    void RePositionAndBind(const Tracked* owner) {
        if (waitsForFirstFill) {
            return BindRows(owner);
        }
        RePositionNow();
        wrapContent->Wrap();
    }
    void ScrollToPos(Vec3 position, Vec2 clipOffset) { ScrollNextFrame(position, clipOffset); }
    void SetVisible(bool visible) { SetScrollViewVisible(visible); }

private:
    Handle<MultiRowWrapContent> wrapContent;
    bool waitsForFirstFill = true;
};

}  // namespace wm
