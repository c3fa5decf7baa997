#include "hotupdate/load_il_hot_fixed_version.h"

#include "assets/resource_path.h"
#include "core/base64.h"
#include "core/client_config.h"
#include "core/debug_log.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/script/library_signature.h"

namespace wm {
namespace {

using LibrarySignature::kSignatureSuffix;

constexpr float kTimeoutSeconds = 10;

}  // namespace

bool IsSignedByPublisher(std::string_view library, std::string_view signature) {
    std::string key;
    Guard("libraryPublicKey", [&] { key = Base64::Decode(ClientConfig::Current().libraryPublicKey); });
    return LibrarySignature::Verify(library, signature, key);
}

LoadILHotFixedVersion::LoadILHotFixedVersion(std::string name, std::filesystem::path localFolder,
                                             Action<const std::string&> onProgress)
    : name(std::move(name)),
      assetName(Format("{0}/{1}", this->name, LibrarySignature::kLibraryFile)),
      localSaveHotFixedILPath(std::move(localFolder)),
      onLoadILHotFixedProgress(std::move(onProgress)) {}

Task LoadILHotFixedVersion::LoadHotfixedFilesConfigCO() {
    if (!Files::IsSafeRelativeName(name) || Contains(name, "/")) {
        co_return;
    }
    onLoadILHotFixedProgress(assetName);
    std::error_code unreadable;
    if (std::filesystem::exists(LocalFile(), unreadable)) {
        Guard(assetName, [this] { ReadLocal(); });
    } else {
        co_await Download();
    }
}

std::filesystem::path LoadILHotFixedVersion::LocalFile(std::string_view suffix) const {
    return localSaveHotFixedILPath / (assetName + std::string(suffix));
}

void LoadILHotFixedVersion::ReadLocal() {
    DebugLog::LogFormat("local dll -> {0}", LocalFile().string());
    std::string bytes = Files::Read(LocalFile());
    if (IsSignedByPublisher(bytes, Files::ReadIfPresent(LocalFile(kSignatureSuffix)).value_or(""))) {
        library = std::move(bytes);
        return;
    }
    std::filesystem::remove(LocalFile());
    std::filesystem::remove(LocalFile(kSignatureSuffix));
}

Task LoadILHotFixedVersion::Download() {
    DebugLog::LogFormat("remote dll -> {0}", assetName);
    const std::string address = ResourcePath::GetRemoteHotFixedILPath(assetName);
    DebugLog::Log(address);
    const Ref<HttpCall> libraryCall = Http::Send({.url = address, .timeout = kTimeoutSeconds});
    const Ref<HttpCall> signatureCall =
        Http::Send({.url = address + kSignatureSuffix, .timeout = kTimeoutSeconds});
    co_await libraryCall->Done();
    co_await signatureCall->Done();

    const HttpResponse& bytes = libraryCall->Response();
    const HttpResponse& signature = signatureCall->Response();
    if (!bytes.Ok() || !signature.Ok() || !IsSignedByPublisher(bytes.body, signature.body)) {
        co_return;
    }
    library = bytes.body;
    // The library goes last, so that it never lies there without its signature.
    Guard(assetName, [&] {
        Files::WriteAtomically(LocalFile(kSignatureSuffix), signature.body);
        Files::WriteAtomically(LocalFile(), bytes.body);
    });
}

}  // namespace wm
