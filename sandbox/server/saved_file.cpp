/*
 * Loads a saved JSON file and sets it aside if its content proves unusable.
 */
#include "sandbox/server/saved_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/io/files.h"

namespace wm::sandbox {

void ReadSaved(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read) {
    const std::optional<std::string> text = Files::ReadIfPresent(file);
    if (!text) {
        return;
    }
    // Covers `read` as well, for values of the wrong type. Its other errors pass through and leave
    // the file in place.
    try {
        read(nlohmann::json::parse(*text));
    } catch (const nlohmann::json::exception& error) {
        std::filesystem::path aside = file;
        aside += ".damaged";
        std::filesystem::rename(file, aside);
        throw Error(
            Format("{0} is damaged, and is kept as {1}: {2}", file.string(), aside.string(), error.what()));
    }
}

}  // namespace wm::sandbox
