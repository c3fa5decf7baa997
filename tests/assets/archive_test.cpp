/*
 * Checks how bundles are named, scrambled and unpacked. Names become hashed paths; scrambling
 * wraps the bytes in a key, a length and a filler, which is undone in memory, in place, by file or
 * through a seekable stream. Extraction then turns an archive into one file at a given path. The
 * scrambling tests work the key out of each archive, because the output differs from call to call,
 * and the extraction tests check that a refused archive leaves the target as it was.
 */
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/asset_bundle_encryption.h"
#include "assets/asset_bundle_encryption_file_stream.h"
#include "assets/lzma_decompress_mgr.h"
#include "core/md5_utility.h"
#include "engine/base/error.h"
#include "support/game/archives.h"
#include "support/game/tables.h"
#include "support/log_check.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

using Entry = test::ArchiveEntry;
using test::MakeArchive;
using test::TempFolder;
using Encryption = AssetBundleEncryption;

constexpr const char* kLoadName = "ui/loadingui";

std::string SampleBytes(int count) {
    std::string bytes;
    for (int index = 0; index < count; ++index) {
        bytes += static_cast<char>(index * index / 7);
    }
    return bytes;
}

TEST(BundleNames, AreHashedPartByPart) {
    // Both parts are "abc", whose MD5 begins with 90015098. The folder keeps just these eight
    // digits, split in two; the file name has all 32, grouped 8-4-4-4-12.
    EXPECT_EQ(MD5Utility::GetABPathMD5String("abc/abc"), "9001-5098/90015098-3CD2-4FB0-D696-3F7D28E17F72");
    // A backslash separates like a slash, and separators inside the folder part drop out: "a/bc"
    // is hashed as "abc".
    EXPECT_EQ(MD5Utility::GetABPathMD5String("a/bc\\abc"), "9001-5098/90015098-3CD2-4FB0-D696-3F7D28E17F72");
    EXPECT_EQ(MD5Utility::GetABPathMD5String(""), "");
}

TEST(Scrambling, FollowsTheLayoutByteForByte) {
    const std::string plain = SampleBytes(70000);
    const std::string archive = Encryption::EncryBytes(plain, kLoadName);
    const std::string pathKey = "dWkvbG9hZGluZ3Vp";
    const std::size_t keyLength = pathKey.size();
    // The layout is the file key, four length bytes, the body and a filler as long as the key.
    // With 16 key characters, 70000 bytes grow by 2 * 16 + 4 to 70036.
    ASSERT_EQ(archive.size(), plain.size() + 2 * keyLength + 4);

    const auto at = [&](std::size_t index) { return static_cast<std::uint8_t>(archive[index]); };
    const auto tables = [](std::size_t index) {
        return Encryption::KEYS_1[index % 7] ^ Encryption::KEYS_2[index % 14];
    };
    // XOR undoes itself, so the stored key bytes give back the file key once the path key and both
    // tables are applied again.
    const auto fileKey = [&](std::size_t index) { return at(index) ^ pathKey[index] ^ tables(index); };
    // The length is stored in base 255, highest digit first, and not in base 256. Unmasked, 70000
    // would be the digits 0, 1, 19 and 130. The mask is applied to the whole number before it is
    // split.
    const int field =
        ((at(keyLength) * 255 + at(keyLength + 1)) * 255 + at(keyLength + 2)) * 255 + at(keyLength + 3);
    EXPECT_EQ(field ^ tables(0) ^ fileKey(0), std::ssize(plain));
    for (std::size_t k = 0; k < plain.size(); ++k) {
        // The file key repeats over the body, but the tables run on from the header. With a
        // 16-byte key, body byte 20 uses file key byte 4 and table position 36.
        ASSERT_EQ(static_cast<char>(at(keyLength + 4 + k) ^ fileKey(k % keyLength) ^ tables(keyLength + k)),
                  plain[k]);
    }
    EXPECT_EQ(Encryption::DecryBytes(archive, kLoadName), plain);
    // The same input gives another result each time, so no fixed archive can serve as the expected
    // value.
    EXPECT_NE(Encryption::EncryBytes(plain, kLoadName), archive);
    std::string inPlace = archive;
    const std::span<char> body = Encryption::DecryInPlace(inPlace, kLoadName);
    // The result points into the caller's buffer behind the 20 header bytes; it is valid only as
    // long as that buffer.
    EXPECT_EQ(body.data(), inPlace.data() + keyLength + 4);
    EXPECT_EQ(std::string_view(body.data(), body.size()), plain);
}

