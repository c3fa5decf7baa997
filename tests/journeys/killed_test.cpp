// The client dies in the middle of writing a file. The next start, in another process, finds nothing amiss.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "app/game_data_center.h"
#include "assets/resource_path.h"
#include "assets/update/asset_bundle_version_mgr.h"
#include "core/local_save.h"
#include "engine/base/workers.h"
#include "engine/gui/texture_widget.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "engine/io/settings_store.h"
#include "engine/platform/folders.h"
#include "engine/scene/scene_loop.h"
#include "runes/rune_local_save.h"
#include "sandbox/sandbox.h"
#include "social/ranks/rank_ui.h"
#include "support/game/archives.h"
#include "support/game/journey.h"
#include "support/game/rerun.h"
#include "support/game/thorough.h"
#include "support/temp_folder.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Rerun;

constexpr char kProfileVariable[] = "WILDMERE_PROFILE";

/// Given only to the process that is to die.
constexpr char kMomentVariable[] = "WILDMERE_MOMENT";

/// For each of the kinds, and for the settings of the world's features alone, whose writes are many.
constexpr int kThoroughKills = 17;
constexpr int kThoroughFeatureKills = 50;
constexpr int kFilesOfAnInstall = 200;
constexpr int kUpdatedBundles = 6;
constexpr int kLongestCutWrite = 2000;
constexpr char kPageFolder[] = "news/";
constexpr char kSettingKey[] = "diary";
constexpr int kMostFramesOfDecoding = 6;
constexpr double kDecodeSeconds = 0.05;

/// The next write that takes a file beyond this size is cut off there, and the process with it.
void DieWritingPast(int bytes) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

int CountFiles(const fs::path& folder) {
    int count = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator file(folder, error); file != end(file); file.increment(error)) {
        ++count;
    }
    return count;
}

std::string LongText(char letter) {
    return std::string(2 * kLongestCutWrite, letter);
}

std::string UpdatedName(int number) {
    return Format("{0}page{1}", kPageFolder, number);
}

std::string Installed(const std::string& name) {
    return Files::Read(ResourcePath::GetPersistDataFilePathByHandleLocalUrl(name));
}

/// Enough to make the settings file several times the longest cut, so that a kill lands anywhere in it.
constexpr int kRunesMarkedAtOnce = 40;
constexpr int kLongestFeatureCut = 12000;

/// A setting that a feature of the world keeps and reads back, with two values of the kind it writes.
struct FeatureSetting {
    const char* key;
    int first;
    int second;
};

constexpr FeatureSetting kFeatureSettings[] = {
    {LocalSaveDef::IS_OPEN_QUEST_TRACE_UI, 0, 1},
    {LocalSaveDef::GRAPHICS_QUALITY, 1, 2},
    {LocalSaveDef::SFX_VOLUME, 40, 75},
    {LocalSaveDef::BACKGOUND_MUSIC_VOLUNE, 60, 20},
    {LocalSaveDef::FIGHT_AUTO_MODE, 1, 0},
    {LocalSaveDef::FIGHT_ADD_SPEED_VALUE, 2, 1},
    {LocalSaveDef::FOLLOW_PET_CNT, 3, 1},
    {LocalSaveDef::GRASSHINT_SELECT_ROD, 2, 3},
    {LocalSaveDef::WORLD_NPC_NEW_UI_ELITE_TOGGLE, 1, 0},
    {LocalSaveDef::GRASSHINT_UI_TOGGLE, 0, 1},
};

std::string MarkedRune(int generation, int number) {
    return Format("killed{0}-{1}", generation, number);
}

/// Each generation of runes is marked new and then seen, as the rune bag does.
void SaveFeatureSettings(int generation) {
    for (const FeatureSetting& setting : kFeatureSettings) {
        LocalSave::SetInt(setting.key, generation == 0 ? setting.first : setting.second);
    }
    RuneLocalSave& runes = RuneLocalSave::Instance();
    for (int number = 0; number < kRunesMarkedAtOnce; ++number) {
        runes.AddRune(MarkedRune(generation, number));
        runes.ReadRune(MarkedRune(generation, number));
    }
    SettingsStore::Shared().Flush();
}

