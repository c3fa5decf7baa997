#pragma once

#include <memory>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/ref.h"

namespace wm {

class Animator;
struct PetConfig;

/// The animation side of a pet that follows its player.
class IFollowView {
public:
    virtual ~IFollowView() = default;

    virtual void DoRun() = 0;
    virtual void DoIdle() = 0;
    virtual void DoWalk() = 0;
};

/// Every follow controller makes its own view, so this gives none.
class FollowViewFactory {
public:
    static std::unique_ptr<IFollowView> Generator(const Ref<PetConfig>& species);
};

/// Sets one of the follow triggers; nothing without an animator.
void SetFollowTrigger(const Handle<Animator>& animator, std::string_view name);

}  // namespace wm
