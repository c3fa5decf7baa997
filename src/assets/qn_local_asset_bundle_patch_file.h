#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/ordered_map.h"

namespace wm {

struct LocalAssetBundleTempInfo {
    std::string LoadABName;
    std::string ABHash;
    int Version = 0;
};

/// A list of installed bundles in the persistent data folder, one "name:hash:version" a line. The content
/// before the last save is kept as a backup. For one thread.
class QNLocalAssetBundlePatchFile {
public:
    using Entries = OrderedMap<std::string, LocalAssetBundleTempInfo>;

    /// Nothing when neither the list nor its backup can be read.
    static std::optional<Entries> getLocalAssetBundlePathFile(const std::string& patchFileName);

    void Init(const std::string& patchFileName);
    void AddFileContent(const std::string& assetbundleName, const std::string& abHash, int version,
                        std::int64_t fileSize);

    /// The bytes of the bundles added since the last save.
    std::int64_t GetNeedSaveFileTotalSize() const { return m_lNeedSaveFileSize; }

    /// Saves once that is more than 1 MiB.
    void Update();

    /// Tells whether there was anything to save. A failure throws, leaves the file as it was and still counts
    /// the unsaved bytes as saved.
    bool SavePatchFile();

    /// The list holds nothing to let go of.
    void Release() {}

private:
    static std::optional<Entries> readPatchFile(const std::string& filePath);
    /// Writes the whole list on the calling thread, the previous one kept as the backup.
    void savePatchThread() const;

    bool m_bIsSaveThreadRuning = false;
    std::int64_t m_lNeedSaveFileSize = 0;
    std::string m_sPatchFileName;
    Entries m_dLocalAssetBundleDic;
    /// What a save writes.
    List<LocalAssetBundleTempInfo> m_lSaveThreadABList;
    std::string m_sSaveThreadFilePath;
};

}  // namespace wm
