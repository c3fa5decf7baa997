/*
 * Serves files by path, looking first at what was published in memory and then at the tree on
 * disk. Paths in the folder of any announced resource number are led to the packed folder, so
 * publications are stored there and merely raise the number. `published` and `resVersion` are
 * guarded by the host's lock: requests hold it already, and the public methods take it through
 * `Run`.
 */
#include "sandbox/http/resource_server.h"

#include <optional>
#include <utility>

#include "assets/asset_bundle_const.h"
#include "core/md5_utility.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/io/files.h"

namespace wm::sandbox {
namespace {

std::string BundleFolder(int resVersion) {
    return Format("assetbundle/{0}/{1}/", AssetBundleConst::kPlatformFolder, resVersion);
}

// The resource number of a path in a bundle folder, and the rest of the path.
std::optional<std::pair<int, std::string>> InBundleFolder(const std::string& path) {
    const std::string prefix = Format("assetbundle/{0}/", AssetBundleConst::kPlatformFolder);
    // For example, 12/ui/a below the platform folder gives 12 and "ui/a". A path shorter than the
    // prefix finds no slash here, which the next check turns away.
    const std::size_t slash = path.find('/', prefix.size());
    if (!path.starts_with(prefix) || slash == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<int> number =
        TryParse<int>(std::string_view(path).substr(prefix.size(), slash - prefix.size()));
    if (!number) {
        return std::nullopt;
    }
    return std::pair(*number, path.substr(slash + 1));
}

}  // namespace

// `tree` has to be declared before `packedVersion`, which is read from it, and that before
// `resVersion`.
ResourceServer::ResourceServer(std::filesystem::path serverTree)
    : tree(std::move(serverTree)),
      packedVersion(Parse<int>(Files::Read(tree / "version.txt"))),
      resVersion(packedVersion) {
    host.Route("/", [this](const WebRequest& request) {
        // Splitting and joining drops leading and doubled slashes: "/a//b" becomes "a/b", the form
        // of the keys in `published`.
        return Find(PackedPath(Join(SplitNonEmpty(request.path, "/"), "/")));
    });
}

std::string ResourceServer::PackedPath(const std::string& path) const {
    const auto inFolder = InBundleFolder(path);
    // Every number announced since the packing shares the packed folder, so that a client that was told an
    // earlier number before a publication still finds its files.
    if (!inFolder || inFolder->first < packedVersion || inFolder->first > resVersion) {
        return path;
    }
    return BundleFolder(packedVersion) + inFolder->second;
}

int ResourceServer::ResVersion() {
    int version = 0;
    host.Run([&] { version = resVersion; });
    return version;
}

// A file for a bundle folder has to be put under the packed number, since requests for later
// numbers are rewritten to it before the lookup.
void ResourceServer::Put(const std::string& path, std::string bytes) {
    host.Run([&] { published[path] = std::move(bytes); });
}

void ResourceServer::PublishArchive(const std::string& loadName, std::string archive) {
    host.Run([&] {
        const std::string folder = BundleFolder(packedVersion);
        const std::string listPath = folder + AssetBundleConst::LZMAASSETBUNDLEINFOFILE;
        // Starts from the list as last published, so that earlier publications stay in it.
        List<std::string> lines = SplitNonEmpty(Find(listPath).body, "\n");
        // The tab keeps "ui" from also removing the line of "ui2".
        lines.RemoveAll([&](const std::string& line) { return line.starts_with(loadName + "\t"); });
        lines.push_back(
            Format("{0}\t{1}\t{2}\t{3}\n", loadName, archive.size(), MD5Utility::Md5(archive), ++resVersion));
        published[listPath] = Join(lines, "\n");
        // Moved last, because the line above needs the archive's size and digest.
        published[folder + MD5Utility::GetABPathMD5String(loadName)] = std::move(archive);
    });
}

WebReply ResourceServer::Find(const std::string& path) const {
    if (const auto found = published.find(path); found != published.end()) {
        return {found->second};
    }
    if (Files::IsSafeRelativeName(path) && std::filesystem::is_regular_file(tree / path)) {
        return {Files::Read(tree / path)};
    }
    return {.status = WebReply::kNotFound};
}

}  // namespace wm::sandbox
