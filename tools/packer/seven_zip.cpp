/*
 * Packs one byte string as a single-file 7z archive in memory, using libarchive. The writer hands
 * its output to Append, which collects it in a string, and the status of each writing step goes
 * through a check that throws on failure. Smart pointers free the entry and the writer either way.
 */
#include "packer/seven_zip.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <stdexcept>

namespace wm::pack {

namespace {

// Big bundles are pictures, sounds and fonts: LZMA would gain little, and slow down packing and every start.
constexpr size_t kLargestCompressed = 256 * 1024;
constexpr int kPermissions = 0644;

la_ssize_t Append(archive*, void* target, const void* bytes, size_t size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    return static_cast<la_ssize_t>(size);
}

}  // namespace

std::string SevenZip(const std::string& name, std::string_view bytes) {
    const std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                         archive_entry_free);
    archive_entry_set_pathname(entry.get(), name.c_str());
    archive_entry_set_mode(entry.get(), AE_IFREG | kPermissions);
    archive_entry_set_size(entry.get(), std::ssize(bytes));

    // Declared before the writer to outlive it: freeing a writer that is still open closes it,
    // which can call Append again.
    std::string packed;
    const std::unique_ptr<archive, int (*)(archive*)> writer(archive_write_new(), archive_write_free);
    // Warnings are negative too, so they also throw.
    const auto check = [&](la_ssize_t status) {
        if (status < ARCHIVE_OK) {
            const char* reason = archive_error_string(writer.get());
            throw std::runtime_error("cannot archive " + name + ": " + (reason ? reason : "no reason given"));
        }
    };
    const bool isBig = bytes.size() > kLargestCompressed;
    check(archive_write_set_format_7zip(writer.get()));
    check(archive_write_set_options(writer.get(),
                                    isBig ? "compression=copy" : "compression=lzma1,compression-level=0"));
    // Zero turns blocking off; otherwise libarchive would pad the archive's end to a full block.
    check(archive_write_set_bytes_per_block(writer.get(), 0));
    check(archive_write_open(writer.get(), &packed, nullptr, Append, nullptr));
    check(archive_write_header(writer.get(), entry.get()));
    check(archive_write_data(writer.get(), bytes.data(), bytes.size()));
    // The 7z index is written on closing, so packed is complete only after this.
    check(archive_write_close(writer.get()));
    return packed;
}

}  // namespace wm::pack
