#pragma once

#include <filesystem>

/// The folders the application may write to: the XDG ones, unless overridden. Each is made when asked for.
namespace wm::Folders {

/// Installed bundles and whatever else must last.
std::filesystem::path PersistentData();

/// May be emptied between runs.
std::filesystem::path TemporaryCache();

std::filesystem::path SettingsFile();

/// Puts all of them below `root`, for a second profile or a test.
void Override(std::filesystem::path root);

/// The folder of the running program.
std::filesystem::path Executable();

}  // namespace wm::Folders