TEST(Scrambling, CopesWithShortAndSenselessInput) {
    const std::string archive = Encryption::EncryBytes("0123456789", "a");
    EXPECT_EQ(Encryption::DecryBytes(Encryption::EncryBytes("", "a"), "a"), "");
    // For the name "a" the header takes 8 bytes, so 11 bytes leave 3 of the body. A cut body is
    // returned as far as it goes, while a cut header throws.
    EXPECT_EQ(Encryption::DecryBytes(archive.substr(0, 11), "a"), "012");
    EXPECT_THROW(Encryption::DecryBytes(archive.substr(0, 6), "a"), Error);
    EXPECT_THROW(Encryption::DecryBytes(archive, ""), Error);
    // Four bytes of 254 read as 255^4 - 1 = 4228250624, more than an int can hold.
    EXPECT_THROW(Encryption::DecryBytes(archive.substr(0, 4) + "\xFE\xFE\xFE\xFE", "a"), Error);
}

TEST(Scrambling, TheReadStreamSeeksWithinTheBodyAndStopsBeforeTheFiller) {
    const TempFolder folder;
    const std::string plain = SampleBytes(1000);
    folder.Write("plain", plain);
    // The packing log lies in the working folder.
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder / "");
    Encryption::EncryFile(folder / "plain", kLoadName, folder / "scrambled");
    std::filesystem::current_path(workingFolder);
    // Where a colon and a backslash are ordinary characters of a file name, this path is a plain
    // file in the working folder, which is why that folder was switched.
    EXPECT_EQ(folder.Read("d:\\encrylog.txt"), "ui/loadingui:1000\n");
    AssetBundleEncryptionFileStream stream(folder / "scrambled");
    stream.Init(kLoadName);

    Encryption::DecryFile(folder / "scrambled", kLoadName, folder / "again");
    EXPECT_EQ(folder.Read("again"), plain);

    std::string buffer(400, '\0');
    std::string read;
    // Each read writes from offset 3 and takes at most 333 bytes: 1000 bytes come as three full
    // reads and one of 1, and then 0 ends the loop.
    while (const int count = stream.Read(buffer, 3, 333)) {
        read += buffer.substr(3, count);
    }
    EXPECT_EQ(read, plain);
    // Positions count from the start of the body. Only 10 bytes remain after 990, and the filler
    // behind them is not handed out.
    stream.Seek(990);
    ASSERT_EQ(stream.Read(buffer, 0, 400), 10);
    EXPECT_EQ(buffer.substr(0, 10), plain.substr(990));
}

TEST(Extraction, ReplacesTheTargetOnlyWithTheOneExpectedFile) {
    test::LoadSampleTables({"Message"});
    const TempFolder folder;
    const std::string content = SampleBytes(5000);
    const std::string good = MakeArchive({{"bag"}}, content);
    std::string flipped = good;
    flipped[200] ^= 1;
    const std::pair<const char*, std::string> refused[] = {
        {"no archive", "hello"},
        {"cut short", good.substr(0, 300)},
        {"corrupt", flipped},
        {"another name", MakeArchive({{"shop"}}, content)},
        {"leaves the folder", MakeArchive({{"../bag"}}, content)},
        {"a stowaway", MakeArchive({{"bag"}, {"../stowaway"}}, content)},
        {"a link", MakeArchive({{"bag", AE_IFLNK}}, content)},
    };
    folder.Write("ui/bag", "old");
    for (const auto& [why, archive] : refused) {
        SCOPED_TRACE(why);
        EXPECT_FALSE(QNLzmaDecompressMgr::DecompressFileLZMA(std::span(archive), folder / "ui/bag"));
        test::ExpectError("Could not unpack bag");
        EXPECT_EQ(folder.Read("ui/bag"), "old");
        // The two entries are the folder ui and its file bag, so a refused archive has left no
        // temporary file and no stowaway.
        EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder / ""), {}), 2);
    }
    EXPECT_TRUE(QNLzmaDecompressMgr::DecompressFileLZMA(std::span(good), folder / "ui/bag"));
    EXPECT_EQ(folder.Read("ui/bag"), content);

    folder.Write("archive", good);
    EXPECT_TRUE(QNLzmaDecompressMgr::DecompressFileLZMA(folder / "archive", folder / "new/folder/bag"));
    EXPECT_EQ(folder.Read("new/folder/bag"), content);
    // A target in the root folder is refused with false, but a bare name without a folder throws.
    EXPECT_FALSE(QNLzmaDecompressMgr::DecompressFileLZMA(std::span(good), "/bag"));
    EXPECT_THROW(QNLzmaDecompressMgr::DecompressFileLZMA(std::span(good), "bag"), Error);
}

}  // namespace
}  // namespace wm
