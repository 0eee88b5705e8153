// The till's text work: money text, one table line, and a whole 100 000-row run, beside
// snprintf("%.2f") of the same amounts as a yardstick.
#include "NumberText.h"
#include "Purchases.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const athletics::TRegionalSettings kSettings;

void BM_MoneyText(benchmark::State& state) {
    double amount = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(athletics::MoneyText(amount, kSettings));
        amount += 18.5;
    }
}
BENCHMARK(BM_MoneyText);

void BM_SnprintfYardstick(benchmark::State& state) {
    double amount = 0.0;
    char buffer[64];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%.2f", amount);
        benchmark::DoNotOptimize(std::string(buffer));
        amount += 18.5;
    }
}
BENCHMARK(BM_SnprintfYardstick);

void BM_FormatPurchaseRow(benchmark::State& state) {
    const athletics::TPurchaseRow row{9, 18.5, 166.5, 29.6, 136.9};
    for (auto _ : state) {
        benchmark::DoNotOptimize(athletics::FormatPurchaseRow(row, kSettings));
    }
}
BENCHMARK(BM_FormatPurchaseRow);

void BM_TableOf100000Rows(benchmark::State& state) {
    for (auto _ : state) {
        const athletics::TPurchaseTable table = athletics::BuildPurchaseTable(18.5, 100000);
        std::vector<std::string> lines;
        lines.reserve(table.rows.size());
        for (const athletics::TPurchaseRow& row : table.rows) {
            lines.push_back(athletics::FormatPurchaseRow(row, kSettings));
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_TableOf100000Rows)->Unit(benchmark::kMillisecond);

void BM_SnprintfTableOf100000Rows(benchmark::State& state) {
    char buffer[160];
    for (auto _ : state) {
        std::vector<std::string> lines;
        lines.reserve(100000);
        double discount = 0.0;
        for (int n = 1; n <= 100000; ++n) {
            const double total = n * 18.5;
            if (n % 2 == 0) {
                discount = total * 20 / 100;
            }
            std::snprintf(buffer, sizeof buffer, "%d    X     R %.2f = R %.2f\tR %.2f\t\tR %.2f", n,
                          18.5, total, discount, total - discount);
            lines.emplace_back(buffer);
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_SnprintfTableOf100000Rows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
