#pragma once

#include <cstdint>
#include <string>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

/// What a feature gives the common pet-select window: which pets it lists and forbids, what a tap does to the
/// chosen ids, and its own panel in the right half of the window.
class ICommonPetSelector {
public:
    using PetIds = List<std::uint64_t>;

    virtual ~ICommonPetSelector() = default;

    /// The child of "RightContainer" that holds the selector's panel.
    virtual std::string GetParentGOName() = 0;

    /// Empty when the window has no such panel.
    virtual void InitContainer(Handle<Node> panel) = 0;
    virtual void RefreshContainer(const PetIds& selected, bool isReposition) = 0;
    virtual bool Fliter(const Ref<MSG::MsgPetInfo>& pet) = 0;
    virtual bool IsForbid(const Ref<MSG::MsgPetInfo>& pet) = 0;

    /// The selector changes the ids itself; true asks for a redraw.
    virtual bool OnAdd(PetIds& selected, const Ref<MSG::MsgPetInfo>& pet) = 0;
    virtual bool OnRemove(PetIds& selected, const Ref<MSG::MsgPetInfo>& pet) = 0;
    virtual void Clear() = 0;
    virtual void OnPreOpen() = 0;
    virtual void OnPreClose() = 0;
};

}  // namespace wm
