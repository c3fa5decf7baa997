#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace wm {

/// ASCII letters only, so that the result does not depend on the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so an empty text gives one empty piece.
List<std::string> Split(std::string_view text, char separator);

/// Splits at any of `separators` and drops empty pieces.
List<std::string> SplitNonEmpty(std::string_view text, std::string_view separators = " \t\r\n");

std::string Join(const List<std::string>& pieces, std::string_view separator);

/// Lengths and positions in characters. A byte that is not valid UTF-8 counts as one character.
int CharCount(std::string_view text);
std::string_view CharSubstring(std::string_view text, int start, int count);

/// A decimal integer or floating-point number that fills the text, but for white space around it.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

/// As `TryParse`, but throws on a text that is no such number.
template <class Number>
Number Parse(std::string_view text);

}  // namespace wm
