#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/tracked.h"

namespace wm {

/// Integers, floats and texts under text keys. It lives in memory until it is opened; from then on its
/// changes are written together, at the end of a frame and at most once a second. Main thread only.
class SettingsStore : public Tracked {
public:
    /// Keeps the store's JSON text somewhere. Throws on failure.
    using Writer = std::function<void(const std::string& text)>;

    /// The application's settings.
    static SettingsStore& Shared();

    /// Replaces the content with the file's. A malformed file logs one error and counts as empty.
    void OpenFile(const std::filesystem::path& file);

    /// The same for a text that is kept elsewhere; `name` is for error lines.
    void Open(std::string name, std::string_view text, Writer writer);

    /// A key that is missing, or holds another kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Back to memory alone: what was opened is no longer written, nor are the changes not yet written.
    void Close();

    /// Writes the changes now. That also happens when the application pauses and, for the shared stores,
    /// when it ends.
    void Flush();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Load(std::string_view text);
    void FlushWhenDue();

    std::map<std::string, Value, std::less<>> values;
    std::string name;
    Writer writer;
    bool changed = false;
    bool lastWriteFailed = false;
    double nextWriteTime = 0;
};

}  // namespace wm
