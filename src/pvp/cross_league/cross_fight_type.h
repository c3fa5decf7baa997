#pragma once

#include <string>

namespace wm {

/// The rank side's numbering of the cross-server modes, and the tab keys of the common PvP rank window. Honor
/// PvP is 3 here but 2 in the battle side's `eCrossFightType`.
namespace cCrossFightType {

constexpr int eCFT_None = 0;
constexpr int eCFT_NormalPvp = 1;
constexpr int eCFT_Arena = 2;
constexpr int eCFT_HonorPvp = 3;
constexpr int eCFT_LendaryCome = 4;
constexpr int eCFT_ConsortiaGym = 5;
constexpr int eCFT_Cnt = 5;

/// The rank window's title of a mode; empty outside 1 to 5.
std::string TitleName(int type);

}  // namespace cCrossFightType

}  // namespace wm
