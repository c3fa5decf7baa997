#pragma once

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgActivityThingRewardItem;
}  // namespace MSG

namespace wm {

/// The egg machine's prize show, which plays nothing: it ends as soon as it starts, and the reveal follows.
class LotteryEggEfxShowAction {
public:
    using Prizes = List<Ref<MSG::MsgActivityThingRewardItem>>;

    /// Runs `onFinish` at once; the prizes are not kept.
    void Show(const Prizes& prizes, const Action<>& onFinish) const;

    /// Closes the common reward window when it is open.
    void Finish() const;

    /// It keeps no prize, so it is finished from the start.
    bool IsFinished() const { return true; }
};

}  // namespace wm
