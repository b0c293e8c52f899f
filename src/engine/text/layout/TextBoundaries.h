#pragma once

#include <string_view>
#include <vector>

/// Unicode's segmentation rules. Each list ascends, leaves out 0 and ends with the text's length.
namespace TextBoundaries {

/// The ends of the characters as a reader sees them: a letter with its marks, a surrogate pair.
std::vector<int> Graphemes(std::u16string_view text);

/// Where a line may end. Scripts that are written without spaces are split by dictionary.
std::vector<int> Lines(std::u16string_view text);

} // namespace TextBoundaries
