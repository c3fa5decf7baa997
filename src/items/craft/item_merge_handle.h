#pragma once

#include <cstdint>

namespace wm {

/// A merge that the script library runs on its own. Only scripts implement it and call it.
class IItemMergeHandle {
public:
    virtual ~IItemMergeHandle() = default;
    virtual void Show(std::uint32_t itemId) = 0;
    virtual void onMergeBtnClicked() = 0;
    virtual void onAllMergeBtnClicked() = 0;
};

}  // namespace wm
