#pragma once

#include <string>
#include <string_view>

namespace wm {

/// Where bundles lie: among the persistent data, in the application package and on the resource server.
class ResourcePath {
public:
    /// Joins with one "/".
    static std::string Combine(std::string_view path1, std::string_view path2);

    /// The folder of the installed bundles.
    static std::string GetPersistDataFilePath();
    static std::string GetPersistDataFilePathByHandleLocalUrl(std::string_view fileName, bool handle = false);

    /// The address of a local file is its path.
    static std::string handleLocalURL(std::string url) { return url; }

    static std::string GET_STREAMASSETS_PATHNAME();
    static std::string GetSTREAMASSETS_FILEPATH(std::string_view fileName);
    static std::string GetStreamAssetsFilePathByHandleLocalUrl(std::string_view fileName);
    static std::string GetStreamAssetsFilePath(std::string_view fileName);
    static std::string GetTemporaryCachePathFilePath(std::string_view fileName);

    static std::string GetRemoteFilePath(std::string_view fileName, int remoteResVersion);
    static std::string GetRemoteHotFixedILPath(std::string_view fileName);
};

/// The application's folders as they were when first asked for, which also logs them.
struct ResourcesPath {
    static constexpr const char* PlatformKey = "Android";

    static const ResourcesPath& Get();

    std::string dataPath;
    std::string streamingAssetsPath;
    std::string WritePath;
    std::string LocalBasePath;
    std::string LocalDataPath;
    std::string LocalTempPath;
};

}  // namespace wm
