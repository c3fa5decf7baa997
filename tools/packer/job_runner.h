#pragma once

#include "packer/step.h"

namespace wm::pack {

// Runs the jobs whose inputs have changed, and recalls what the others made last time.
class JobRunner {
public:
    struct Result {
        Path source;
        std::vector<OutputFile> files;
        bool ran = false;
    };

    // A new `toolStamp` makes every job run again.
    JobRunner(std::vector<Job> jobs, Path folder, std::string_view toolStamp);

    // Changes when a job is added or removed or one of its inputs is touched.
    std::string Stamp() const;

    // One result for each job. Throws, after all have had their turn, with one line for each that failed.
    std::vector<Result> Run() const;

private:
    Result RunOne(size_t index) const;
    void ForgetOtherJobs() const;

    std::vector<Job> jobs;
    std::vector<std::string> keys;
    Path folder;
};

// The path, size and time of change of a file, as one text.
std::string FileStamp(const Path& file);

}  // namespace wm::pack
