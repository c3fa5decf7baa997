#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace wm {

/// Failures of the file system throw.
class DirectoryUtility {
public:
    static void CreateDictory(const std::string& dirctory);
    static void DeleteAndCreateDictory(const std::string& dirctory);

    /// Empties the folder, if there is one.
    static void DeleteAllFile(const std::string& srcPath);
    static void CopyDirectory(const std::string& srcPath, const std::string& targetPath);

    /// The files that match a pattern such as "*.xml", in a folder below the application's data.
    static List<std::string> GetFileListWithFullPath(const std::string& path, const std::string& pattern,
                                                     bool recursive);
    static List<std::string> GetFileListWithAssetPath(const std::string& path, const std::string& pattern,
                                                      bool recursive);
    static std::string GetAssetPath(std::string_view fullPath);

    /// Shows the folder in the system's file browser. A failure is only logged.
    static void OpenTargetFile(const std::string& path);
};

class FileUtility {
public:
    /// Makes the target's folder, and overwrites.
    static void CopyFile(const std::string& srcFilePath, const std::string& targetFilePath);
};

}  // namespace wm
