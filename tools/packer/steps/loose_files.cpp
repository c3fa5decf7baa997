/*
 * Copies the files of the content folders package and server unchanged, one job each, under their
 * paths relative to that folder; the member pointer passed as sink picks the destination.
 */
#include "packer/step.h"

namespace wm::pack {

namespace {

using Sink = void (Output::*)(std::string, std::string);

void CopyFolder(Plan& plan, const Path& folder, Sink sink) {
    for (const Path& file : plan.Files(folder, "")) {
        const std::string path = file.lexically_relative(plan.ContentRoot() / folder).generic_string();
        plan.Add("", {file}, [=](Output& output) { (output.*sink)(path, ReadSource(file)); });
    }
}

void PlanLooseFiles(Plan& plan) {
    CopyFolder(plan, "package", &Output::AddPackageFile);
    CopyFolder(plan, "server", &Output::AddServerFile);
}

}  // namespace

WM_PACK_STEP(PlanLooseFiles);

}  // namespace wm::pack
