#include <archive.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "assets/asset_bundle_base_info.h"
#include "assets/asset_bundle_const.h"
#include "assets/asset_bundle_encryption.h"
#include "assets/lzma_decompress_mgr.h"
#include "engine/io/files.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

constexpr int kBundleCount = 200;

struct Sample {
    std::string name;
    std::string scrambled;
    std::string plain;
};

std::string ReadPackaged(const std::string& name) {
    return Files::Read(WM_CONTENT_DIR "/package/Linux/" + name);
}

// The package's bundles, over again if there are too few.
std::vector<Sample> ReadSamples() {
    const auto bundles = AssetBundleBaseInfo::AnalysisAssetBundleInfo(
                             true, ReadPackaged(AssetBundleConst::LZMAASSETBUNDLEINFOFILE))
                             .Values();
    std::vector<Sample> samples;
    for (int index = 0; index < kBundleCount; ++index) {
        const auto& info = bundles[index % bundles.Count()];
        const std::string scrambled = ReadPackaged(info->FileName);
        samples.push_back(
            {info->LoadABName, scrambled, AssetBundleEncryption::DecryBytes(scrambled, info->LoadABName)});
    }
    return samples;
}

void WithBareLibarchive(const Sample& sample, const fs::path& target) {
    fs::create_directories(target.parent_path());
    archive* reader = archive_read_new();
    archive_read_support_format_7zip(reader);
    archive_read_open_memory(reader, sample.plain.data(), sample.plain.size());
    archive_entry* entry = nullptr;
    archive_read_next_header(reader, &entry);
    std::FILE* file = std::fopen(target.c_str(), "wb");
    archive_read_data_into_fd(reader, fileno(file));
    std::fclose(file);
    archive_read_free(reader);
}

void AsTheClientDoes(const Sample& sample, const fs::path& target) {
    const std::string plain = AssetBundleEncryption::DecryBytes(sample.scrambled, sample.name);
    QNLzmaDecompressMgr::DecompressFileLZMA(std::span(plain), target.string());
}

void InstallBundles(benchmark::State& state, void (*install)(const Sample&, const fs::path&)) {
    const std::vector<Sample> samples = ReadSamples();
    const fs::path device = fs::temp_directory_path() / ("wildmere-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        for (std::size_t index = 0; index < samples.size(); ++index) {
            install(samples[index], device / std::to_string(index) / samples[index].name);
        }
        state.PauseTiming();
        fs::remove_all(device);
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(InstallBundles, BareLibarchive, WithBareLibarchive)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InstallBundles, Client, AsTheClientDoes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
