// The input is one byte that chooses what the resource server is answering, and then its answer.
#include <unistd.h>

#include <filesystem>

#include "assets/asset_bundle_base_info.h"
#include "assets/asset_bundle_encryption.h"
#include "assets/lzma_decompress_mgr.h"
#include "engine/io/files.h"
#include "fuzz/fuzz_target.h"

namespace wm {
namespace {

void ReadList(std::string_view text) {
    for (const bool compressed : {true, false}) {
        for (const auto& [name, bundle] : AssetBundleBaseInfo::AnalysisAssetBundleInfo(compressed, text)) {
            fuzz::Require(Files::IsSafeRelativeName(bundle->LoadABName));
        }
    }
}

void Unscramble(std::string_view archive) {
    Guard("Archive", [&] {
        fuzz::Require(AssetBundleEncryption::DecryBytes(std::string(archive), "ui/bag").size() <=
                      archive.size());
    });
}

// Nothing but the expected file ever appears, and that only on success.
void Extract(std::string_view archive) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / Format("wildmere-fuzz-{0}", getpid());
    const bool extracted = QNLzmaDecompressMgr::DecompressFileLZMA(std::span(archive), folder / "bag");
    fuzz::Require(fs::remove(folder / "bag") == extracted);
    fuzz::Require(fs::remove_all(folder) <= 1);
}

void OpenBundle(std::string_view bytes) {
    Guard("Bundle", [&] { AssetBundle::Decode("ui/bag", bytes); });
}

void ReadAnswer(std::string_view input) {
    constexpr std::array kReaders{ReadList, Unscramble, Extract, OpenBundle};
    const auto reader = kReaders[fuzz::TakeChoice(input, kReaders.size())];
    reader(input);
}

}  // namespace
}  // namespace wm

WM_FUZZ_TARGET(wm::ReadAnswer)