/// The generation that the settings hold whole, or -1 for a mixture.
int SavedGeneration() {
    RuneLocalSave& runes = RuneLocalSave::Instance();
    const auto seenRunes = [&](int generation) {
        int seen = 0;
        for (int number = 0; number < kRunesMarkedAtOnce; ++number) {
            runes.AddRune(MarkedRune(generation, number));
            seen += runes.IsNewRune(MarkedRune(generation, number)) ? 0 : 1;
        }
        return seen;
    };
    const auto holds = [](int generation) {
        return std::ranges::all_of(kFeatureSettings, [generation](const FeatureSetting& setting) {
            return LocalSave::GetInt(setting.key, -1) == (generation == 0 ? setting.first : setting.second);
        });
    };
    if (seenRunes(0) != kRunesMarkedAtOnce) {
        return -1;
    }
    const int seenOfTheSecond = seenRunes(1);
    if (seenOfTheSecond == 0 && holds(0)) {
        return 0;
    }
    return seenOfTheSecond == kRunesMarkedAtOnce && holds(1) ? 1 : -1;
}

/// The copies of the settings that writes cut short by a death left beside them.
int LeftoverSettingsWrites() {
    const fs::path settings = Folders::SettingsFile();
    const std::string copyStart = settings.filename().string() + ".";
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(settings.parent_path())) {
        const std::string name = entry.path().filename().string();
        count += name.starts_with(copyStart) && name.ends_with(".part") ? 1 : 0;
    }
    return count;
}

class KilledJourney : public test::Journey {
protected:
    /// Runs `life` in a process that dies, and `nextLife` in another one on what that has left behind.
    void KillAndRestart(const std::function<void()>& life, const std::function<void()>& nextLife,
                        int thoroughKills = kThoroughKills) {
        const std::optional<std::string> profile = Rerun::Variable(kProfileVariable);
        if (!profile) {
            RunBothLives(thoroughKills);
            return;
        }
        Folders::Override(*profile);
        SettingsStore::Shared().OpenFile(Folders::SettingsFile());
        if (const auto moment = Rerun::Variable(kMomentVariable)) {
            dice.seed(Parse<std::uint32_t>(*moment));
            life();
            std::raise(SIGKILL);
        }
        nextLife();
    }

    int Roll(int sides) { return static_cast<int>(dice() % sides); }

    /// From another thread, since one frame may write many files.
    std::jthread DieWritingOnce(std::function<bool()> condition) {
        return std::jthread([condition, bytes = Roll(kLongestCutWrite)](const std::stop_token& stop) {
            while (!stop.stop_requested() && !condition()) {
                std::this_thread::sleep_for(1ms);
            }
            DieWritingPast(bytes);
        });
    }

    void StartAndAgree() {
        Start();
        WaitUntil("the login stage", [this] {
            for (const char* button : {"PrivacyUI/ConsentButton", "HotUpdateUI/YesButton"}) {
                if (IsShown(button) && CanTap(button)) {
                    Tap(button);
                }
            }
            return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Login);
        });
        WaitForLoginStage();
    }

    void PublishPages(char letter) {
        for (int number = 0; number < kUpdatedBundles; ++number) {
            const std::string name = UpdatedName(number);
            Sandbox().Resources().PublishArchive(name, test::MakeBundleArchive(name, LongText(letter)));
        }
        const int resNumber = Sandbox().Resources().ResVersion();
        Sandbox().Web().Configure([&](sandbox::WebSettings& settings) { settings.resNumber = resNumber; });
    }

    static void ExpectWholeBundles() {
        const List<std::string>& current = AssetBundleVersionMgr::Instance().GetCanLoadABNameList();
        EXPECT_FALSE(current.empty());
        for (const std::string& name : current) {
            if (!name.starts_with(kPageFolder)) {
                EXPECT_TRUE(Installed(name) == Files::Read(WM_CONTENT_DIR "/bundles/" + name + ".bundle"))
                    << name;
            }
        }
    }

private:
    void RunBothLives(int thoroughKills) {
        const std::optional<std::uint32_t> seed = test::ThoroughSeed();
        dice.seed(seed.value_or(1));
        for (int kill = 0; kill < (seed ? thoroughKills : 1); ++kill) {
            const test::TempFolder folder;
            const std::string profile = folder / "profile";
            const Rerun first =
                Rerun::With({{kProfileVariable, profile}, {kMomentVariable, std::to_string(dice())}});
            ASSERT_TRUE(first.wasKilled) << first.report;
            const Rerun next = Rerun::With({{kProfileVariable, profile}});
            EXPECT_TRUE(next.hasPassed) << first.report << next.report;
        }
    }

    std::mt19937 dice;
};

