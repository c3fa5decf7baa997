/*
 * Keeps typed settings in memory and writes them out as one JSON object through a replaceable
 * writer. `Open` loads the text and subscribes to the end of frames and to pauses; setters and
 * deletions only mark the store as changed. `FlushWhenDue` then writes at most about once a
 * second, while `Open`, a pause or a direct `Flush` writes without waiting.
 */
#include "engine/io/settings_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

using Json = nlohmann::json;

constexpr double kSecondsBetweenWrites = 1;

}  // namespace

SettingsStore& SettingsStore::Shared() {
    static SettingsStore& store = *new SettingsStore;
    return store;
}

void SettingsStore::OpenFile(const std::filesystem::path& file) {
    std::string text;
    Guard("Settings", [&] { text = Files::ReadIfPresent(file).value_or(""); });
    // A client killed while it wrote leaves its new copy beside the file, which nothing would remove.
    Files::RemoveLeftoverWrites(file);
    Open(file.string(), text,
         [file](const std::string& json) { Files::WriteAtomically(file, json, Files::Sync::Yes); });
}

void SettingsStore::Open(std::string newName, std::string_view text, Writer newWriter) {
    // Must run while the old name, writer and values are still in place, so that pending changes
    // go where they belong.
    Flush();
    // A writer that is set means that the store is subscribed already; subscribing again would run
    // each handler twice.
    if (!writer) {
        SceneLoop::On(SceneLoop::Phase::FrameEnded).Add(this, &SettingsStore::FlushWhenDue);
        Application::OnPause().Add(this, [this](bool) { Flush(); });
    }
    name = std::move(newName);
    writer = std::move(newWriter);
    values.clear();
    changed = false;
    if (!text.empty()) {
        Load(text);
    }
}

// Writes nothing: call `Flush` first to keep pending changes. Clearing the writer lets the next
// `Open` subscribe again.
void SettingsStore::Close() {
    SceneLoop::On(SceneLoop::Phase::FrameEnded).RemoveAll(this);
    Application::OnPause().RemoveAll(this);
    name.clear();
    writer = nullptr;
    values.clear();
    changed = false;
}

// The parser's own message quotes the text, which may be a secret, so only the line is reported.
void SettingsStore::Load(std::string_view text) {
    Json json;
    std::size_t faultAt = 0;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        faultAt = error.byte;
    } catch (const Json::out_of_range&) {
        // Thrown for a number too large to hold, such as 1e999. It carries no position, so the
        // last line is reported.
        faultAt = text.size();
    }
    if (!json.is_object()) {
        const auto line = 1 + std::ranges::count(text.substr(0, faultAt), '\n');
        Log::Error("{0}:{1}: the settings are malformed and start empty", name, line);
        return;
    }
    // Booleans, nulls, lists and nested objects are skipped, and so are missing from the next
    // write.
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        }
    }
}

template <class T>
T SettingsStore::Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    // The type must match exactly, as nothing is converted: `GetFloat` on a stored integer 3
    // returns the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // Setting an equal value causes no write. The same number in another type counts as a change.
    if (found == values.end() || found->second != value) {
        values.insert_or_assign(std::string(key), std::move(value));
        changed = true;
    }
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void SettingsStore::DeleteAll() {
    // Asked before clearing, and added to the flag so that an earlier unsaved change is kept.
    changed |= !values.empty();
    values.clear();
}

void SettingsStore::Flush() {
    if (!changed || !writer) {
        return;
    }
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        // A float of 2 is written as 2.0, so that `Load` reads it back as a float and not as an
        // integer.
        json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // Set before the attempt, so that a failing write also waits its second instead of running
    // every frame.
    nextWriteTime = Time::RealtimeSinceStartup() + kSecondsBetweenWrites;
    try {
        // Bytes that are not valid UTF-8 are replaced, where the default would throw and block the
        // whole write. `changed` is cleared only once the writer has returned.
        writer(json.dump(1, ' ', false, Json::error_handler_t::replace));
        changed = false;
        lastWriteFailed = false;
    } catch (const std::exception& error) {
        // The write is tried again until it works, but reported only once.
        if (!std::exchange(lastWriteFailed, true)) {
            LogCaught(name, error);
        }
    }
}

void SettingsStore::FlushWhenDue() {
    // The first change after a quiet spell goes out at the end of its frame. If that was at 10.0
    // seconds, later ones are gathered until 11.0.
    if (changed && Time::RealtimeSinceStartup() >= nextWriteTime) {
        Flush();
    }
}

}  // namespace wm
