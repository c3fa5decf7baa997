/*
 * A plain holder of compile-time 32-bit integers: they can be used without an object, and an
 * object of the class stores none of them.
 */
#pragma once

#include <cstdint>

namespace wm {

/// Build constants. Nothing reads them.
class DefineConstants {
public:
    DefineConstants() = default;

    static constexpr std::int32_t RANDOM_A = 17;
    static constexpr std::int32_t RANDOM_B = 29;
    static constexpr std::int32_t RANDOM_C = 43;
    static constexpr std::int32_t ENCRYPT_KEY1 = 0x5A3C96E1;
    static constexpr std::int32_t ENCRYPT_KEY2 = -0x3E71B24D;
};

}  // namespace wm
