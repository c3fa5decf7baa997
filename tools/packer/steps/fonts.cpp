/*
 * Fills the one font bundle with a .font file for each row of the list, a copy of each face and
 * the glyph fields made ahead of time. PlanFonts sorts the faces into sets, so a face that several
 * rows name is packed once. MakeFields then does the costly part: all glyphs for the faces that
 * come first in a row, only the listed signs for those in the middle. All jobs add to the same
 * bundle, so their file names must differ.
 */
#include <utf8cpp/utf8.h>
#include <nlohmann/json.hpp>

#include <set>

#include "engine/gui/text/font_face.h"
#include "engine/gui/text/glyph_fields.h"
#include "packer/parallel.h"
#include "packer/step.h"
#include "packer/tables/table.h"

namespace wm::pack {

namespace {

constexpr const char* kFontBundle = "dependent/ui/atlas/font";

// Each thread rasterises this many glyphs with a face of its own.
constexpr unsigned kGlyphsAPart = 32;

// The signs that the game draws from a face after the first; lines that start with # are notes.
constexpr const char* kSignsFile = "art/font_signs.txt";

// Every glyph with ink, or of `only` those of these characters, rasterised by the client's own code, which
// takes milliseconds a glyph.
std::string MakeFields(const Path& source, const std::u32string* only = nullptr) {
    const std::string bytes = ReadSource(source);
    // Serves the lookups before the parallel part and the encoding after it; the threads do not
    // touch it.
    const auto probe = MakeRef<FontFace>(bytes);
    std::vector<unsigned> indices;
    if (only) {
        // Characters can share a glyph, so the set keeps each index once, and in ascending order.
        std::set<unsigned> held;
        for (const char32_t character : *only) {
            if (probe->Has(character)) {
                held.insert(probe->GlyphOf(character).index);
            }
        }
        indices.assign(held.begin(), held.end());
    } else {
        for (unsigned index = 0; index < probe->GlyphCount(); ++index) {
            indices.push_back(index);
        }
    }
    const auto count = static_cast<unsigned>(indices.size());
    // Rounds up: 70 glyphs make (70 + 31) / 32 = 3 parts, the last of them with the glyphs 64 to
    // 69. Without glyphs there are no parts.
    std::vector<std::vector<GlyphFields::Field>> parts((count + kGlyphsAPart - 1) / kGlyphsAPart);
    ForEachInParallel(parts.size(), [&](size_t part) {
        const auto face = MakeRef<FontFace>(bytes);
        const unsigned first = static_cast<unsigned>(part) * kGlyphsAPart;
        for (unsigned at = first; at < std::min(count, first + kGlyphsAPart); ++at) {
            const unsigned index = indices[at];
            const Glyph& glyph = face->GlyphAt(index);
            // Coloured glyphs and those without width, such as a space, get no field. The result
            // can therefore have gaps, which is why each field carries its glyph's index.
            if (glyph.colored || glyph.size.x == 0) {
                continue;
            }
            // A thread appends only to its own part, so no lock is needed. The texels must have
            // their full size, one byte each, before Rasterise writes into them.
            GlyphFields::Field& field =
                parts[part].emplace_back(GlyphFields::Field{index, glyph.low, glyph.size});
            field.texels.assign(static_cast<size_t>(glyph.size.x) * static_cast<size_t>(glyph.size.y), '\0');
            face->Rasterise(
                glyph, std::span(reinterpret_cast<std::uint8_t*>(field.texels.data()), field.texels.size()));
        }
    });
    std::vector<GlyphFields::Field> fields;
    // Joined in the order of the parts, so the bytes do not depend on which thread finished first.
    for (std::vector<GlyphFields::Field>& part : parts) {
        std::move(part.begin(), part.end(), std::back_inserter(fields));
    }
    return GlyphFields::Encode(probe->FieldMaker(), fields);
}

void PlanFonts(Plan& plan) {
    const Path list = plan.ContentRoot() / "art/fonts.tsv";
    if (!std::filesystem::exists(list)) {
        return;
    }
    std::set<Path> faces;
    // The faces that the game's own texts are written in, whose glyphs a first window shows.
    std::set<Path> firstFaces;
    // The faces that follow them, but for the last, the emoji's: only the signs' fields are made for these.
    std::set<Path> signFaces;
    for (const SourceLine& line : ReadTabSeparated(list)) {
        nlohmann::json font;
        // The cell 0 is the font's name, and the faces follow in order of preference.
        for (size_t index = 1; index < line.cells.size(); ++index) {
            const Path face = line.cells[index];
            faces.insert(face);
            font["faces"].push_back(face.stem().string());
            // Of the faces A, B, C and D, only B and C pass: A gets all its fields below and D
            // gets none. A row with two faces adds nothing here.
            if (index > 1 && index + 1 < line.cells.size()) {
                signFaces.insert(face);
            }
        }
        if (line.cells.size() > 1) {
            firstFaces.insert(line.cells[1]);
        }
        plan.Add(kFontBundle, {list}, [name = line.cells.front(), text = font.dump()](Output& output) {
            output.Add(name + ".font", text);
        });
    }
    for (const Path& face : faces) {
        plan.Add(kFontBundle, {face},
                 [face](Output& output) { output.Add(face.filename().string(), ReadSource(face)); });
    }
    for (const Path& face : firstFaces) {
        plan.Add(kFontBundle, {face},
                 [face](Output& output) { output.Add(face.stem().string() + ".fields", MakeFields(face)); });
    }
    const Path signsFile = plan.ContentRoot() / kSignsFile;
    if (!std::filesystem::exists(signsFile)) {
        return;
    }
    for (const Path& face : signFaces) {
        // A face can come first in one row and later in another. Its full fields already hold the
        // signs, and a second job would add a file of the same name.
        if (firstFaces.contains(face)) {
            continue;
        }
        plan.Add(kFontBundle, {face, signsFile}, [face, signsFile](Output& output) {
            std::string text;
            for (const std::string& line : Split(ReadSource(signsFile), '\n')) {
                // The sign # can therefore be listed only where it is not the first character of
                // its line.
                if (!line.starts_with('#')) {
                    text += line;
                }
            }
            // Lets the signs be spaced out, and the file end its lines in either way, without
            // these characters counting as signs.
            std::erase_if(text, [](char letter) { return letter == '\r' || letter == ' '; });
            // Checked ahead of the conversion, which would throw on bad bytes too, but without
            // naming the file.
            if (!utf8::is_valid(text.begin(), text.end())) {
                throw SourceError(signsFile, "Not UTF-8");
            }
            const std::u32string signs = utf8::utf8to32(text);
            output.Add(face.stem().string() + ".fields", MakeFields(face, &signs));
        });
    }
}

}  // namespace

WM_PACK_STEP(PlanFonts);

}  // namespace wm::pack
