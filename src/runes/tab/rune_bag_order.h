#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "runes/rune_enums.h"

namespace MSG {
struct MsgRuneDataInfo;
}

namespace wm {

struct BagRune {
    std::uint32_t bagIndex;
    Ref<MSG::MsgRuneDataInfo> rune;
    int sortKey;
};

/// The bag's runes of one type in the order that the rune tab lists them: highest sort key first.
List<BagRune> RunesOfType(eRuneTypeDef type);

}  // namespace wm
