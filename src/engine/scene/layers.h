#pragma once

#include <cstdint>
#include <string_view>

/// The table of layers, by which cameras and ray casts choose nodes.
namespace wm::Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;
inline constexpr std::uint32_t kEverything = 0xFFFFFFFF;

/// The number of the layer, or -1.
int FromName(std::string_view name);

/// The mask of names separated by spaces; "*" is every layer and "-UI" takes one away. Throws on an unknown
/// name.
std::uint32_t ParseMask(std::string_view names);

constexpr std::uint32_t MaskOf(int layer) {
    return layer >= 0 && layer < kCount ? 1U << layer : 0;
}

}  // namespace wm::Layers
