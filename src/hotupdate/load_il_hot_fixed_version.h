#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/task.h"

namespace wm {

/// Whether the publisher whose key is in the configuration has signed these very bytes.
bool IsSignedByPublisher(std::string_view library, std::string_view signature);

/// Brings one version of the library into the local folder, unless it is there. Nothing is stored before it
/// has been checked, and a stored file that fails the check is deleted.
class LoadILHotFixedVersion {
public:
    LoadILHotFixedVersion(std::string name, std::filesystem::path localFolder,
                          Action<const std::string&> onProgress);

    Task LoadHotfixedFilesConfigCO();

    /// The bytes that were checked; nothing when there is no sound library.
    const std::optional<std::string>& Library() const { return library; }

private:
    std::filesystem::path LocalFile(std::string_view suffix = {}) const;
    void ReadLocal();
    Task Download();

    std::string name;
    std::string assetName;
    std::filesystem::path localSaveHotFixedILPath;
    Action<const std::string&> onLoadILHotFixedProgress;
    std::optional<std::string> library;
};

}  // namespace wm
