#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wm::Files {

/// Throws an error that names the file.
std::string Read(const std::filesystem::path& file);

/// The same over `bytes`, whose storage it keeps when that is large enough: for a reader of many files.
void ReadInto(const std::filesystem::path& file, std::string& bytes);

/// Nothing when there is no such file; any other failure throws.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& file);

/// Whether a write must reach the disk before it replaces the old file, so that it survives a power cut too.
enum class Sync : int { No, Yes };

/// Writes beside the file and then renames, so that it is always either the old or the new one. Makes the
/// folder when that is missing. Throws on failure, leaving the old file.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes, Sync sync = Sync::No);

/// Removes what writes of the file left beside it when their process died. For when nothing writes the file.
void RemoveLeftoverWrites(const std::filesystem::path& file);

/// Whether a name from outside stays below the folder it is joined to: not empty, not absolute, and without
/// backslashes, control characters and parts that are empty, "." or "..".
bool IsSafeRelativeName(std::string_view name);

/// `folder/name`. Throws unless the name is safe.
std::filesystem::path Below(const std::filesystem::path& folder, std::string_view name);

}  // namespace wm::Files
