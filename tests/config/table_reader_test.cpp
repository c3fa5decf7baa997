/*
 * Pins down the text format of the config tables, from whole tables to single cells. Small row
 * types read a column or two in LoadByLine, a ConfigTable is filled from a literal, and the test
 * compares the rows that survive with the errors logged. The first line of a table is a title, the
 * second its headings, and rows begin at the third, which is also how the line numbers in the
 * errors count.
 */
#include <gmock/gmock.h>

#include "config/config_mgr_template.h"
#include "config/language_mgr.h"
#include "support/game/tables.h"
#include "support/log_check.h"

namespace wm {
namespace {

using test::ExpectError;

struct NamedRow : ConfigBase {
    void LoadByLine() override { WM_READ_LANG_COLUMNS(Name); }

    std::string Name;
};

// A fresh table for each text keeps cases apart. Rows are listed in the table's own order, so
// "30=A;10=B;" also shows that keys are not sorted.
std::string Loaded(std::string_view text) {
    ConfigTable<std::uint32_t, NamedRow> table;
    table.Fill(text, "Sample");
    std::string rows;
    for (const auto& [key, row] : table.config) {
        rows += Format("{0}={1};", key, row->Name);
    }
    return rows;
}

TEST(TableReader, ReadsRowsInOrder) {
    // The key is taken from the ID column wherever it stands, and as a number: "01" repeats 1 and
    // its row is dropped. Of two columns with the same heading the last one wins, and a table
    // without ID gives no rows.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"ID\tName", ""},
        {"title\nID\tName\n30\tA\n\n \t\n10\tB", "30=A;10=B;"},
        {"title\r\n ID\tName\r\n  4\t C \r\n", "4=C;"},
        // Trimming takes the tab before an empty last cell, so such a row is short and ends the table.
        {"title\nID\tName\n1\tA\n3\t\n5\tE\n", "1=A;"},
        {"title\nID\tName\n4\t\r\n5\tE\n", ""},
        {"title\nID\tName\n1\tA\t\t\n\t2\tB\n", "1=A;2=B;"},
        {"title\nID\tName\tName\n1\tA\tB\n", "1=B;"},
        {"title\nName\tID\nA\t1\nB\t01\n", "1=A;"},
        {"title\nName\nA\n", ""},
    };
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(Loaded(text), rows) << text;
    }
}

TEST(TableReader, FaultsNameTheTableAndTheLine) {
    // A row of the wrong width ends the table without a word.
    EXPECT_EQ(Loaded("\nID\tName\n1\tA\n2\n3\tC\n"), "1=A;");
    // A repeated key loses just its own row: the first 5 stays and reading goes on to 6, unlike
    // the short row above, which ends the table.
    EXPECT_EQ(Loaded("\nID\tName\n5\tA\n5\tB\n6\tC\n"), "5=A;6=C;");
    EXPECT_EQ(ExpectError("[ArgumentException]:same key is 5   Sample"), 1);
    // Rows meet as their first cells stand, "8" and "8 "; their keys are trimmed, and the second is dropped
    // silently.
    EXPECT_EQ(Loaded("\nID\tName\n 8\tA\t\n8 \tB\n"), "8=A;");
    // Neither -1 nor abc is an unsigned key. Each costs its row and one error, and row 7 is still
    // read.
    EXPECT_EQ(Loaded("\nID\tName\n-1\tA\nabc\tB\n7\tD\n"), "7=D;");
    EXPECT_EQ(ExpectError("the row is left out"), 2);
}

TEST(TableReader, LanguageColumnsHaveNoFallback) {
    const char* text = "\nID\tName\tName_EN\n1\tplain\tEnglish\n";
    // 41 gives an empty name although the plain column is filled: a language whose column is
    // missing does not borrow another's text. 99, on the other hand, reads the English column.
    const std::pair<int, const char*> steps[] = {
        {10, "1=English;"}, {99, "1=English;"}, {41, "1=;"}, {40, "1=plain;"}};
    for (const auto& [language, rows] : steps) {
        LanguageMgr::Instance().SetLanguageType(static_cast<eLanguageType>(language));
        EXPECT_EQ(Loaded(text), rows) << language;
    }
}

// Runs `read` on a row whose column "C" holds the cell.
template <class Reader>
auto ReadCell(std::string_view cell, Reader read) {
    struct Probe : ConfigBase {
        void LoadByLine() override { onRow(); }
        Action<> onRow;
    } probe;
    std::invoke_result_t<Reader, ConfigBase&, std::string_view> value{};
    // The reader has to run while the row is being loaded, so it is called from LoadByLine and its
    // result is carried out in `value`.
    probe.onRow = [&] { value = std::invoke(read, probe, "C"); };
    // The closing "." column protects an empty cell: as the last one it would be trimmed away with
    // its tab, and the row would be too short to load.
    const std::string text = "\nID\tC\tEnd\n1\t" + std::string(cell) + "\t.";
    probe.Load(TableText(text, "Sample").Rows().front());
    return value;
}

