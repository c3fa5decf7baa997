/*
 * Reads the command line, runs `Pack` once and turns the outcome into an exit code, with the
 * message of an exception on the error stream. It prints nothing on success if no job had to run.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "packer/job_runner.h"
#include "packer/packer.h"

int main(int argc, char** argv) {
    using namespace wm::pack;

    PackOptions options;
    CLI::App app("Packs the game's content into an application package and a resource-server tree.");
    app.add_option("--content", options.content, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The folder to bring up to date")->required();
    // On bad arguments or a call for help, this macro prints its text and returns from `main`.
    CLI11_PARSE(app, argc, argv);

    try {
        const auto start = std::chrono::steady_clock::now();
        // The size and time are those of the running program behind this link, so a rebuilt packer
        // gets a new stamp.
        options.toolStamp = FileStamp("/proc/self/exe");
        const PackReport report = Pack(options);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        if (report.jobsRun > 0) {
            fmt::print("Packed the content: {} of {} jobs, {:.1f} s\n", report.jobsRun, report.jobs,
                       taken.count());
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
