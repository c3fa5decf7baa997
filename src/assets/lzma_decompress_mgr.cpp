/*
 * Unpacks a 7z archive, read from memory or from a path, into one target file through libarchive.
 * Both public overloads check the target's folder, open a reader and pass it to Extract, and
 * Report then turns the Outcome into a bool and, on failure, a log line. The bytes go to a
 * ".partial" file beside the target, which takes the target's name after the archive has been read
 * to its end. The progress count is static, so all extractions share it.
 */
#include "assets/lzma_decompress_mgr.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "config/msg_cfg_tool.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace wm {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadBlockSize = 64 * 1024;

enum class Outcome : int { Extracted = 1, Damaged = -1, UnexpectedEntry = -2, CannotWrite = -3 };

using Reader = std::unique_ptr<archive, int (*)(archive*)>;

Reader MakeReader() {
    Reader reader(archive_read_new(), archive_read_free);
    archive_read_support_format_7zip(reader.get());
    return reader;
}

// "a/b/c" gives "a/b". "/c" gives an empty string, at which both callers return false before they
// open a reader.
std::string FolderOf(const std::string& outFile) {
    const std::size_t slash = outFile.rfind('/');
    if (slash == std::string::npos) {
        throw Error("The target of an extraction has no folder: " + outFile);
    }
    return outFile.substr(0, slash);
}

Outcome CopyEntry(archive* reader, const fs::path& target) {
    std::ofstream file(target, std::ios::binary);
    const void* block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    int status = ARCHIVE_OK;
    // A good end leaves ARCHIVE_EOF in `status`; any other code but ARCHIVE_OK also stops the loop
    // and counts as damage.
    while (file && (status = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
        file.write(static_cast<const char*>(block), static_cast<std::streamsize>(size));
        QNLzmaDecompressMgr::progressCount = static_cast<int>(offset + static_cast<la_int64_t>(size));
    }
    // Closing flushes the buffer, so a full disk may show up only here; the test has to come after
    // it.
    file.close();
    if (!file) {
        return Outcome::CannotWrite;
    }
    return status == ARCHIVE_EOF ? Outcome::Extracted : Outcome::Damaged;
}

Outcome CopyOnlyEntry(archive* reader, const std::string& expectedName, const fs::path& target) {
    archive_entry* entry = nullptr;
    if (archive_read_next_header(reader, &entry) != ARCHIVE_OK) {
        return Outcome::Damaged;
    }
    const char* name = archive_entry_pathname(entry);
    if (!name || name != expectedName || archive_entry_filetype(entry) != AE_IFREG) {
        return Outcome::UnexpectedEntry;
    }
    const Outcome outcome = CopyEntry(reader, target);
    // The next header must be the archive's end. A second entry fails here, while the target is
    // still untouched.
    if (outcome == Outcome::Extracted && archive_read_next_header(reader, &entry) != ARCHIVE_EOF) {
        return Outcome::UnexpectedEntry;
    }
    return outcome;
}

Outcome Extract(archive* reader, const fs::path& outFile) {
    const fs::path partial = outFile.string() + ".partial";
    std::error_code error;
    // An error here is not examined: without the folder, the partial file cannot be opened and
    // CopyEntry answers CannotWrite.
    fs::create_directories(outFile.parent_path(), error);
    QNLzmaDecompressMgr::progressCount = 0;
    Outcome outcome = CopyOnlyEntry(reader, outFile.filename().string(), partial);
    if (outcome == Outcome::Extracted) {
        // Both names lie in one folder, so the rename needs no copying between file systems.
        fs::rename(partial, outFile, error);
        outcome = error ? Outcome::CannotWrite : outcome;
    }
    if (outcome != Outcome::Extracted) {
        fs::remove(partial, error);
    }
    return outcome;
}

bool Report(Outcome outcome, const std::string& subject) {
    if (outcome != Outcome::Extracted) {
        Log::Error(MsgCfgTool::GetMessage("_QNLzmaDecompressMgr_0"), subject, static_cast<int>(outcome));
    }
    return outcome == Outcome::Extracted;
}

}  // namespace

bool QNLzmaDecompressMgr::DecompressFileLZMA(std::span<const char> bytes, const std::string& outFile) {
    if (FolderOf(outFile).empty()) {
        return false;
    }
    const Reader reader = MakeReader();
    const bool isOpen = archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) == ARCHIVE_OK;
    return Report(isOpen ? Extract(reader.get(), outFile) : Outcome::Damaged,
                  fs::path(outFile).filename().string());
}

bool QNLzmaDecompressMgr::DecompressFileLZMA(const std::string& inFile, const std::string& outFile) {
    const std::string folder = FolderOf(outFile);
    if (folder.empty()) {
        return false;
    }
    Log::Info("{0} -> {1}", folder, fs::path(outFile).parent_path().string());
    const Reader reader = MakeReader();
    const bool isOpen =
        archive_read_open_filename(reader.get(), inFile.c_str(), kReadBlockSize) == ARCHIVE_OK;
    return Report(isOpen ? Extract(reader.get(), outFile) : Outcome::Damaged, inFile);
}

}  // namespace wm
