#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace wm {

/// Where a text may be divided, by the Unicode rules. A grapheme cluster is what a reader takes for one
/// letter: a Thai consonant with its vowel and tone marks, or an emoji joined from several. Lines break
/// between words, found by a dictionary in the scripts that are written without spaces.
namespace TextSegments {

/// One flag for each character: whether a cluster begins there. The first always does.
void MarkGraphemes(std::u32string_view text, std::vector<bool>& starts);

/// Where lines may break in one text, found only near the places asked about. It shares the thread's rules
/// with the next one made, so one at a time on each thread.
class LineBreaks {
public:
    /// The text must outlive this.
    explicit LineBreaks(std::u32string_view text);
    LineBreaks(const LineBreaks&) = delete;
    LineBreaks& operator=(const LineBreaks&) = delete;
    ~LineBreaks();

    /// The last character, `index` or one before it, that a line may begin with; 0 when there is none, as a
    /// line never breaks before the first.
    int AtOrBefore(int index);

private:
    struct Units;

    int AskRules(int index);
    bool AskRulesInWord(int index, bool& breaks);

    std::u32string_view text;
    std::unique_ptr<Units> units;

    /// The word last asked about: where its key begins and ends in the text, and a bit for each character
    /// of the key that a line may begin with.
    int wordKeyFirst = -1;
    int wordKeyEnd = -1;
    std::uint64_t wordBreaks = 0;
};

/// Reads the break rules' data, which every thread shares, so that the first rules a thread makes cost
/// little. On any thread.
void WarmRules();

/// The start of the cluster after, or before, the one at `index`; the ends of the text stay where they are.
int NextGrapheme(std::u32string_view text, int index);
int PreviousGrapheme(std::u32string_view text, int index);

}  // namespace TextSegments

}  // namespace wm
