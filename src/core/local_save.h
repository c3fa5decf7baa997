#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/local_save_def.h"

namespace wm {

/// The saved settings. Each value has an integrity record, and one that was edited outside the game reads as
/// the default. Passwords and tokens are kept, with their records, in the credential store.
class LocalSave {
public:
    static void SetInt(std::string_view key, int value);
    static void SetBool(std::string_view key, bool value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    /// Does not look at the record.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Empties the settings and the credentials.
    static void DeleteAll();

    /// Changes whenever a value is set or deleted, so that a reader may keep what it read until then.
    static std::uint64_t Version();
};

class LocalSaveTool {
public:
    /// Forgets the choices that belong to one login.
    static void DeleteRestarGameCache();
};

}  // namespace wm
