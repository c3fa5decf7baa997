#pragma once

#include <string_view>
#include <vector>

namespace wm {

/// Where a text may be divided, by the Unicode rules. A grapheme cluster is what a reader takes for one
/// letter: a Thai consonant with its vowel and tone marks, or an emoji joined from several. Lines break
/// between words, found by a dictionary in the scripts that are written without spaces.
namespace TextSegments {

/// One flag for each character: whether a cluster begins there. The first always does.
void MarkGraphemes(std::u32string_view text, std::vector<bool>& starts);

/// One flag for each character: whether a line may break before it. Never before the first.
void MarkLineBreaks(std::u32string_view text, std::vector<bool>& breaks);

/// The start of the cluster after, or before, the one at `index`; the ends of the text stay where they are.
int NextGrapheme(std::u32string_view text, int index);
int PreviousGrapheme(std::u32string_view text, int index);

}  // namespace TextSegments

}  // namespace wm
