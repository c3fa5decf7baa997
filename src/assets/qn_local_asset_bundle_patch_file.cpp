/*
 * Keeps a list of bundles in memory and mirrors it in a text file with a backup beside it. Init
 * fixes the path and loads the old entries, AddFileContent changes entries and counts their bytes,
 * and Update saves once enough bytes have gathered. A save copies the entries into a separate
 * list, from which savePatchThread builds the text.
 */
#include "assets/qn_local_asset_bundle_patch_file.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/platform/folders.h"

namespace wm {
namespace {

using Entries = QNLocalAssetBundlePatchFile::Entries;

constexpr std::int64_t kMostUnsavedBytes = 1024 * 1024;
constexpr const char* kBackupSuffix = "temp";
constexpr int kFieldCount = 3;

std::string PathOf(const std::string& patchFileName) {
    return (Folders::PersistentData() / patchFileName).string();
}

// "ui/a:9f:12" gives the name "ui/a", the hash "9f" and version 12. A line without exactly three
// fields is passed over silently, as is the empty piece after the last newline, so names and
// hashes must not contain ":".
void ReadLine(std::string_view line, Entries& entries) {
    const List<std::string> fields = Split(Trim(line), ':');
    if (fields.Count() != kFieldCount) {
        return;
    }
    const std::optional<int> version = TryParse<int>(fields[2]);
    if (!version || !entries.TryAdd(fields[0], {fields[0], fields[1], *version})) {
        Log::Info("Create Patch Versin Info Error!\n Message: {0} in \"{1}\"",
                  version ? "a repeated name" : "a bad version", line);
    }
}

}  // namespace

std::optional<Entries> QNLocalAssetBundlePatchFile::getLocalAssetBundlePathFile(
    const std::string& patchFileName) {
    return readPatchFile(PathOf(patchFileName));
}

std::optional<Entries> QNLocalAssetBundlePatchFile::readPatchFile(const std::string& filePath) {
    std::optional<std::string> text;
    try {
        text = Files::ReadIfPresent(filePath);
        text = text ? text : Files::ReadIfPresent(filePath + kBackupSuffix);
    } catch (const Error& error) {
        Log::Info("Open Patch Info Error!\n Message: {0}", error.what());
        return std::nullopt;
    }
    if (!text) {
        return std::nullopt;
    }
    Entries entries;
    for (const std::string& line : Split(*text, '\n')) {
        ReadLine(line, entries);
    }
    // An empty file that was read gives an empty map, which callers can tell from nothing.
    return entries;
}

void QNLocalAssetBundlePatchFile::Init(const std::string& patchFileName) {
    m_sPatchFileName = patchFileName;
    m_sSaveThreadFilePath = PathOf(patchFileName);
    m_dLocalAssetBundleDic = readPatchFile(m_sSaveThreadFilePath).value_or(Entries());
}

void QNLocalAssetBundlePatchFile::AddFileContent(const std::string& assetbundleName,
                                                 const std::string& abHash, int version,
                                                 std::int64_t fileSize) {
    // Before Init there is no path, and the call is ignored.
    if (!m_sSaveThreadFilePath.empty()) {
        m_dLocalAssetBundleDic.Set(assetbundleName, {assetbundleName, abHash, version});
        // Adding a name again replaces its entry but still adds its size: twice 300 bytes counts
        // as 600.
        m_lNeedSaveFileSize += fileSize;
    }
}

void QNLocalAssetBundlePatchFile::Update() {
    // Exactly 1048576 bytes do not yet save; one more does.
    if (m_lNeedSaveFileSize > kMostUnsavedBytes && !m_bIsSaveThreadRuning) {
        SavePatchFile();
    }
}

bool QNLocalAssetBundlePatchFile::SavePatchFile() {
    if (m_bIsSaveThreadRuning || m_lNeedSaveFileSize == 0) {
        return false;
    }
    m_bIsSaveThreadRuning = true;
    m_lSaveThreadABList = m_dLocalAssetBundleDic.Values();
    if (m_lSaveThreadABList.empty()) {
        m_bIsSaveThreadRuning = false;
        return false;
    }
    // The count is spent before the write: a failed write reaches the caller, who decides on another save.
    m_lNeedSaveFileSize = 0;
    // The flag must fall on a throw too, or each later save would return false at once.
    try {
        savePatchThread();
    } catch (...) {
        m_bIsSaveThreadRuning = false;
        throw;
    }
    m_bIsSaveThreadRuning = false;
    return true;
}

void QNLocalAssetBundlePatchFile::savePatchThread() const {
    std::string text;
    for (const LocalAssetBundleTempInfo& entry : m_lSaveThreadABList) {
        text += Format("{0}:{1}:{2}\n", entry.LoadABName, entry.ABHash, entry.Version);
    }
    // The backup is written first, so that if writing the new list fails, the previous content is
    // still there.
    if (const std::optional<std::string> previous = Files::ReadIfPresent(m_sSaveThreadFilePath)) {
        Files::WriteAtomically(m_sSaveThreadFilePath + kBackupSuffix, *previous);
    }
    Files::WriteAtomically(m_sSaveThreadFilePath, text);
}

}  // namespace wm
