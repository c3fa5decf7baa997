#include "engine/io/asset_bundle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_loop.h"
#include "support/log_check.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

TEST(AssetBundle, RoundTripsAndRefusesDamage) {
    const std::string bytes = AssetBundle::Encode({{"Sys/Table.tsv", "payload"}, {"empty.txt", ""}});
    const auto bundle = AssetBundle::Decode("config", bytes);
    EXPECT_EQ(bundle->Load<TextAsset>("sys/TABLE")->text, "payload");
    EXPECT_EQ(bundle->Load<TextAsset>("empty")->text, "");
    EXPECT_FALSE(bundle->Load<Prefab>("sys/table"));

    EXPECT_THROW(AssetBundle::Decode("config", bytes.substr(0, bytes.size() / 2)), Error);
    EXPECT_THROW(AssetBundle::Decode("config", ReplaceAll(bytes, "payload", "paylord")), Error);
}

// The folder's bundles are read from their files, which must be checked as those in memory are: a bundle
// whose list is lost does not open, and a damaged file fails its own load.
TEST(AssetBundle, FolderResolverReadsFilesAndRefusesDamage) {
    const test::TempFolder folder;
    const std::string bytes = AssetBundle::Encode({{"Sys/Table.tsv", "payload"}, {"Note.txt", "note"}});
    folder.Write("bundles/config.bundle", bytes);
    folder.Write("bundles/damaged.bundle", ReplaceAll(bytes, "payload", "paylord"));
    folder.Write("bundles/short.bundle", bytes.substr(0, bytes.size() / 2));
    const Assets::Resolver resolve = Assets::FolderResolver(folder / "bundles");

    EXPECT_EQ(resolve("config")->Load<TextAsset>("sys/table")->text, "payload");
    EXPECT_FALSE(resolve("absent"));
    EXPECT_THROW(resolve("short"), Error);
    const Ref<AssetBundle> damaged = resolve("damaged");
    EXPECT_EQ(damaged->Load<TextAsset>("note")->text, "note");
    EXPECT_FALSE(damaged->Load<TextAsset>("sys/table"));
    EXPECT_EQ(test::ExpectError("damaged:Sys/Table.tsv"), 1);
}

// A decoder that keeps its file's bytes takes those of a lent file rather than copying them.
TEST(AssetBundle, KeptBytesOfALentFileAreTakenAndOthersCopied) {
    AssetFile file{"art", "sky", "png", std::string(4096, 'x')};
    const char* const bytes = file.bytes.data();
    EXPECT_NE(file.KeptBytes().data(), bytes);
    EXPECT_EQ(file.bytes.size(), 4096U);

    file.isLent = true;
    EXPECT_EQ(file.KeptBytes().data(), bytes);
}

// What a bundle on disk reads for a decoding is what the same bundle held whole gives, and it lets it go
// after.
TEST(AssetBundle, OpenedFromItsFileReadsAFileWhenItIsDecoded) {
    const test::TempFolder folder;
    const AssetBundle::Files files = {{"Sys/Table.tsv", "payload"}, {"empty.txt", ""}, {"Note.TXT", "note"}};
    folder.Write("config.bundle", AssetBundle::Encode(files));
    const auto bundle = AssetBundle::Open("config", folder / "config.bundle");
    const auto whole = AssetBundle::Decode("config", AssetBundle::Encode(files));
    for (const AssetFile& file : bundle->AllFiles()) {
        EXPECT_EQ(file.bytes, "");
        EXPECT_EQ(bundle->Read(file), whole->Read(whole->AllFiles()[&file - bundle->AllFiles().data()]));
    }
    EXPECT_EQ(bundle->Load<TextAsset>("sys/table")->text, "payload");
    EXPECT_EQ(bundle->AllFiles().front().bytes, "");
    EXPECT_TRUE(bundle->HasSameFiles(*whole));
    EXPECT_FALSE(AssetBundle::Open("config", folder / "absent.bundle"));

    // An update puts another file in its place.
    folder.Write("config.bundle", AssetBundle::Encode({{"Sys/Table.tsv", "changed"}, {"empty.txt", ""}}));
    EXPECT_EQ(bundle->Load<TextAsset>("empty")->text, "");
    EXPECT_THROW(bundle->Read(bundle->AllFiles().back()), Error);
    EXPECT_FALSE(bundle->Load<TextAsset>("note"));
    EXPECT_EQ(test::ExpectError("config:Note.txt"), 1);
    EXPECT_FALSE(bundle->HasSameFiles(*AssetBundle::Open("config", folder / "config.bundle")));
}

