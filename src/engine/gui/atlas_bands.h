#pragma once

namespace wm {

/// The halved copies that an atlas keeps of its texture; any smaller one would mix pictures across the
/// padding.
inline constexpr int kAtlasMipLevels = 2;

/// A large atlas page comes in bands, and every band but the top one is a multiple of this many rows tall:
/// each then halves on its own into every copy, and is unpacked apart from the others. The packer cuts by it.
inline constexpr int kAtlasBandRows = 1 << kAtlasMipLevels;

}  // namespace wm
