#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace wm {

/// A reply handler that raises `event` with the record. Frames that do not decode never reach it.
template <class Reply>
auto RaiseDecoded(Event<Ref<Reply>>& event) {
    return [&event](Ref<Reply> reply) { event(reply); };
}

}  // namespace wm
