#include "packer/publisher.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "assets/asset_bundle_const.h"
#include "assets/asset_bundle_encryption.h"
#include "assets/trvx_ab_file_name_mgr.h"
#include "core/md5_utility.h"
#include "engine/io/files.h"
#include "packer/files.h"
#include "packer/parallel.h"
#include "packer/seven_zip.h"
#include "packer/tables/table.h"

namespace wm::pack {

namespace {

constexpr const char* kPolicyBundle = "config/sys/loadabpolicy";
constexpr const char* kListHeader = "Wildmere bundles\nAssetName\tSize\tABHash\tVersion\n";

struct Shipment {
    std::string name;
    std::string hash;
    std::string archive;
    int version = 0;
};

// What the last run published.
class Ledger {
public:
    explicit Ledger(Path source) : file(std::move(source)) {
        if (std::filesystem::exists(file)) {
            for (const auto& [number, cells] : ReadTabSeparated(file)) {
                entries[cells.at(0)] = {cells.at(1), std::stoi(cells.at(2))};
                newest = std::max(newest, entries[cells[0]].version);
            }
        }
    }

    // The version it had, if its content is the same; else one above any so far. Versions follow the clock,
    // so that an installed client still takes what is packed after the build folder was deleted.
    int VersionOf(const std::string& name, const std::string& hash) {
        using namespace std::chrono;
        constexpr sys_days kEpoch = 2026y / January / 1;
        Entry& entry = entries[name];
        if (entry.hash != hash) {
            entry = {hash, std::max(newest + 1, static_cast<int>(floor<seconds>(opened - kEpoch).count()))};
        }
        return entry.version;
    }

    void Save() const {
        std::string text;
        for (const auto& [name, entry] : entries) {
            text += fmt::format("{}\t{}\t{}\n", name, entry.hash, entry.version);
        }
        Files::WriteAtomically(file, text);
    }

private:
    struct Entry {
        std::string hash;
        int version = 0;
    };

    Path file;
    std::map<std::string, Entry> entries;
    int newest = 0;
    std::chrono::system_clock::time_point opened = std::chrono::system_clock::now();
};

std::vector<std::string> NamesOf(const Bundles& bundles) {
    std::vector<std::string> names;
    for (const auto& [name, files] : bundles) {
        // Installed under their load names, the one would be a file where the other needs a folder.
        const auto inside = bundles.lower_bound(name + '/');
        if (inside != bundles.end() && inside->first.starts_with(name + '/')) {
            throw std::runtime_error(
                fmt::format("the bundles {} and {} cannot both exist", name, inside->first));
        }
        names.push_back(name);
    }
    return names;
}

std::string Archive(const std::string& name, const std::string& bytes, const std::string& hash,
                    const Path& cache) {
    return Remembered(cache, name + hash, [&] {
        return AssetBundleEncryption::EncryBytes(SevenZip(Path(name).filename().string(), bytes), name);
    });
}

Shipment Stage(const std::string& name, const AssetBundle::Files& files, const Path& cache,
               OutputTree& tree) {
    const std::string bytes = AssetBundle::Encode(files);
    tree.Put("bundles/" + name + ".bundle", bytes);
    const std::string hash = Fingerprint(bytes);
    return {name, hash, Archive(name, bytes, hash, cache)};
}

std::string ListLine(const Shipment& shipment) {
    return fmt::format("{}\t{}\t{}\t{}\n", shipment.name, shipment.archive.size(), shipment.hash,
                       shipment.version);
}

void WriteFolder(const std::string& folder, const std::vector<Shipment>& shipments, OutputTree& tree) {
    std::string list = kListHeader;
    for (const Shipment& shipment : shipments) {
        tree.Put(folder + MD5Utility::GetABPathMD5String(shipment.name), shipment.archive);
        list += ListLine(shipment);
    }
    tree.Put(folder + AssetBundleConst::LZMAASSETBUNDLEINFOFILE, list);
}

// The vest edition installs a fixed list, and counts as installed only when the package has all of it. What
// the content has nothing for holds only a note, and is on no list, so that the main edition never sees it.
void CompleteVestEdition(const std::string& folder, const Bundles& bundles, const Path& cache,
                         OutputTree& tree) {
    TRVXABFileNameMgr vest;
    vest.Init();
    const bool hasThatEdition =
        vest.GetABNameList().Any([&](const std::string& name) { return bundles.contains(name); });
    if (!hasThatEdition) {
        return;
    }
    const std::string note =
        AssetBundle::Encode({{"absent.txt", "The content has nothing for this bundle."}});
    for (const std::string& name : vest.GetABNameList()) {
        if (!bundles.contains(name)) {
            tree.Put(folder + MD5Utility::GetABPathMD5String(name),
                     Archive(name, note, Fingerprint(note), cache));
        }
    }
}

}  // namespace

void Publish(Bundles bundles, const BundleRules& rules, const Path& cache, OutputTree& tree) {
    AssetBundle::Files& policy = bundles[kPolicyBundle];
    const std::vector<std::string> names = NamesOf(bundles);
    policy = {{"loadabpolicy.txt", rules.PolicyTable(names)}};

    std::vector<Shipment> shipments(names.size());
    ForEachInParallel(names.size(), [&](size_t index) {
        shipments[index] = Stage(names[index], bundles.at(names[index]), cache / "archives", tree);
    });

    // Clients keep a list for as long as the resource number stays, so that moves with any version. Adding
    // or removing a bundle changes the policy table, and so a version too.
    Ledger ledger(cache / "versions.tsv");
    int resourceNumber = 0;
    for (Shipment& shipment : shipments) {
        shipment.version = ledger.VersionOf(shipment.name, shipment.hash);
        resourceNumber = std::max(resourceNumber, shipment.version);
    }
    ledger.Save();

    tree.Put("server/version.txt", std::to_string(resourceNumber));
    WriteFolder(fmt::format("server/assetbundle/{}/{}/", AssetBundleConst::kPlatformFolder, resourceNumber),
                shipments, tree);
    std::erase_if(shipments, [&](const Shipment& shipment) { return !rules.For(shipment.name).inPackage; });
    const std::string package = fmt::format("package/{}/", AssetBundleConst::kPlatformFolder);
    WriteFolder(package, shipments, tree);
    CompleteVestEdition(package, bundles, cache / "archives", tree);
}

}  // namespace wm::pack
