#include "assets/directory_utility.h"

#include <fnmatch.h>

#include <filesystem>

#include "assets/resource_path.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/browser.h"

namespace wm {

namespace fs = std::filesystem;

void DirectoryUtility::CreateDictory(const std::string& dirctory) {
    fs::create_directories(dirctory);
}

void DirectoryUtility::DeleteAndCreateDictory(const std::string& dirctory) {
    fs::remove_all(dirctory);
    CreateDictory(dirctory);
}

void DirectoryUtility::DeleteAllFile(const std::string& srcPath) {
    if (!fs::is_directory(srcPath)) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(srcPath)) {
        fs::remove_all(entry);
    }
}

void DirectoryUtility::CopyDirectory(const std::string& srcPath, const std::string& targetPath) {
    CreateDictory(targetPath);
    fs::copy(srcPath, targetPath, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

List<std::string> DirectoryUtility::GetFileListWithFullPath(const std::string& path,
                                                            const std::string& pattern, bool recursive) {
    List<std::string> files;
    List<std::string> deeperFiles;
    for (const auto& entry :
         fs::directory_iterator(ResourcePath::Combine(ResourcesPath::Get().dataPath, path))) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory()) {
            if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0 && !name.ends_with(".meta")) {
                files.push_back(entry.path().string());
            }
        } else if (recursive) {
            deeperFiles.Append(GetFileListWithFullPath(ResourcePath::Combine(path, name), pattern, true));
        }
    }
    files.Append(std::move(deeperFiles));
    return files;
}

List<std::string> DirectoryUtility::GetFileListWithAssetPath(const std::string& path,
                                                             const std::string& pattern, bool recursive) {
    List<std::string> files = GetFileListWithFullPath(path, pattern, recursive);
    for (std::string& file : files) {
        file = GetAssetPath(file);
    }
    return files;
}

std::string DirectoryUtility::GetAssetPath(std::string_view fullPath) {
    return "Assets" + ReplaceAll(ReplaceAll(fullPath, "\\", "/"), ResourcesPath::Get().dataPath, "");
}

void DirectoryUtility::OpenTargetFile(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error) && !Browser::OpenFolder(fs::absolute(path, error).string())) {
        Log::Error(path);
    }
}

void FileUtility::CopyFile(const std::string& srcFilePath, const std::string& targetFilePath) {
    DirectoryUtility::CreateDictory(fs::absolute(targetFilePath).parent_path().string());
    fs::copy_file(srcFilePath, targetFilePath, fs::copy_options::overwrite_existing);
}

}  // namespace wm
