/*
 * Turns the text cells of a table row into typed values for the records. Load lends the row to the
 * record while LoadByLine runs, and the readers reach their cells through Row. Parsing errors are
 * thrown as Error and caught in Guarded, which reports the column and returns an empty value, so
 * one bad cell does not stop the load.
 */
#include "config/config_base.h"

#include <algorithm>
#include <array>

#include "config/language_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/log.h"
#include "engine/base/text_form.h"

namespace wm {
namespace {

std::optional<Vec3> ParseVector(std::string_view text) {
    constexpr int kAxes = 3;
    // The count also protects the array below, which has room for exactly three parts. "1;2" gives
    // no vector, while "1;;3" passes here and throws further down.
    if (std::ranges::count(text, ';') != kAxes - 1) {
        return std::nullopt;
    }
    // Every part is read before an empty one is refused, so that a malformed part is what gets reported.
    std::array<std::optional<float>, kAxes> parts;
    auto part = parts.begin();
    StringTool::ForEachPiece(text, ';',
                             [&](std::string_view piece) { *part++ = StringTool::ParseValue<float>(piece); });
    if (!std::ranges::all_of(parts, [](const auto& axis) { return axis.has_value(); })) {
        throw Error("a coordinate is empty");
    }
    return Vec3(*parts[0], *parts[1], *parts[2]);
}

}  // namespace

void ConfigBase::Load(const TableRow& row) {
    lineValue = &row;
    try {
        LoadByLine();
    } catch (...) {
        // The row is only borrowed, so the pointer is cleared on failure too, before the error
        // goes on to the caller.
        ResetLineValue();
        throw;
    }
    ResetLineValue();
}

int ConfigBase::GetInt(std::string_view column) const {
    return GetValue<int>(column);
}

std::uint32_t ConfigBase::GetUInt(std::string_view column) const {
    return GetValue<std::uint32_t>(column);
}

float ConfigBase::GetFloat(std::string_view column) const {
    return GetValue<float>(column);
}

std::string ConfigBase::GetLangString(std::string_view column) const {
    return GetString(LanguageColumn(column));
}

List<std::string> ConfigBase::GetLangStrList(std::string_view column) const {
    std::string text = GetLangString(column);
    // One closing ';' is dropped, so "a;b;" gives two texts and not a third, empty one.
    if (text.ends_with(';')) {
        text.pop_back();
    }
    return text.empty() ? List<std::string>() : Split(text, ';');
}

Vec3 ConfigBase::GetVector3(std::string_view column) const {
    // A wrong number of parts gives zero without a report. An empty or malformed part gives zero
    // too, but Guarded reports it.
    return Guarded<Vec3>(column, [&] { return ParseVector(Text(column)).value_or(Vec3()); });
}

List<Vec3> ConfigBase::GetVector3List(std::string_view column) const {
    List<Vec3> vectors;
    if (!IsContainKey(column)) {
        return vectors;
    }
    for (const std::string& piece : Split(Text(column), '|')) {
        // A wrong count and a malformed part both come back empty here. Reading stops there and
        // keeps what came before: "1;2;3|4;5|6;7;8" gives one vector.
        const auto vector = Guarded<std::optional<Vec3>>(column, [&] { return ParseVector(piece); });
        if (!vector) {
            Log::Error(GetString(column) + MsgCfgTool::GetMessage("ConfigBase_0"));
            break;
        }
        vectors.push_back(*vector);
    }
    return vectors;
}

std::pair<int, int> ConfigBase::ParseIntPair(std::string_view column, std::string_view message,
                                             bool isLog) const {
    // A malformed number makes the whole list empty, so it ends in the error below as well.
    const List<int> numbers = GetList<int>(column);
    if (numbers.Count() == 2) {
        return {numbers[0], numbers[1]};
    }
    // The flag asks only for the place to stand in for a missing message; the error is logged either way.
    const std::string text = message.empty() && isLog
                                 ? Format("{0}, line {1}, column {2}", TextFormOf(*this), Row().line, column)
                                 : std::string(message);
    Log::Error("error!!!!! {0}", text);
    return {};
}

std::pair<std::uint32_t, std::uint32_t> ConfigBase::ParseUIntPair(std::string_view column) const {
    const List<std::uint32_t> numbers = GetList<std::uint32_t>(column);
    if (numbers.Count() != 2) {
        return {};
    }
    return {numbers[0], numbers[1]};
}

std::pair<std::string, int> ConfigBase::ParseStringIntPair(std::string_view column) const {
    const List<std::string> parts = GetList<std::string>(column);
    if (parts.Count() != 2) {
        return {};
    }
    // The number is guarded by itself, so a malformed one becomes 0 while the text is kept: "a;x"
    // gives "a" and 0.
    return {parts[0], Guarded<int>(column, [&] { return Parse<int>(parts[1]); })};
}

// The preprocessor spells a list of names as "A, B, C", so only ASCII spaces surround a name.
std::string_view ConfigBase::TakeName(std::string_view& names) {
    // Each call takes one name off the front: "Id, AtlasName" returns "Id" and leaves "
    // AtlasName". The callers' comma folds run from left to right, which keeps names and fields
    // paired.
    std::string_view name = names.substr(0, names.find(','));
    // The last name has no comma after it, so the step past the comma is limited to what remains.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    while (name.starts_with(' ')) {
        name.remove_prefix(1);
    }
    while (name.ends_with(' ')) {
        name.remove_suffix(1);
    }
    return name;
}

std::string ConfigBase::LanguageColumn(std::string_view column) {
    const std::string& suffix = LanguageMgr::Instance().GetConfigSubfix();
    return suffix.empty() ? std::string(column) : std::string(column) + "_" + suffix;
}

const TableRow& ConfigBase::Row() const {
    if (!lineValue) {
        // Readers called outside Load end here, because no row is set then.
        throw Error("A record can read its row only while it is loaded");
    }
    return *lineValue;
}

std::optional<std::string_view> ConfigBase::Cell(std::string_view column) const {
    return Row().Cell(column);
}

std::string_view ConfigBase::FilledCell(std::string_view column) const {
    const auto cell = Cell(column);
    if (!cell || cell->empty()) {
        // The two messages tell an empty cell from a missing column in the report that Guarded
        // makes.
        throw Error(cell ? "the cell is empty" : "there is no such column");
    }
    return *cell;
}

}  // namespace wm