TEST(TableReader, CellSyntax) {
    using Ints = List<int>;
    // Lists differ in what they do with empty parts: GetList skips them, GetListList keeps one at
    // the end as an empty list, and GetLangStrList keeps one in the middle but not at the end.
    EXPECT_EQ(ReadCell("1;;2;", &ConfigBase::GetList<int>), (Ints{1, 2}));
    EXPECT_EQ(ReadCell(";", &ConfigBase::GetList<int>), Ints{});
    EXPECT_EQ(ReadCell("1,2;3;", &ConfigBase::GetListList<int>), (List<Ints>{{1, 2}, {3}, {}}));
    EXPECT_EQ(ReadCell("", &ConfigBase::GetListList<int>), List<Ints>{});
    EXPECT_EQ(ReadCell("a;; b;", &ConfigBase::GetLangStrList), (List<std::string>{"a", "", " b"}));
    EXPECT_EQ(ReadCell("1.5;0;-2", &ConfigBase::GetVector3), Vec3(1.5F, 0, -2));
    // A vector or pair with the wrong number of parts is zero as a whole; the parts that could be
    // read are not kept.
    EXPECT_EQ(ReadCell("1;2", &ConfigBase::GetVector3), Vec3());
    EXPECT_EQ(ReadCell("a;7", &ConfigBase::ParseStringIntPair), std::pair(std::string("a"), 7));
    EXPECT_EQ(ReadCell("1;2;3", &ConfigBase::ParseUIntPair), std::pair(0U, 0U));

    // The list ends at the first broken vector: 4;5 is reported, and 6;7;8 is lost though it is
    // well formed.
    EXPECT_EQ(ReadCell("1;2;3|4;5|6;7;8", &ConfigBase::GetVector3List), List<Vec3>{Vec3(1, 2, 3)});
    EXPECT_EQ(ExpectError("1;2;3|4;5|6;7;8ConfigBase_0"), 1);
    EXPECT_EQ(ReadCell("3", [](ConfigBase& row, auto column) { return row.ParseIntPair(column, "why"); }),
              std::pair(0, 0));
    EXPECT_EQ(ExpectError("error!!!!! why"), 1);
    // Without the flag an empty message is logged as it is.
    EXPECT_EQ(
        ReadCell("3;4;5", [](ConfigBase& row, auto column) { return row.ParseIntPair(column, {}, false); }),
        std::pair(0, 0));
    EXPECT_EQ(ExpectError("error!!!!! "), 1);
    EXPECT_EQ(ReadCell("3;4", [](ConfigBase& row, auto column) { return row.ParseIntPair(column); }),
              std::pair(3, 4));
}

struct PricedRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(Price, Absent); }

    int Price = 0;
    float Absent = 0;
};

TEST(TableReader, ABadNumberIsZeroAndIsReportedOnceForItsColumn) {
    ConfigTable<int, PricedRow> table;
    table.Fill(test::TableOf("ID|Price", {"1|5", "2|cheap", "3|", "4|9"}), "Shop");
    EXPECT_EQ(table.GetConfig(2)->Price, 0);
    EXPECT_EQ(table.GetConfig(4)->Price, 9);
    EXPECT_EQ(ExpectError("Shop:3: column Absent"), 1);
    EXPECT_EQ(ExpectError("Shop:4: column Price"), 1);

    // A load that fails leaves the earlier rows in place, so the first price is still 5.
    table.Init("no/such");
    EXPECT_EQ(ExpectError("textAsset = null _fileName:no/such"), 1);
    EXPECT_EQ(table.GetFirstConfig()->Price, 5);
    EXPECT_FALSE(table.GetConfig(8, false));
    EXPECT_FALSE(table.GetConfig(9));
    EXPECT_EQ(ExpectError(" no config key 9"), 1);
}

// Which columns it reads, and in what order, may change from one row to the next.
struct ChoosyRow : ConfigBase {
    void LoadByLine() override {
        const bool isPlain = GetInt("Kind") == 1;
        // A missing column reads as an empty string, so row 2 gives "" + "b2" + "a2".
        Value = isPlain ? GetString("A") : GetString("Absent") + GetString("B") + GetString("A");
    }

    std::string Value;
};

TEST(TableReader, EveryRowFindsTheColumnsItReads) {
    ConfigTable<int, ChoosyRow> table;
    // The kinds run 1, 2, 2, 1, so the set of columns changes in both directions and also stays
    // the same once. A column position remembered from the row before would show up as a wrong
    // value.
    table.Fill(test::TableOf("ID|B|Kind|A", {"1|b1|1|a1", "2|b2|2|a2", "3|b3|2|a3", "4|b4|1|a4"}), "Choosy");
    const std::pair<int, const char*> values[] = {{1, "a1"}, {2, "b2a2"}, {3, "b3a3"}, {4, "a4"}};
    for (const auto& [key, value] : values) {
        EXPECT_EQ(table.GetConfig(key)->Value, value) << key;
    }
}

}  // namespace
}  // namespace wm
