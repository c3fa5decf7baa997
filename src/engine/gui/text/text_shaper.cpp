#include "engine/gui/text/text_shaper.h"

#include <harfbuzz/hb.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/gui/font.h"
#include "engine/gui/text/font_face.h"
#include "engine/gui/text/text_segments.h"

namespace wm {
namespace {

struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// One buffer for each thread, kept between texts so that shaping allocates only for a longer one.
hb_buffer_t* Buffer() {
    thread_local const std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    hb_buffer_clear_contents(buffer.get());
    return buffer.get();
}

// Shapes the characters into the buffer as every text of the face is shaped: the plans that the shaper keeps
// are found by the buffer's properties.
void ShapeInBuffer(hb_buffer_t* buffer, const FontFace& face, std::u32string_view characters,
                   hb_script_t script);

// As in Unicode's stream-safe text: a letter under more marks than this shows only the first of them, which
// keeps a hostile text from costing the shaper a frame.
constexpr int kMostCharactersInCluster = 32;

bool IsControl(char32_t code) {
    return code < ' ' || (code >= 0x7F && code < 0xA0);
}

bool IsNeutral(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Latin letters and the signs among them, answered without a look-up.
hb_script_t LatinScriptOf(char32_t code) {
    const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
                        (code >= 0xC0 && code != 0xD7 && code != 0xF7);
    return letter ? HB_SCRIPT_LATIN : HB_SCRIPT_COMMON;
}

// The letters of the other scripts that chat carries most, whole blocks of one script but for the Thai
// currency sign and the places left empty.
hb_script_t CommonScriptOf(char32_t code) {
    if (code >= 0x0E01 && code <= 0x0E5B && !(code >= 0x0E3B && code <= 0x0E3F)) {
        return HB_SCRIPT_THAI;
    }
    if (code >= 0x3041 && code <= 0x3096) {
        return HB_SCRIPT_HIRAGANA;
    }
    if (code >= 0x30A1 && code <= 0x30FA) {
        return HB_SCRIPT_KATAKANA;
    }
    if (code >= 0x4E00 && code <= 0x9FFF) {
        return HB_SCRIPT_HAN;
    }
    if (code >= 0xAC00 && code <= 0xD7A3) {
        return HB_SCRIPT_HANGUL;
    }
    static hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
    return hb_unicode_script(unicode, code);
}

// A cluster's script is that of its first letter that has one of its own.
hb_script_t ScriptOf(std::u32string_view cluster) {
    constexpr char32_t kEndOfLatin = 0x250;
    for (const char32_t code : cluster) {
        const hb_script_t script = code < kEndOfLatin ? LatinScriptOf(code) : CommonScriptOf(code);
        if (!IsNeutral(script)) {
            return script;
        }
    }
    return HB_SCRIPT_COMMON;
}

// Characters of one face and one script, shaped together so that kerning and ligatures reach across clusters.
struct Run {
    FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    int first = 0;
    int end = 0;
};

class Shaper {
public:
    Shaper(Font& font, std::u32string_view text, ShapedText& shaped)
        : font(font), text(text), shaped(shaped) {}

    void ShapeAll() {
        shaped.glyphs.clear();
        // Nearly every character is a glyph of its own.
        shaped.glyphs.reserve(text.size());
        shaped.advances.assign(text.size(), 0);
        std::vector<bool>& starts = shaped.clusterStarts;
        TextSegments::MarkGraphemes(text, starts);
        const int count = static_cast<int>(text.size());
        for (int first = 0; first < count;) {
            int end = first + 1;
            while (end < count && !starts[static_cast<std::size_t>(end)]) {
                ++end;
            }
            if (end == first + 1 && IsPrintableAscii(text[static_cast<std::size_t>(first)])) {
                AddAscii(first);
            } else {
                AddCluster(first, end);
            }
            first = end;
        }
        Flush();
    }

private:
    static bool IsPrintableAscii(char32_t code) { return code >= ' ' && code < 0x7F; }

    // A printable ASCII character alone, which most characters of most texts are, needs no look at a cluster.
    void AddAscii(int index) {
        const char32_t code = text[static_cast<std::size_t>(index)];
        FontFace*& known = asciiFaces[code];
        known = known ? known : &font.FaceFor(text.substr(index, 1));
        Extend(*known, LatinScriptOf(code), index, index + 1);
    }

    void AddCluster(int first, int end) {
        const int shown = std::min(end, first + kMostCharactersInCluster);
        const std::u32string_view cluster = text.substr(first, shown - first);
        if (IsControl(cluster.front())) {
            Flush();
            return;
        }
        Extend(FaceOf(cluster), ScriptOf(cluster), first, shown);
        if (shown < end) {
            Flush();
        }
    }

    // Adds the characters to the run, or begins another where the face or the script changes. Inlined: it is
    // called for every character of every text.
    [[gnu::always_inline]] void Extend(FontFace& face, hb_script_t script, int first, int end) {
        const bool joins =
            run.face == &face && (IsNeutral(script) || IsNeutral(run.script) || script == run.script);
        if (!joins) {
            Flush();
            run = {&face, script, first, end};
        }
        run.script = IsNeutral(run.script) ? script : run.script;
        run.end = end;
    }

    // Most characters of a text are ASCII, each met many times: the font is asked for its face once a text.
    FontFace& FaceOf(std::u32string_view cluster) {
        const char32_t code = cluster.front();
        if (cluster.size() != 1 || code >= asciiFaces.size()) {
            return font.FaceFor(cluster);
        }
        FontFace*& known = asciiFaces[code];
        known = known ? known : &font.FaceFor(cluster);
        return *known;
    }

    void Flush() {
        if (run.face) {
            ShapeRun();
        }
        run = {};
    }

    // Word by word, each with the space after it, so that words met again are not shaped again.
    void ShapeRun() {
        std::fill(shaped.clusterStarts.begin() + run.first, shaped.clusterStarts.begin() + run.end, false);
        for (int first = run.first; first < run.end;) {
            int end = first;
            while (end < run.end && text[static_cast<std::size_t>(end)] != ' ') {
                ++end;
            }
            end = std::min(end + 1, run.end);
            Place(first, WordAt(first, end));
            first = end;
        }
    }

    ShapedWord WordAt(int first, int end) {
        const bool space = end - first == 1 && text[static_cast<std::size_t>(first)] == ' ';
        if (space) {
            for (int index = 0; index < spaceCount; ++index) {
                const Space& known = spaces[static_cast<std::size_t>(index)];
                if (known.face == run.face && known.script == run.script) {
                    return known.glyphs;
                }
            }
        }
        thread_local std::u32string key;
        key.assign(1, static_cast<char32_t>(run.script));
        key.append(text.substr(first, end - first));
        ShapedWords& words = run.face->Words();
        std::optional<ShapedWord> glyphs = words.Find(key);
        if (!glyphs) {
            // A word added may take the place of one the spaces point to.
            spaceCount = 0;
            glyphs = words.Add(key, ShapeWord(first, end));
        }
        if (space && spaceCount < std::ssize(spaces)) {
            spaces[static_cast<std::size_t>(spaceCount++)] = {run.face, run.script, *glyphs};
        }
        return *glyphs;
    }

    // Into a buffer kept by the thread, as the face keeps the glyphs in a copy of its own: a window's first
    // texts are mostly words not met before, and each text would grow a buffer of its own again.
    std::span<const WordGlyph> ShapeWord(int first, int end) {
        hb_buffer_t* buffer = Buffer();
        ShapeInBuffer(buffer, *run.face, text.substr(first, end - first), run.script);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        thread_local std::vector<WordGlyph> glyphs;
        glyphs.clear();
        for (unsigned index = 0; index < count; ++index) {
            const hb_glyph_position_t& position = positions[index];
            glyphs.push_back({&run.face->GlyphAt(infos[index].codepoint),
                              static_cast<int>(infos[index].cluster),
                              position.x_advance,
                              {position.x_offset, position.y_offset}});
        }
        return glyphs;
    }

    void Place(int first, const ShapedWord& glyphs) {
        const float perUnit = 1 / run.face->UnitsPerEm();
        int cluster = -1;
        int pen = 0;
        // Inlined: it is called for every glyph of every text.
        glyphs.Each([&](const WordGlyph& glyph) __attribute__((always_inline)) {
            const int character = first + glyph.cluster;
            if (character != cluster) {
                cluster = character;
                pen = 0;
                shaped.clusterStarts[static_cast<std::size_t>(character)] = true;
            }
            const Vec2 offset(static_cast<float>(pen + glyph.offset.x), static_cast<float>(glyph.offset.y));
            shaped.glyphs.push_back({glyph.glyph, character, offset * perUnit});
            pen += glyph.advance;
            shaped.advances[static_cast<std::size_t>(character)] +=
                static_cast<float>(glyph.advance) * perUnit;
        });
    }

    Font& font;
    std::u32string_view text;
    ShapedText& shaped;
    Run run;

    // A text of several scripts begins a run with a lone space after each word of another face, so the spaces
    // shaped in this text are kept at hand rather than looked up again.
    struct Space {
        FontFace* face = nullptr;
        hb_script_t script = HB_SCRIPT_COMMON;
        ShapedWord glyphs;
    };
    std::array<Space, 4> spaces;
    int spaceCount = 0;

    std::array<FontFace*, 128> asciiFaces{};
};

void ShapeInBuffer(hb_buffer_t* buffer, const FontFace& face, std::u32string_view characters,
                   hb_script_t script) {
    const auto count = static_cast<int>(characters.size());
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.data()), count, 0, count);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    if (!IsNeutral(script)) {
        hb_buffer_set_script(buffer, script);
    }
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.ShapingFont(), buffer, nullptr, 0);
}

}  // namespace

void Shape(Font& font, std::u32string_view text, ShapedText& shaped) {
    Shaper(font, text, shaped).ShapeAll();
}

// A face's first text reads its tables, and each script's first makes a plan: a tenth of a millisecond each.
// Letters, digits alone, and ideographs cover the first texts of windows.
void WarmShaper(const FontFace& face) {
    const std::pair<std::u32string_view, hb_script_t> samples[] = {
        {U"Hh", HB_SCRIPT_LATIN}, {U"0", HB_SCRIPT_COMMON}, {U"\u4E2D", HB_SCRIPT_HAN}};
    for (const auto& [characters, script] : samples) {
        ShapeInBuffer(Buffer(), face, characters, script);
    }
}

}  // namespace wm
