/*
 * Lays drawings out in a row as one SVG document and has rsvg-convert make a PNG of it.
 * RenderStrip gives Remembered the document together with the rendering, which goes through two
 * scratch files in the cache folder.
 */
#include "packer/sprites/svg_renderer.h"

#include "engine/io/files.h"
#include "packer/files.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace wm::pack {

namespace {

// Each word reaches the program as one argument with no shell between, so spaces in a path need no
// quoting. A status of zero means a normal exit with code 0; an end by signal counts as failure.
bool RunProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t process = 0;
    int status = 0;
    return posix_spawnp(&process, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(process, &status, 0) == process && status == 0;
}

std::string StripDocument(std::span<const Drawing> drawings) {
    std::string body;
    int width = 0;
    int height = 0;
    for (const Drawing& drawing : drawings) {
        // Each drawing is shifted by the widths before it: 40, 30 and 50 start at 0, 40 and 70.
        body += fmt::format(R"svg(<g transform="translate({})">{}</g>)svg", width, drawing.svg);
        width += drawing.width;
        height = std::max(height, drawing.height);
    }
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(width="{}" height="{}">{}</svg>)",
        width, height, body);
}

}  // namespace

std::string RenderStrip(std::span<const Drawing> drawings, const Path& cache) {
    const std::string document = StripDocument(drawings);
    return Remembered(cache, document, [&] {
        // Jobs run on several threads, so the counter is atomic and gives each rendering its own
        // file names.
        static std::atomic<int> serial;
        const Path svg = cache / fmt::format("strip-{}.svg", serial++);
        const Path png = Path(svg).replace_extension(".png");
        Files::WriteAtomically(svg, document);
        if (!RunProgram({"rsvg-convert", "--output", png.string(), svg.string()})) {
            // The SVG is left behind on failure, so the path in the message can be opened.
            throw SourceError(drawings.front().file, drawings.front().line,
                              "rsvg-convert is missing, or failed on " + svg.string());
        }
        std::string bytes = ReadSource(png);
        std::filesystem::remove(svg);
        std::filesystem::remove(png);
        return bytes;
    });
}

}  // namespace wm::pack