// Opening reads the list of files only, so a bundle vouches for a file from its first read: once an update
// has replaced the bundle's file, a file read before reads on while it is the same, and one not read yet
// fails.
TEST(AssetBundle, AfterAnUpdateReadsOnlyTheFilesItHasReadBefore) {
    const test::TempFolder folder;
    const AssetBundle::Files files = {{"Sys/Table.tsv", "payload"}, {"empty.txt", ""}, {"Note.TXT", "note"}};
    const std::string path = folder / "config.bundle";
    folder.Write("config.bundle", AssetBundle::Encode(files));
    const auto bundle = AssetBundle::Open("config", path);
    EXPECT_TRUE(AssetBundle::Open("config", path)->HasSameFiles(*AssetBundle::Open("config", path)));
    EXPECT_EQ(bundle->Read(bundle->AllFiles()[0]), "payload");
    EXPECT_EQ(bundle->Read(bundle->AllFiles()[1]), "");

    const auto openedTime = std::filesystem::last_write_time(path);
    folder.Write(
        "config.bundle",
        AssetBundle::Encode({{"Sys/Table.tsv", "payload"}, {"empty.txt", "new"}, {"Note.TXT", "note"}}));
    std::filesystem::last_write_time(path, openedTime + std::chrono::seconds(1));
    EXPECT_EQ(bundle->Read(bundle->AllFiles()[0]), "payload");
    EXPECT_THROW(bundle->Read(bundle->AllFiles()[1]), Error);
    EXPECT_THROW(bundle->Read(bundle->AllFiles()[2]), Error);
    EXPECT_FALSE(bundle->HasSameFiles(*AssetBundle::Open("config", path)));
}

// Reads its file's first bytes at once and the whole file again later, as a picture does.
class Head : public Asset {
public:
    static constexpr std::string_view kExtensions = "head";
    static Ref<Head> Decode(const AssetFile& file) {
        auto head = MakeRef<Head>();
        head->start = AssetBundle::ReadStart(file, 4);
        head->again = AssetBundle::ReadingAgain(file);
        return head;
    }

    std::string start;
    std::function<std::string()> again;
};

[[maybe_unused]] const bool kHeadReadsItsFile = Assets::SetReadsItsFile(kAssetKind<Head>);

