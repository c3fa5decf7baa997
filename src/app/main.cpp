/*
 * Reads the command line, opens the player's profile and runs the application. The options only
 * collect values; OpenProfile then turns them into folders, server configuration, settings and
 * credentials, and Boot::Start is handed to the application loop last. The exit code is the loop's
 * own, unless parsing or the profile ends the program earlier.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/boot.h"
#include "core/client_config.h"
#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/folders.h"
#include "engine/platform/package.h"

namespace wm {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

struct Options {
    std::string configFile;
    std::string dataFolder;
    // Starts from the window's own defaults, so leaving out --size changes nothing.
    std::pair<int, int> size{WindowOptions().width, WindowOptions().height};
};

void Describe(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", Package::kVersionName);
    commandLine
        .add_option("--config", options.configFile,
                    "The servers to use; by default client.json beside the settings")
        ->type_name("FILE");
    commandLine
        .add_option("--data-dir", options.dataFolder,
                    "Where settings and downloads are kept; by default the XDG folders")
        ->type_name("FOLDER");
    // The x splits the value: 1600x900 gives 1600 and 900, and each side must lie between 240 and
    // 8192.
    commandLine.add_option("--size", options.size, "The window's size, such as 1600x900")
        ->delimiter('x')
        ->check(CLI::Range(kSmallestSide, kLargestSide))
        ->option_text("WIDTHxHEIGHT");
}

void OpenProfile(const Options& options) {
    if (!options.dataFolder.empty()) {
        // Has to come before SettingsFile is asked for, since the configuration's default place
        // and the keyring's name both follow from that path.
        Folders::Override(options.dataFolder);
    }
    const std::filesystem::path settings = Folders::SettingsFile();
    const std::filesystem::path defaultConfig = settings.parent_path() / "client.json";
    ClientConfig::Current() =
        ClientConfig::Load(options.configFile.empty() ? defaultConfig.string() : options.configFile);
    SettingsStore::Shared().OpenFile(settings);
    CredentialStore::OpenKeyring(settings.string());
}

}  // namespace
}  // namespace wm

int main(int argc, char** argv) {
    using namespace wm;
    Options options;
    CLI::App commandLine("Wildmere, an online creature-collecting role-playing game.");
    Describe(commandLine, options);
    // This macro returns from main by itself on a bad option, and also for --help and --version,
    // so in those cases no profile is opened.
    CLI11_PARSE(commandLine, argc, argv);
    if (!Guard("Start-up", [&] { OpenProfile(options); })) {
        return EXIT_FAILURE;
    }
    const auto [width, height] = options.size;
    return Application::Run({.title = "Wildmere", .width = width, .height = height}, Boot::Start);
}
