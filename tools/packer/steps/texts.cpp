/*
 * Merges all text files in one job into Message.txt, and those in a prelogin folder also into a
 * smaller table for the bundle, the package and the server.
 */
#include "packer/step.h"
#include "packer/tables/table.h"

namespace wm::pack {

namespace {

constexpr const char* kPreLoginFile = "PreMessage.txt";

// The line number is 0 because the header comes from no file.
SourceLine Header() {
    return {0, {"Id", "Message"}};
}

bool IsPreLogin(const Path& file) {
    return file.parent_path().filename() == "prelogin";
}

std::vector<SourceLine> ReadTexts(const Path& file) {
    std::vector<SourceLine> lines = ReadTabSeparated(file);
    for (const SourceLine& line : lines) {
        // Refuses a row without a tab, and also one whose text contains a further tab.
        if (line.cells.size() != Header().cells.size()) {
            throw SourceError(file, line.number, "expected a key, one tab and a text");
        }
    }
    return lines;
}

void PackTexts(const std::vector<Path>& files, Output& output) {
    Table messages;
    Table preLogin;
    // Both tables get their header even if no file adds a row.
    messages.AddRows({}, Header(), {});
    preLogin.AddRows({}, Header(), {});
    for (const Path& file : files) {
        (IsPreLogin(file) ? preLogin : messages).AddRows(file, Header(), ReadTexts(file));
    }
    // What can be said before login can be said after it, unless the game words it differently.
    for (const Path& file : files) {
        if (IsPreLogin(file)) {
            std::vector<SourceLine> lines = ReadTexts(file);
            std::erase_if(lines, [&](const SourceLine& line) { return messages.HasKey(line.cells.front()); });
            messages.AddRows(file, Header(), lines);
        }
    }
    const std::string preLoginText = preLogin.Text("premessage");
    output.Add("Message.txt", messages.Text("Message"));
    output.AddToBundle("config/sys/premessage", kPreLoginFile, preLoginText);
    output.AddPackageFile(kPreLoginFile, preLoginText);
    output.AddServerFile(kPreLoginFile, preLoginText);
}

void PlanTexts(Plan& plan) {
    const std::vector<Path> files = plan.Files("texts", ".tsv");
    plan.Add("config/message", files, [files](Output& output) { PackTexts(files, output); });
}

}  // namespace

WM_PACK_STEP(PlanTexts);

}  // namespace wm::pack
