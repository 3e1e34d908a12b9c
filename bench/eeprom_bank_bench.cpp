// Adding the largest picture a display takes, 255 x 255, to an EEPROM bank, and filling a
// large bank with such pictures.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_support.h"
#include "eeprom/bank_encoding.h"
#include "eeprom/eeprom_bank.h"
#include "intake/raster.h"

namespace pemblor {
namespace {

void BM_BankPixels(benchmark::State& state) {
    const Raster picture = bench::ColourPicture();
    const auto resolution = state.range(0) == 8 ? ColorResolution::Bits8 : ColorResolution::Bits16;
    std::string data;
    for (auto _ : state) {
        data.clear();
        AppendBankPixels(data, picture, resolution, state.range(1) != 0);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(data.size()));
}
BENCHMARK(BM_BankPixels)->Args({8, 0})->Args({16, 0})->Args({16, 1})->Unit(benchmark::kMicrosecond);

// A 4096-kilobit budget (512,000 bytes) takes seven 8-bit pictures of 65,025 bytes and refuses
// the eighth.
void BM_FillBank(benchmark::State& state) {
    const Raster picture = bench::ColourPicture();
    const SizeBudget budget = BudgetForSize(4096).value();
    for (auto _ : state) {
        EepromBank bank;
        bank.Refresh(budget);
        int added = 0;
        while (bank.Add(picture, ColorResolution::Bits8, CheckValue::Unchecked, "FOTO") ==
               EepromBank::AddResult::Added)
            ++added;
        benchmark::DoNotOptimize(added);
        benchmark::DoNotOptimize(bank.BankData().data());
    }
}
BENCHMARK(BM_FillBank)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pemblor
