#pragma once

#include <array>

namespace wm {

/// The slots of an outfit.
enum class eStylishType : int {
    eST_Hair = 1,
    eST_Hat,
    eST_Face,
    eST_Body,
    eST_Leg,
    eST_Shoe,
    eST_Bag,
    eST_Watch,
    eST_Accessory,
    eST_Shorts,
    eST_Socks,
    eST_CNT = eST_Socks,
};

inline constexpr auto kStylishTypes = [] {
    std::array<eStylishType, static_cast<int>(eStylishType::eST_CNT)> types{};
    for (std::size_t index = 0; index < types.size(); ++index) {
        types[index] = static_cast<eStylishType>(index + 1);
    }
    return types;
}();

/// The dressable nodes of a role model. Hair has two: the second is what a hat covers.
enum class eAvatarPartType : int {
    eAPT_None,
    eAPT_Hair,
    eAPT_Hair2,
    eAPT_Hat,
    eAPT_Face,
    eAPT_Body,
    eAPT_Leg,
    eAPT_Shoe,
    eAPT_Bag,
    eAPT_Watch,
    eAPT_Accessory,
    eAPT_Shorts,
    eAPT_Socks,
    eAPY_CNT = eAPT_Socks,
};

}  // namespace wm
