/*
 * Builds small archives in memory: MakeArchive packs equal entries through libarchive, and
 * MakeBundleArchive puts an encoded text bundle into one and encrypts it with its load name.
 */
#include "support/game/archives.h"

#include <archive.h>
#include <archive_entry.h>

#include "assets/asset_bundle_encryption.h"
#include "engine/io/asset_bundle.h"

namespace wm::test {

std::string MakeArchive(const std::vector<ArchiveEntry>& entries, const std::string& content) {
    // The buffer cannot grow while libarchive writes, so 4096 bytes are added for the headers.
    std::string bytes(content.size() * entries.size() + 4096, '\0');
    std::size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_7zip(writer);
    archive_write_open_memory(writer, bytes.data(), bytes.size(), &used);
    for (const auto& [name, type] : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.c_str());
        archive_entry_set_mode(entry, type | 0644);
        archive_entry_set_size(entry, std::ssize(content));
        archive_entry_set_symlink(entry, type == AE_IFLNK ? "elsewhere" : nullptr);
        archive_write_header(writer, entry);
        archive_write_data(writer, content.data(), content.size());
        archive_entry_free(entry);
    }
    // Freeing also closes the archive, which writes out the rest; only then is the used size
    // final.
    archive_write_free(writer);
    return bytes.substr(0, used);
}

std::string MakeBundleArchive(const std::string& loadName, const std::string& text) {
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    const std::string name = loadName.substr(loadName.rfind('/') + 1);
    const std::string bundle = AssetBundle::Encode({{name + ".txt", text}});
    return AssetBundleEncryption::EncryBytes(MakeArchive({{name}}, bundle), loadName);
}

}  // namespace wm::test
