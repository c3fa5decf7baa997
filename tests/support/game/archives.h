#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace wm::test {

struct ArchiveEntry {
    std::string name;
    mode_t type = S_IFREG;
};

/// A 7z archive in which every entry has the same content.
std::string MakeArchive(const std::vector<ArchiveEntry>& entries, const std::string& content);

/// A bundle of one text, named like the last part of the load name, as the resource server would hold it.
std::string MakeBundleArchive(const std::string& loadName, const std::string& text);

}  // namespace wm::test