TEST_F(KilledJourney, Killed_WhileInstalling) {
    const auto install = [&] {
        const std::jthread killer =
            DieWritingOnce([folder = Folders::PersistentData(), files = Roll(kFilesOfAnInstall)] {
                return CountFiles(folder) >= files;
            });
        StartAndAgree();
    };
    KillAndRestart(install, [&] {
        StartAndAgree();
        ExpectWholeBundles();
    });
}

TEST_F(KilledJourney, Killed_WhileUpdating) {
    PublishPages('a');
    const auto update = [&] {
        StartAndAgree();
        SettingsStore::Shared().Flush();
        PublishPages('b');
        GameDataCenter::Instance().GameClientInfo().remoteResVersion = Sandbox().Resources().ResVersion();
        sandbox::HttpHost& host = Sandbox().Resources().Host();
        host.ClearRequests();
        const std::jthread killer = DieWritingOnce(
            [&host, requests = Roll(kUpdatedBundles + 1)] { return host.Requests().Count() > requests; });
        bool isDone = false;
        AssetBundleVersionMgr::Instance().StartHotUpdate(true, true, [&] { isDone = true; });
        WaitUntil("the update", [&] { return isDone; });
    };
    KillAndRestart(update, [&] {
        PublishPages('b');
        StartAndAgree();
        ExpectWholeBundles();
        for (int number = 0; number < kUpdatedBundles; ++number) {
            const std::string name = UpdatedName(number);
            const auto page =
                AssetBundle::Decode(name, Installed(name))->Load<TextAsset>(Format("page{0}", number));
            EXPECT_TRUE(page->text == LongText('b')) << name;
        }
    });
}

TEST_F(KilledJourney, Killed_WhileSavingTheSettings) {
    SettingsStore& settings = SettingsStore::Shared();
    const auto save = [&] {
        StartToLogin();
        settings.SetString(kSettingKey, LongText('a'));
        settings.Flush();
        DieWritingPast(Roll(kLongestCutWrite));
        settings.SetString(kSettingKey, LongText('b'));
        settings.Flush();
    };
    KillAndRestart(save, [&] {
        StartToLogin();
        EXPECT_TRUE(settings.GetString(kSettingKey) == LongText('a'));
        EXPECT_EQ(LeftoverSettingsWrites(), 0);
    });
}

// The world's features write their settings again and again; a death in any of those writes leaves the
// settings of one generation whole for the next start.
TEST_F(KilledJourney, Killed_WhileTheFeaturesSaveTheirSettings) {
    const auto save = [&] {
        EnterWorld();
        SaveFeatureSettings(0);
        DieWritingPast(Roll(kLongestFeatureCut));
        SaveFeatureSettings(1);
    };
    KillAndRestart(
        save,
        [&] {
            StartToLogin();
            EXPECT_NE(SavedGeneration(), -1);
            EXPECT_EQ(LeftoverSettingsWrites(), 0);
        },
        kThoroughFeatureKills);
}

// The rank window's podium is being decoded on the workers when the client dies; the next start finds its
// settings whole and decodes the podium again.
TEST_F(KilledJourney, Killed_WhileDecoding) {
    const auto open = [&] {
        EnterWorld();
        Workers::SetDelay(kDecodeSeconds);
        RankUI::Instance().SetVisible(true);
        // Frames that do not wait for the workers, as the game's do not.
        for (int frame = Roll(kMostFramesOfDecoding); frame >= 0; --frame) {
            SceneLoop::RunFrame(kFrameSeconds);
        }
    };
    KillAndRestart(open, [&] {
        EnterWorld();
        EXPECT_EQ(LeftoverSettingsWrites(), 0);
        RankUI::Instance().SetVisible(true);
        WaitUntil("the podium", [] {
            Workers::WaitForAll();
            const Handle<Node> podium = test::Target("RankUI/Top3Container/InfoBody/PlayerTexture").Find();
            return podium && podium->Get<TextureWidget>()->GetTexture();
        });
    });
}

}  // namespace
}  // namespace wm
