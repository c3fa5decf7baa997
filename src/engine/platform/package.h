#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The application package: its identity, and the read-only files that were installed with the program.
namespace wm::Package {

inline constexpr char kIdentifier[] = "org.wildmere.client";
inline constexpr char kVersionName[] = "1.0.0";
inline constexpr int kVersionCode = 1;

/// By default `content/package` beside the program's own folder, where the build puts it.
std::filesystem::path Folder();

/// An empty path gives the default back.
void SetFolder(std::filesystem::path folder);

/// A file by its name below the folder, or nothing when it is absent. Throws on a name that is not safe.
std::optional<std::string> Read(std::string_view name);

}  // namespace wm::Package
