/*
 * Keeps the output of each job in a record on disk and runs a job only when no record has its key.
 * The constructor makes the keys from the tool's stamp, the bundle and the stamps of the inputs.
 * `Run` goes through the jobs in parallel, recalling or making each result, and gathers the errors
 * of all before it throws. Records of other jobs are cleared only after a run without errors.
 */
#include "packer/job_runner.h"

#include "engine/io/files.h"
#include "packer/files.h"
#include "packer/parallel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstring>
#include <map>
#include <set>

namespace wm::pack {

namespace fs = std::filesystem;

namespace {

// The length goes first, as the raw bytes of a size_t, so the field itself may hold any bytes,
// zeros included. On a 64-bit machine "abc" takes 8 + 3 bytes.
void AppendField(std::string& record, std::string_view field) {
    const size_t size = field.size();
    record.append(reinterpret_cast<const char*>(&size), sizeof size);
    record.append(field);
}

// `rest` still views the old bytes after `record` has moved past the field, which is why the copy
// is taken from it.
std::string TakeField(std::string_view& record) {
    size_t size = 0;
    const std::string_view rest = record.substr(sizeof size);
    std::memcpy(&size, record.data(), sizeof size);
    record = rest.substr(size);
    return std::string(rest.substr(0, size));
}

std::string Serialise(const std::vector<OutputFile>& files) {
    std::string record;
    for (const OutputFile& file : files) {
        record.push_back(static_cast<char>(file.destination));
        AppendField(record, file.bundle);
        AppendField(record, file.name);
        AppendField(record, file.bytes);
    }
    return record;
}

// Must read the fields in the order in which `Serialise` writes them. An empty record is valid and
// means a job that made no files.
std::vector<OutputFile> Deserialise(std::string_view record) {
    std::vector<OutputFile> files;
    while (!record.empty()) {
        OutputFile& file = files.emplace_back();
        file.destination = static_cast<Destination>(record.front());
        record.remove_prefix(1);
        file.bundle = TakeField(record);
        file.name = TakeField(record);
        file.bytes = TakeField(record);
    }
    return files;
}

Path SourceOf(const Job& job) {
    return job.inputs.empty() ? Path(job.bundle) : job.inputs.front();
}

}  // namespace

// Errors are collected, not thrown: a missing file gets the fixed values that the calls return on
// failure, so its stamp changes once the file appears.
std::string FileStamp(const Path& file) {
    std::error_code missing;
    const auto size = fs::file_size(file, missing);
    const auto time = fs::last_write_time(file, missing).time_since_epoch().count();
    return file.native() + ' ' + std::to_string(size) + ' ' + std::to_string(time) + '\n';
}

JobRunner::JobRunner(std::vector<Job> planned, Path folder, std::string_view toolStamp)
    : jobs(std::move(planned)), folder(std::move(folder)) {
    std::map<std::string, std::string> fileStamps;
    std::map<std::string, int> lookalikes;
    for (const Job& job : jobs) {
        std::string identity = std::string(toolStamp) + job.bundle + '\n';
        for (const Path& input : job.inputs) {
            // Inputs shared by many jobs are looked up on disk only once. An empty text means not
            // stamped yet, as a real stamp at least ends in a newline.
            std::string& stamp = fileStamps[input.native()];
            if (stamp.empty()) {
                stamp = FileStamp(input);
            }
            identity += stamp;
        }
        const std::string key = Fingerprint(identity);
        // Jobs with the same identity get `-0`, `-1` and so on in their order, or they would share
        // one record.
        keys.push_back(key + '-' + std::to_string(lookalikes[key]++));
    }
}

std::string JobRunner::Stamp() const {
    return Fingerprint(fmt::to_string(fmt::join(keys, " ")));
}

std::vector<JobRunner::Result> JobRunner::Run() const {
    std::vector<Result> results(jobs.size());
    std::vector<std::string> errors(jobs.size());
    // Each call writes only to the slots of its own index, so no lock is needed.
    ForEachInParallel(jobs.size(), [&](size_t index) {
        try {
            results[index] = RunOne(index);
        } catch (const SourceError& error) {
            errors[index] = error.what();
        } catch (const std::exception& error) {
            errors[index] = SourceError(SourceOf(jobs[index]), error.what()).what();
        }
    });
    // A fault in a shared source fails many jobs in the same words.
    std::set<std::string> distinct(errors.begin(), errors.end());
    // The empty text comes from the jobs that did not fail.
    distinct.erase("");
    if (!distinct.empty()) {
        throw std::runtime_error(fmt::to_string(fmt::join(distinct, "\n")));
    }
    ForgetOtherJobs();
    return results;
}

JobRunner::Result JobRunner::RunOne(size_t index) const {
    const Job& job = jobs[index];
    const Path record = folder / keys[index];
    if (fs::exists(record)) {
        return {SourceOf(job), Deserialise(ReadSource(record)), false};
    }
    Output output(job.bundle);
    job.run(output);
    std::vector<OutputFile> files = output.Take();
    // Reached only if the job did not throw, so a failed job leaves no record and runs again next
    // time.
    Files::WriteAtomically(record, Serialise(files));
    return {SourceOf(job), std::move(files), true};
}

// Removes whatever is not named by a current key, so the folder must hold nothing but records. It
// is created first because iterating over a missing folder throws.
void JobRunner::ForgetOtherJobs() const {
    const std::set<std::string> current(keys.begin(), keys.end());
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!current.contains(entry.path().filename().string())) {
            fs::remove(entry.path());
        }
    }
}

}  // namespace wm::pack
