/*
 * Times filling a ConfigTable from tab-separated text at four sizes and fits the results to a
 * linear cost. The text is built once per size, and the table is emptied with the clock stopped,
 * so each fill starts from an empty table.
 */
#include <benchmark/benchmark.h>

#include "config/item_config.h"

namespace wm {
namespace {

// The item table is the widest that the features share: 27 columns, most of them short numbers.
std::string ItemTable(int rows) {
    std::string text =
        "Items\nID\tName\tItemType\tIsCarry\tUseType\tRank\tSalePrice\tParam1\tParam2\tParam3\tSceneID\tPosit"
        "ion\t"
        "GiftItem\tGiftItemNumber\tDescription\tAtlasId\tLittleSign\tIconName\tMergeCostGold\tCompoundItemID"
        "\t"
        "ComposeNumber\tComposeCostGold\tExchangeMaterial\tExchangePersonalHonor\tMainAccess\tSubAccess\tBagC"
        "ategory\n";
    for (int row = 1; row <= rows; ++row) {
        // The fields must keep the order of the header's columns. The row number serves as ID, in
        // the name and as AtlasId, so row 7 is "Sunberry Tonic 7".
        text += Format(
            "{0}\tSunberry Tonic {0}\t100\t0\t1\t2\t150\t20\t0.5\t0\t0\t0;0;0\t1001;1002\t5;1\t"
            "A warm drink that restores 20 health to one "
            "creature.\t{0}\t0\tTonic\t0\t0\t0\t0\t0\t0\t2;6\t101,102;7\t1\n",
            row);
    }
    return text;
}

void LoadItemTable(benchmark::State& state) {
    const std::string text = ItemTable(static_cast<int>(state.range(0)));
    ConfigTable<std::uint32_t, ItemConfig> table;
    for (auto _ : state) {
        table.Fill(text, "Item");
        state.PauseTiming();
        table.Clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    // Gives the complexity fit its N, here the number of rows.
    state.SetComplexityN(state.range(0));
}

BENCHMARK(LoadItemTable)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace wm
