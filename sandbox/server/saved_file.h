#pragma once

#include <filesystem>
#include <functional>

#include <nlohmann/json_fwd.hpp>

namespace wm::sandbox {

/// Hands the JSON of a file that the sandbox saved to `read`; without the file nothing happens. A file that
/// does not parse, or whose JSON `read` rejects with a JSON error, is moved aside to "<name>.damaged", so
/// that the next save cannot overwrite it, and an error names both.
void ReadSaved(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read);

}  // namespace wm::sandbox
