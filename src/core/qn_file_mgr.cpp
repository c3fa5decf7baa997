#include "core/qn_file_mgr.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/io/http.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file://";

// Matches below the folder only: a folder whose own path held the name part would lose everything.
template <class Iterator>
List<fs::path> EntriesMatching(const fs::path& folder, std::string_view namePart) {
    // The matches are gathered before anything is deleted, since removing entries during the walk
    // would change the folder under the iterator.
    List<fs::path> matches;
    if (!fs::is_directory(folder)) {
        return matches;
    }
    for (const fs::directory_entry& entry : Iterator(folder)) {
        // The whole relative path is searched, so in a recursive walk a part found in a
        // sub-folder's name selects the files inside it too.
        if (Contains(entry.path().lexically_relative(folder).string(), namePart)) {
            matches.push_back(entry.path());
        }
    }
    return matches;
}

void DeleteEntries(const fs::path& folder, std::string_view namePart) {
    for (const fs::path& entry : EntriesMatching<fs::directory_iterator>(folder, namePart)) {
        fs::remove_all(entry);
    }
}

}  // namespace

void QNFileMgr::MakeDir(const Path& folder) const {
    if (!folder.empty()) {
        fs::create_directories(folder);
    }
}

bool QNFileMgr::MakeSureDir(const Path& file) const {
    try {
        // A bare name such as "a.txt" has an empty parent; MakeDir skips that and the result is
        // true.
        MakeDir(file.parent_path());
        return true;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

bool QNFileMgr::SaveFile(const Path& file, std::string_view bytes) const {
    return !file.empty() && MakeSureDir(file) &&
           Guard("saveFile fail", [&] { Files::WriteAtomically(file, bytes); });
}

std::string QNFileMgr::readFile(const std::string& file) const {
    if (Contains(file, kFileScheme)) {
        return readFileByWWW(file);
    }
    std::string text;
    Guard("GetFileByBytes fail", [&] { text = Files::ReadIfPresent(file).value_or(""); });
    return text;
}

std::string QNFileMgr::readFileByWWW(const std::string& address) const {
    const Ref<HttpCall> call = address.starts_with(kFileScheme)
                                   ? Http::ReadLocal(address.substr(kFileScheme.size()))
                                   : Http::Send({.url = address});
    if (!call->Block().Ok()) {
        Log::Error(MsgCfgTool::GetMessage("_QNFileMgr_1"));
        return {};
    }
    return call->Response().body;
}

bool QNFileMgr::DeleteFile(const Path& file) const {
    bool deleted = false;
    // fs::remove would also delete an empty folder, so folders are ruled out first. It returns
    // false when nothing was there.
    Guard("DeleteFile fail", [&] { deleted = !fs::is_directory(file) && fs::remove(file); });
    return deleted;
}

void QNFileMgr::DeleteAllFile(const Path& folder) const {
    DeleteEntries(folder, "");
}

void QNFileMgr::DeleteFileBySameFileName(const Path& folder, std::string_view namePart) const {
    if (!namePart.empty()) {
        DeleteEntries(folder, namePart);
    }
}

void QNFileMgr::DeleteAllFileBySameFileName(const Path& folder, std::string_view namePart) const {
    if (namePart.empty()) {
        return;
    }
    for (const Path& entry : EntriesMatching<fs::recursive_directory_iterator>(folder, namePart)) {
        // Folders can match as well, but are left in place, even when emptied.
        if (!fs::is_directory(entry)) {
            fs::remove(entry);
        }
    }
}

void QNFileMgr::CopyDir(const Path& source, const Path& target) const {
    if (source.empty() || target.empty()) {
        return;
    }
    // fs::copy creates only the last level of a missing target, so the levels above it are made
    // first.
    MakeDir(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    DeleteAllFileBySameFileName(target, ".manifest");
}

}  // namespace wm
