#pragma once

#include <string>
#include <string_view>

#include "config/item_enums.h"
#include "engine/base/format.h"

namespace wm {

/// The atlases that hold the frames, in the two editions.
inline constexpr std::string_view kQualityAtlas = "UI1Atlas";
inline constexpr std::string_view kVestQualityAtlas = "TRVXOld2Atlas";

inline std::string QualityFrameName(eItemRank rank) {
    return Format("djk{0}", static_cast<int>(rank));
}

}  // namespace wm
