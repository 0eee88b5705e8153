// The till's text work: money text over fixed sets of amounts beside snprintf("%.2f") and
// std::to_chars(fixed, 2) of the very same amounts as yardsticks, one table line, and a
// whole 100 000-row table.
// The sets: realistic (the amounts of till runs), random (any amount below a million, any
// cents), random below 1e8, halfway (x.xx5, where rounding needs the most care) and
// negatives (the other sets' amounts, negated).
//
// --differences N (before any benchmark flag) instead compares MoneyText with the text worked
// out from the decimal expansion on N fresh amounts of each set and prints the count that
// differ; it fails if any does.
#include "NumberText.h"
#include "Purchases.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

const athletics::TRegionalSettings kSettings;

enum AmountSet { kRealistic, kRandom, kHalfway, kRandom8, kNegative, kSetCount };

// `count` amounts of `set` from `seed`; realistic ones as a till run works them out, for
// any price in cents below 1000 and any count up to the till's limit.
std::vector<double> MakeAmounts(int set, std::size_t count, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> anyCents(1, 99999);
    std::uniform_int_distribution<int> anyCount(1, athletics::kMaxQuantity);
    std::uniform_real_distribution<double> anyAmount8(0.0, 1e8);
    std::uniform_int_distribution<std::int64_t> anyHalf(0, 9999999999);
    std::vector<double> amounts;
    amounts.reserve(count);
    while (amounts.size() < count) {
        switch (set) {
        case kRealistic: {
            const double price = anyCents(random) / 100.0;
            const int n = anyCount(random);
            const double total = n * price;
            const double discount = (n - n % 2) * price * 20.0 / 100.0;
            amounts.insert(amounts.end(), {total, discount, total - discount});
            break;
        }
        case kRandom8:
            amounts.push_back(anyAmount8(random));
            break;
        case kHalfway:
            amounts.push_back(static_cast<double>(anyHalf(random) * 10 + 5) / 1000.0);
            break;
        default: {
            const double amount =
                (random() % 2 == 0) ? anyAmount8(random) : (anyHalf(random) * 10 + 5) / 1000.0;
            amounts.push_back(-amount);
            break;
        }
        }
    }
    amounts.resize(count);
    return amounts;
}

const std::vector<double>& Amounts(int set) {
    static const std::vector<std::vector<double>> sets = [] {
        std::vector<std::vector<double>> all(kSetCount);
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
        all[kRandom8] = MakeAmounts(kRandom8, 4096, 2015);
        all[kNegative] = MakeAmounts(kNegative, 4096, 2016);
        return all;
    }();
    return sets[static_cast<std::size_t>(set)];
}

const char* SetName(int set) {
    constexpr const char* kNames[] = {"realistic", "random", "halfway", "random1e8", "negative"};
    return kNames[set];
}

// Money text's yardstick of the C library, as a till's own printf would write it.
std::string SnprintfText(double amount) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", amount);
    return std::string(buffer);
}

// Money text's other yardstick: the shortest correct two-decimal text of the standard library.
std::string ToCharsText(double amount) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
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
BENCHMARK(BM_MoneyText)->DenseRange(kRealistic, kSetCount - 1);

void BM_SnprintfYardstick(benchmark::State& state) {
    const std::vector<double>& amounts = Amounts(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SnprintfText(amounts[i]));
        i = (i + 1) % amounts.size();
    }
    state.SetLabel(SetName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SnprintfYardstick)->DenseRange(kRealistic, kSetCount - 1);

// Both sides over the same 4096 amounts in turn, each iteration timing one pass of each, so
// that the machine's drift falls on both alike; the counter is their ratio. `yardstick` is
// the other side, named `name` in the counters.
template <std::string (*yardstick)(double)>
void MoneyTextAgainst(benchmark::State& state, const char* name) {
    const std::vector<double>& amounts = Amounts(static_cast<int>(state.range(0)));
    double moneyNs = 0;
    double yardstickNs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const double amount : amounts) {
            benchmark::DoNotOptimize(athletics::MoneyText(amount, kSettings));
        }
        auto middle = std::chrono::steady_clock::now();
        for (const double amount : amounts) {
            benchmark::DoNotOptimize(yardstick(amount));
        }
        auto end = std::chrono::steady_clock::now();
        moneyNs += std::chrono::duration<double, std::nano>(middle - start).count();
        yardstickNs += std::chrono::duration<double, std::nano>(end - middle).count();
    }
    const double calls = static_cast<double>(state.iterations() * amounts.size());
    state.counters["MoneyText_ns"] = moneyNs / calls;
    state.counters[std::string(name) + "_ns"] = yardstickNs / calls;
    state.counters["ratio"] = moneyNs / yardstickNs;
    state.SetLabel(SetName(static_cast<int>(state.range(0))));
}

void BM_MoneyTextAgainstSnprintf(benchmark::State& state) {
    MoneyTextAgainst<SnprintfText>(state, "snprintf");
}
BENCHMARK(BM_MoneyTextAgainstSnprintf)->DenseRange(kRealistic, kSetCount - 1);

// The same against std::to_chars(fixed, 2).
void BM_MoneyTextAgainstToChars(benchmark::State& state) {
    MoneyTextAgainst<ToCharsText>(state, "to_chars");
}
BENCHMARK(BM_MoneyTextAgainstToChars)->DenseRange(kRealistic, kSetCount - 1);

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

// MoneyText against MoneyTextFromExpansion on `count` fresh amounts of each set.
int CountDifferences(std::size_t count) {
    int status = 0;
    for (int set = 0; set < kSetCount; ++set) {
        std::size_t differences = 0;
        for (const double amount :
             MakeAmounts(set, count, 7000 + static_cast<std::uint64_t>(set))) {
            if (athletics::MoneyText(amount, kSettings) !=
                athletics::MoneyTextFromExpansion(amount, kSettings)) {
                if (differences++ < 5) {
                    std::printf("  differs: %.17g\n", amount);
                }
            }
        }
        std::printf("%-10s %zu amounts, %zu differences\n", SetName(set), count, differences);
        status |= differences != 0 ? 1 : 0;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--differences") {
        return CountDifferences(static_cast<std::size_t>(std::atoll(argv[2])));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
