/*
 * Numbers login platforms, statistics events and storage sizes. A login type is cast straight from
 * the host's integer, so its values must not be renumbered.
 */
#pragma once

namespace wm {

enum class QNSDKEnumLoginPlatformType : int { NONE = 0, GOOGLE = 1, Halvor = 5000 };

enum class QNSDKEnumADGameEventType : int {
    NONE,
    GE_LOGINGAMESERVERSUC,
    GE_UPLEVEL,
    GE_CREATEROLE,
    GE_LOGOUT,
    GE_PURCHASED,
};

enum class QNEnumStorageSizeType : int {
    NONE,
    STORAGE_SIZE_INTERNAL_TOTAL,
    STORAGE_SIZE_INTERNAL_AVAILABLE,
    STORAGE_SIZE_EXTERNAL_TOTAL,
    STORAGE_SIZE_EXTERNAL_AVAILABLE,
};

}  // namespace wm
