#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/singleton.h"

namespace wm {

/// The SDK framework's file operations. Those with a result turn a failure into that and a line in the log.
class QNFileMgr : public QNSingleton<QNFileMgr> {
public:
    using Path = std::filesystem::path;

    void MakeDir(const Path& folder) const;

    /// Makes the folder that the file belongs in.
    bool MakeSureDir(const Path& file) const;
    bool SaveFile(const Path& file, std::string_view bytes) const;

    /// A path or a "file://" address. Empty when there is no such file.
    std::string readFile(const std::string& file) const;

    /// A web or "file://" address. Blocks until it is read; empty on failure.
    std::string readFileByWWW(const std::string& address) const;

    /// True when there was a file to delete.
    bool DeleteFile(const Path& file) const;

    /// Empties the folder.
    void DeleteAllFile(const Path& folder) const;

    /// Both delete by a part of the path below the folder: the first the folder's own entries, sub-folders
    /// included, and the second files at any depth.
    void DeleteFileBySameFileName(const Path& folder, std::string_view namePart) const;
    void DeleteAllFileBySameFileName(const Path& folder, std::string_view namePart) const;

    /// Copies over what the target holds, and then deletes the target's ".manifest" files.
    void CopyDir(const Path& source, const Path& target) const;
};

}  // namespace wm