AssetBundle::Files ManyFiles() {
    AssetBundle::Files files;
    for (int i = 0; i < 40; ++i) {
        files.emplace_back(Format("Part{0}.txt", i), Format("part {0}", i));
    }
    // Longer than a read block, between small ones.
    files.insert(files.begin() + 20, {"Sheet.head", std::string(200'000, 's') + "end"});
    files.emplace_back("last.txt", "");
    return files;
}

// A file is read from where the list put it, whatever lies before it, and is checked there as a walk from the
// start checks it: its bytes against the entry's checksum, its header against the list.
TEST(AssetBundle, ReadsAFileFromItsPlaceAndRefusesItDamaged) {
    const test::TempFolder folder;
    const AssetBundle::Files files = ManyFiles();
    const std::string bytes = AssetBundle::Encode(files);
    folder.Write("parts.bundle", bytes);
    const auto bundle = AssetBundle::Open("parts", folder / "parts.bundle");
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(bundle->Read(bundle->AllFiles()[i]), files[i].second) << files[i].first;
    }
    const Ref<Head> head = bundle->Load<Head>("sheet");
    EXPECT_EQ(head->start, "ssss");
    EXPECT_EQ(head->again(), files[20].second);

    const std::size_t sheetData = bytes.find("ssss");
    // The file's own header, which comes before the list's copy of its name.
    const std::size_t sheetHeader = bytes.find("Sheet.head") - 30;
    const struct {
        const char* what;
        std::size_t at;
    } kDamages[] = {
        {"a byte of the file", sheetData + 1000},
        {"the last byte of the file", sheetData + files[20].second.size() - 1},
        {"the method in its header", sheetHeader + 8},
        {"the length of its header's extra field", sheetHeader + 28},
    };
    for (const auto& damage : kDamages) {
        std::string damaged = bytes;
        damaged[damage.at] = static_cast<char>(damaged[damage.at] ^ 0x11);
        folder.Write("damaged.bundle", damaged);
        const Ref<AssetBundle> opened = AssetBundle::Open("damaged", folder / "damaged.bundle");
        EXPECT_THROW(opened->Read(opened->AllFiles()[20]), Error) << damage.what;
        EXPECT_EQ(opened->Read(opened->AllFiles()[21]), files[21].second) << damage.what;
    }
}

// An update that moves the files: one read before is found by its name, and must still be what it was.
TEST(AssetBundle, AfterAnUpdateThatMovesItsFilesFindsThemByName) {
    const test::TempFolder folder;
    const std::string path = folder / "parts.bundle";
    AssetBundle::Files files = ManyFiles();
    folder.Write("parts.bundle", AssetBundle::Encode(files));
    const auto bundle = AssetBundle::Open("parts", path);
    EXPECT_EQ(bundle->Read(bundle->AllFiles()[30]), files[30].second);
    EXPECT_EQ(bundle->Read(bundle->AllFiles()[31]), files[31].second);

    const auto openedTime = std::filesystem::last_write_time(path);
    files[0].second = "a longer first part";
    files[31].second = "changed";
    folder.Write("parts.bundle", AssetBundle::Encode(files));
    std::filesystem::last_write_time(path, openedTime + std::chrono::seconds(1));
    EXPECT_EQ(bundle->Read(bundle->AllFiles()[30]), files[30].second);
    EXPECT_THROW(bundle->Read(bundle->AllFiles()[31]), Error);
    EXPECT_THROW(bundle->Read(bundle->AllFiles()[32]), Error);
}

// Keeps its file's bytes for good, as a face does.
class Kept : public Asset {
public:
    static constexpr std::string_view kExtensions = "kept";
    static Ref<Kept> Decode(const AssetFile& file) {
        auto kept = MakeRef<Kept>();
        kept->bytes = AssetBundle::KeepBytes(file);
        return kept;
    }

    std::shared_ptr<const std::string_view> bytes;
};

[[maybe_unused]] const bool kKeptReadsItsFile = Assets::SetReadsItsFile(kAssetKind<Kept>);

// Whether the address lies in a mapping of the file, rather than in memory of the process's own.
bool IsMappedFrom(const void* address, const std::string& path) {
    std::ifstream maps("/proc/self/maps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        std::istringstream(line) >> std::hex >> from >> dash >> to;
        if (at >= from && at < to) {
            return line.ends_with(std::filesystem::canonical(path).string());
        }
    }
    return false;
}

// A file that a decoder keeps for good is mapped from its bundle's file, checked as a read checks it, and
// outlives the bundle and an update of its file; a bundle in memory holds it as before.
TEST(AssetBundle, AFileKeptForGoodIsMappedFromItsBundleAndChecked) {
    const test::TempFolder folder;
    const std::string path = folder / "parts.bundle";
    AssetBundle::Files files = ManyFiles();
    files.insert(files.begin() + 10, {"Face.kept", std::string(300'000, 'f') + "end"});
    const std::string bytes = AssetBundle::Encode(files);
    folder.Write("parts.bundle", bytes);
    Ref<AssetBundle> bundle = AssetBundle::Open("parts", path);
    const Ref<Kept> face = bundle->Load<Kept>("face");
    ASSERT_TRUE(face);
    EXPECT_EQ(*face->bytes, files[10].second);
    EXPECT_TRUE(IsMappedFrom(face->bytes->data(), path));
    bundle = nullptr;
    folder.Write("parts.bundle", AssetBundle::Encode({{"Other.txt", "other"}}));
    EXPECT_EQ(*face->bytes, files[10].second);

    std::string damaged = bytes;
    damaged[bytes.find("fff") + 1000] = 'g';
    folder.Write("damaged.bundle", damaged);
    EXPECT_FALSE(AssetBundle::Open("damaged", folder / "damaged.bundle")->Load<Kept>("face"));
    EXPECT_EQ(test::ExpectError("damaged:Face.kept"), 1);

    const auto whole = AssetBundle::Decode("parts", bytes);
    EXPECT_EQ(*whole->Load<Kept>("face")->bytes, files[10].second);
}

// Of the mapping that holds the address, in kilobytes.
int ResidentKilobytesAround(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool isIt = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        if (std::istringstream(line) >> std::hex >> from >> dash >> to && dash == '-') {
            isIt = at >= from && at < to;
        } else if (isIt && line.starts_with("Rss:")) {
            return std::stoi(line.substr(4));
        }
    }
    return -1;
}

// A keeper that has read all of a mapped file once lets its pages go, and reads the same bytes again from the
// file; bytes held in memory are left as they are.
TEST(AssetBundle, AKeptFileLetsGoOfThePagesReadOnlyWhereItIsMapped) {
    const test::TempFolder folder;
    const std::string path = folder / "parts.bundle";
    AssetBundle::Files files = ManyFiles();
    files.insert(files.begin() + 10, {"Face.kept", std::string(1'000'000, 'f') + "end"});
    const std::string bytes = AssetBundle::Encode(files);
    folder.Write("parts.bundle", bytes);
    const Ref<Kept> face = AssetBundle::Open("parts", path)->Load<Kept>("face");
    ASSERT_TRUE(face);
    EXPECT_EQ(*face->bytes, files[10].second);
    EXPECT_GE(ResidentKilobytesAround(face->bytes->data()), 900);
    AssetBundle::LetGoOfPagesRead(face->bytes);
    EXPECT_LT(ResidentKilobytesAround(face->bytes->data()), 100);
    EXPECT_EQ(*face->bytes, files[10].second);

    const Ref<Kept> held = AssetBundle::Decode("parts", bytes)->Load<Kept>("face");
    AssetBundle::LetGoOfPagesRead(held->bytes);
    EXPECT_EQ(*held->bytes, files[10].second);
}

void RunFor(double seconds) {
    const double end = Time::UnscaledNow() + seconds;
    while (Time::UnscaledNow() < end) {
        SceneLoop::RunFrame(Time::kLongestFrame);
    }
}

// A model that nothing holds or shows is decoded anew once its lifetime is over; one that is shown stays, and
// so do the assets of a kind that does not expire.
TEST(AssetBundle, ReleasesModelsThatNothingUsesForTheirLifetime) {
    const auto bundle = MakeRef<AssetBundle>(
        "model/cart",
        AssetBundle::Files{{"cart.xml", "<Node/>"}, {"shown.xml", "<Node/>"}, {"note.txt", "n"}});
    const Weak<Prefab> cart = bundle->Load<Prefab>("cart");
    const Weak<Prefab> shown = bundle->Load<Prefab>("shown");
    const Handle<Node> copy = shown.Lock()->Instantiate();
    const Weak<TextAsset> note = bundle->Load<TextAsset>("note");

    RunFor(Assets::kUnusedLifetime / 2);
    EXPECT_TRUE(cart.Lock());
    EXPECT_EQ(bundle->Load<Prefab>("cart"), cart.Lock());
    RunFor(Assets::kUnusedLifetime * 2);
    EXPECT_FALSE(cart.Lock());
    EXPECT_TRUE(shown.Lock());
    EXPECT_TRUE(note.Lock());
    EXPECT_TRUE(bundle->Load<Prefab>("cart"));

    copy->Destroy();
    RunFor(Assets::kUnusedLifetime * 2);
    EXPECT_FALSE(shown.Lock());
    SceneLoop::Shutdown();
}

// An asset for one use is the caller's alone, unless one was decoded and kept before.
TEST(AssetBundle, GivesAnAssetForOneUseWithoutKeepingIt) {
    const auto bundle = MakeRef<AssetBundle>("ui/board", AssetBundle::Files{{"board.xml", "<Node/>"}});
    const Ref<Asset> once = bundle->LoadForOneUse("board", kAssetKind<Prefab>);
    ASSERT_TRUE(once.As<Prefab>());
    EXPECT_EQ(once.Shared().use_count(), 1);
    EXPECT_NE(bundle->LoadForOneUse("board", kAssetKind<Prefab>), once);
    EXPECT_FALSE(bundle->HoldsDecoded());

    const Ref<Prefab> kept = bundle->Load<Prefab>("board");
    EXPECT_NE(kept, once.As<Prefab>());
    EXPECT_EQ(bundle->LoadForOneUse("board", kAssetKind<Prefab>).As<Prefab>(), kept);
    EXPECT_FALSE(bundle->LoadForOneUse("missing", kAssetKind<Prefab>));
    SceneLoop::Shutdown();
}

// Weighs as much as its text says, in budgets of idle assets; nothing ever uses it but its holders.
class Ballast : public Asset {
public:
    static constexpr std::string_view kExtensions = "ballast";
    static Ref<Ballast> Decode(const AssetFile& file) {
        auto ballast = MakeRef<Ballast>();
        ballast->budgets = std::stod(file.bytes);
        return ballast;
    }

    double budgets = 0;
};

[[maybe_unused]] const bool kBallastExpires = Assets::SetInUseTest(
    kAssetKind<Ballast>, [](const Asset&) { return false; },
    [](const Asset& asset) {
        return static_cast<std::size_t>(static_cast<const Ballast&>(asset).budgets *
                                        static_cast<double>(Assets::kIdleBudgetBytes));
    });

// Idle assets that weigh more than the budget together go before their lifetime, least recently loaded
// first, until the rest fits; what is held is neither counted nor released.
TEST(AssetBundle, KeepsWhatNothingUsesWithinItsBudget) {
    const auto bundle = MakeRef<AssetBundle>("model/hold", AssetBundle::Files{{"first.ballast", "0.4"},
                                                                              {"second.ballast", "0.4"},
                                                                              {"third.ballast", "0.4"},
                                                                              {"held.ballast", "2"}});
    const Weak<Ballast> first = bundle->Load<Ballast>("first");
    RunFor(1);
    const Weak<Ballast> second = bundle->Load<Ballast>("second");
    const Ref<Ballast> held = bundle->Load<Ballast>("held");
    RunFor(1);
    EXPECT_EQ(bundle->Load<Ballast>("first"), first.Lock());
    RunFor(1);
    const Weak<Ballast> third = bundle->Load<Ballast>("third");
    RunFor(Assets::kUnusedLifetime / 4);
    EXPECT_FALSE(second.Lock());
    EXPECT_TRUE(first.Lock());
    EXPECT_TRUE(third.Lock());
    EXPECT_EQ(bundle->Load<Ballast>("held"), held);
    SceneLoop::Shutdown();
}

TEST(AssetBundle, FollowsReferencesAndReportsACircleOnce) {
    const auto parts = MakeRef<AssetBundle>("model/wheel", AssetBundle::Files{{"wheel.xml", "<Node/>"}});
    Assets::SetResolver([parts](const std::string& name) { return name == parts->Name() ? parts : nullptr; });
    AssetBundle bundle("model/cart", {{"cart.xml", "<Node><Instance src='axle'/></Node>"},
                                      {"axle.xml", "<Node><Instance src='Model/Wheel'/></Node>"},
                                      {"circle.xml", "<Node><Instance src='circle'/></Node>"}});
    EXPECT_TRUE(bundle.Load<Prefab>("cart")->Root()->Find("axle/wheel"));
    EXPECT_FALSE(bundle.Load<Prefab>("circle"));
    EXPECT_EQ(test::ExpectError("model/cart:circle.xml:1"), 1);
}

}  // namespace
}  // namespace wm
