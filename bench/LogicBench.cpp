// The till's text work: money text over fixed sets of amounts beside snprintf("%.2f") of the
// very same amounts as a yardstick, one table line, and a whole 100 000-row table.
// The sets: realistic (the amounts of till runs), random (any amount below a million, any
// cents) and halfway (x.xx5, where rounding needs the most care).
#include "NumberText.h"
#include "Purchases.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

const athletics::TRegionalSettings kSettings;

enum AmountSet { kRealistic, kRandom, kHalfway };

const std::vector<double>& Amounts(int set) {
    static const std::vector<std::vector<double>> sets = [] {
        std::vector<std::vector<double>> all(3);
        for (const double price : {18.5, 12.35, 7.99, 149.95}) {
            for (const athletics::TPurchaseRow& row :
                 athletics::BuildPurchaseTable(price, 1024).rows) {
                all[kRealistic].insert(all[kRealistic].end(),
                                       {row.total, row.discount, row.amountDue});
            }
        }
        std::mt19937_64 random(2014);
        std::uniform_real_distribution<double> anyAmount(0.0, 1e6);
        std::uniform_int_distribution<int> anyMils(0, 99999999);
        for (int i = 0; i < 4096; ++i) {
            all[kRandom].push_back(anyAmount(random));
            all[kHalfway].push_back((anyMils(random) * 10 + 5) / 1000.0);
        }
        return all;
    }();
    return sets[static_cast<std::size_t>(set)];
}

const char* SetName(int set) {
    return set == kRealistic ? "realistic" : set == kRandom ? "random" : "halfway";
}

void BM_MoneyText(benchmark::State& state) {
    const std::vector<double>& amounts = Amounts(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(athletics::MoneyText(amounts[i], kSettings));
        i = (i + 1) % amounts.size();
    }
    state.SetLabel(SetName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_MoneyText)->Arg(kRealistic)->Arg(kRandom)->Arg(kHalfway);

void BM_SnprintfYardstick(benchmark::State& state) {
    const std::vector<double>& amounts = Amounts(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    char buffer[64];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%.2f", amounts[i]);
        benchmark::DoNotOptimize(std::string(buffer));
        i = (i + 1) % amounts.size();
    }
    state.SetLabel(SetName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SnprintfYardstick)->Arg(kRealistic)->Arg(kRandom)->Arg(kHalfway);

// Both sides over the same 4096 amounts in turn, each iteration timing one pass of each, so
// that the machine's drift falls on both alike; the counter is their ratio.
void BM_MoneyTextAgainstSnprintf(benchmark::State& state) {
    const std::vector<double>& amounts = Amounts(static_cast<int>(state.range(0)));
    double moneyNs = 0;
    double snprintfNs = 0;
    char buffer[64];
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const double amount : amounts) {
            benchmark::DoNotOptimize(athletics::MoneyText(amount, kSettings));
        }
        auto middle = std::chrono::steady_clock::now();
        for (const double amount : amounts) {
            std::snprintf(buffer, sizeof buffer, "%.2f", amount);
            benchmark::DoNotOptimize(std::string(buffer));
        }
        auto end = std::chrono::steady_clock::now();
        moneyNs += std::chrono::duration<double, std::nano>(middle - start).count();
        snprintfNs += std::chrono::duration<double, std::nano>(end - middle).count();
    }
    const double calls = static_cast<double>(state.iterations() * amounts.size());
    state.counters["MoneyText_ns"] = moneyNs / calls;
    state.counters["snprintf_ns"] = snprintfNs / calls;
    state.counters["ratio"] = moneyNs / snprintfNs;
    state.SetLabel(SetName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_MoneyTextAgainstSnprintf)->Arg(kRealistic)->Arg(kRandom)->Arg(kHalfway);

void BM_FormatPurchaseRow(benchmark::State& state) {
    const athletics::TPurchaseRow row{9, 18.5, 166.5, 29.6, 136.9};
    for (auto _ : state) {
        benchmark::DoNotOptimize(athletics::FormatPurchaseRow(row, kSettings));
    }
}
BENCHMARK(BM_FormatPurchaseRow);

// The table's text as the window takes it, in pieces; the taker here only counts them.
void BM_TableOf100000Rows(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t bytes = 0;
        benchmark::DoNotOptimize(athletics::WritePurchaseTable(
            18.5, 100000, kSettings, [&bytes](std::string_view piece) { bytes += piece.size(); }));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_TableOf100000Rows)->Unit(benchmark::kMillisecond);

void BM_SnprintfTableOf100000Rows(benchmark::State& state) {
    char buffer[160];
    for (auto _ : state) {
        std::size_t bytes = 0;
        double discount = 0.0;
        for (int n = 1; n <= 100000; ++n) {
            const double total = n * 18.5;
            if (n % 2 == 0) {
                discount = total * 20 / 100;
            }
            bytes += static_cast<std::size_t>(std::snprintf(
                buffer, sizeof buffer, "\n%d    X     R %.2f = R %.2f\tR %.2f\t\tR %.2f", n, 18.5,
                total, discount, total - discount));
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_SnprintfTableOf100000Rows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
