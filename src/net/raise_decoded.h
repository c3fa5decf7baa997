#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace wm {

/// A reply handler that raises `event` with each record that decoded, and drops the rest.
template <class Reply>
auto RaiseDecoded(Event<Ref<Reply>>& event) {
    return [&event](Ref<Reply> reply) {
        if (reply) {
            event(reply);
        }
    };
}

}  // namespace wm
