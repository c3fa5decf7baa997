/*
 * Compares unpacking two hundred bundle archives with libarchive alone against the client's own
 * installation through AssetBundleVersionMgr. Both work from samples written before the clock
 * starts: the bare run opens the plain copies, while the client is given the paths of the
 * scrambled ones. What an iteration installs is removed with the clock stopped.
 */
#include <archive.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "assets/asset_bundle_base_info.h"
#include "assets/asset_bundle_const.h"
#include "assets/asset_bundle_encryption.h"
#include "assets/resource_path.h"
#include "assets/update/asset_bundle_version_mgr.h"
#include "engine/io/files.h"
#include "engine/platform/folders.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

constexpr int kBundleCount = 200;
constexpr const char* kPlainSuffix = ".7z";

std::string ReadPackaged(const std::string& name) {
    return Files::Read(WM_CONTENT_DIR "/package/Linux/" + name);
}

// Writes the package's bundles under new names, over again if there are too few, both scrambled and plain.
DownloadList WriteSamples(const fs::path& folder) {
    const auto bundles = AssetBundleBaseInfo::AnalysisAssetBundleInfo(
                             true, ReadPackaged(AssetBundleConst::LZMAASSETBUNDLEINFOFILE))
                             .Values();
    DownloadList samples;
    for (int index = 0; index < kBundleCount; ++index) {
        // Starts over when the package runs out: with 60 bundles, sample 60 takes bundle 0 again.
        // The package must list at least one bundle, as the count is the divisor.
        const auto& info = bundles[index % bundles.Count()];
        // The name goes into the scrambling, so the bytes are unscrambled under the packaged name
        // here and scrambled again below under the sample's new one.
        const std::string plain =
            AssetBundleEncryption::DecryBytes(ReadPackaged(info->FileName), info->LoadABName);
        const auto sample = MakeRef<AssetBundleDownloadInfo>();
        sample->IsStreamingAssets = true;
        sample->Version = 1;
        // The index in front keeps repeated bundles apart, so that each sample has its own name.
        sample->LoadABName = std::to_string(index) + "/" + info->LoadABName;
        sample->LoadABFullPath = ResourcePath::GetPersistDataFilePathByHandleLocalUrl(sample->LoadABName);
        sample->ABDownloadUrl = folder / std::to_string(index);
        Files::WriteAtomically(sample->ABDownloadUrl + kPlainSuffix, plain);
        Files::WriteAtomically(sample->ABDownloadUrl,
                               AssetBundleEncryption::EncryBytes(plain, sample->LoadABName));
        samples.push_back(sample);
    }
    return samples;
}

void WithBareLibarchive(const DownloadList& samples) {
    constexpr std::size_t kBlockSize = 64 * 1024;
    for (const auto& sample : samples) {
        // Opening a file for writing does not create its folders, and the clean-up after each
        // iteration takes them away again.
        fs::create_directories(fs::path(sample->LoadABFullPath).parent_path());
        archive* reader = archive_read_new();
        archive_read_support_format_7zip(reader);
        archive_read_open_filename(reader, (sample->ABDownloadUrl + kPlainSuffix).c_str(), kBlockSize);
        archive_entry* entry = nullptr;
        // The data call below reads the entry whose header was read last, so this has to come
        // first. One header is read per archive, so one entry is unpacked.
        archive_read_next_header(reader, &entry);
        std::FILE* file = std::fopen(sample->LoadABFullPath.c_str(), "wb");
        archive_read_data_into_fd(reader, fileno(file));
        std::fclose(file);
        archive_read_free(reader);
    }
}

void AsTheClientDoes(const DownloadList& samples) {
    AssetBundleVersionMgr::Instance().ReadyAB(true, samples, {});
}

void InstallBundles(benchmark::State& state, void (*install)(const DownloadList&)) {
    // The process id keeps the folders of benchmarks running at the same time apart.
    const fs::path device = fs::temp_directory_path() / ("wildmere-bench-" + std::to_string(getpid()));
    Folders::Override(device);
    const DownloadList samples = WriteSamples(device / "archives");
    for (auto _ : state) {
        install(samples);
        state.PauseTiming();
        fs::remove_all(ResourcePath::GetPersistDataFilePath());
        state.ResumeTiming();
    }
    fs::remove_all(device);
}

BENCHMARK_CAPTURE(InstallBundles, BareLibarchive, WithBareLibarchive)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InstallBundles, Client, AsTheClientDoes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
