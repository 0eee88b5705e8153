#include "Change.h"
#include "DefaultTillRun.h"
#include "NumberText.h"
#include "Purchases.h"
#include "ThrownMessage.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace athletics {
namespace {

// Every line one till run writes after its heading: a line per row, then the change lines.
std::vector<std::string> TillLines(double unitPrice, std::int32_t quantity, double tendered) {
    const TRegionalSettings settings;
    const TPurchaseTable table = BuildPurchaseTable(unitPrice, quantity);
    std::vector<std::string> lines;
    for (const TPurchaseRow& row : table.rows) {
        lines.push_back(FormatPurchaseRow(row, settings));
    }
    for (const std::string& line :
         ChangeLines(BreakDownChange(tendered, table.amountDue), settings)) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Till, WorksTheDefaultRunLineForLine) {
    // The heading comes from PurchaseTableHeading; the rows and the change follow it.
    const std::vector<std::string> expected(std::begin(kDefaultTillRun) + 1,
                                            std::end(kDefaultTillRun));
    EXPECT_EQ(TillLines(18.50, 9, 300), expected);
    EXPECT_EQ(PurchaseTableHeading(), kDefaultTillRun[0]);
}

TEST(Till, WorksTheTwoSmallerRuns) {
    const std::vector<std::string> threeItems = {
        "1    X     R 18.50 = R 18.50\tR 0.00\t\tR 18.50",
        "2    X     R 18.50 = R 37.00\tR 7.40\t\tR 29.60",
        "3    X     R 18.50 = R 55.50\tR 7.40\t\tR 48.10",
        " ",
        "Change : \tR 51.90",
        "Rands : \t51",
        "50c coins : \t1",
        "20c coins : \t2",
    };
    EXPECT_EQ(TillLines(18.50, 3, 100), threeItems);
    const std::vector<std::string> fourItems = {
        "1    X     R 12.35 = R 12.35\tR 0.00\t\tR 12.35",
        "2    X     R 12.35 = R 24.70\tR 4.94\t\tR 19.76",
        "3    X     R 12.35 = R 37.05\tR 4.94\t\tR 32.11",
        "4    X     R 12.35 = R 49.40\tR 9.88\t\tR 39.52",
        " ",
        "Change : \tR 10.48",
        "Rands : \t10",
        "20c coins : \t2",
        "10c coins : \t1",
    };
    EXPECT_EQ(TillLines(12.35, 4, 50), fourItems);
}

// The table's text comes in pieces of some 64 KiB and repeats the price and discount texts
// from row to row; joined, it is the heading and every row's own line.
TEST(PurchaseTable, WritesTheSameLinesInPieces) {
    TRegionalSettings euro;
    euro.decimalSeparator = ",";
    euro.thousandSeparator = ".";
    euro.currencySymbol = "\xE2\x82\xAC";
    euro.positiveMoneyPattern = 3;
    for (const TRegionalSettings& settings : {TRegionalSettings{}, euro}) {
        for (const double price : {18.5, -0.01, 0.0}) {
            const TPurchaseTable table = BuildPurchaseTable(price, 5000);
            std::string expected = PurchaseTableHeading();
            for (const TPurchaseRow& row : table.rows) {
                expected += '\n' + FormatPurchaseRow(row, settings);
            }
            std::string joined;
            int pieces = 0;
            const double amountDue =
                WritePurchaseTable(price, 5000, settings, [&](std::string_view piece) {
                    joined += piece;
                    ++pieces;
                });
            EXPECT_EQ(joined, expected);
            EXPECT_GT(pieces, 1);
            EXPECT_EQ(amountDue, table.amountDue);
        }
    }
}

TEST(PurchaseTable, CarriesTheEvenDiscountToTheOddRowAfter) {
    const TPurchaseTable table = BuildPurchaseTable(10.0, 5);
    ASSERT_EQ(table.rows.size(), 5U);
    const double discounts[] = {0.0, 4.0, 4.0, 8.0, 8.0};
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        EXPECT_EQ(table.rows[i].quantity, static_cast<std::int32_t>(i + 1));
        EXPECT_DOUBLE_EQ(table.rows[i].total, 10.0 * static_cast<double>(i + 1));
        EXPECT_DOUBLE_EQ(table.rows[i].discount, discounts[i]);
        EXPECT_DOUBLE_EQ(table.rows[i].amountDue, table.rows[i].total - discounts[i]);
    }
    EXPECT_DOUBLE_EQ(table.amountDue, 42.0);
}

TEST(PurchaseTable, NoItemsGiveNoRowsAndNothingDue) {
    for (std::int32_t quantity : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        const TPurchaseTable table = BuildPurchaseTable(18.5, quantity);
        EXPECT_TRUE(table.rows.empty());
        EXPECT_EQ(table.amountDue, 0.0);
    }
    const std::vector<std::string> expected = {" ", "Change : \tR 300.00", "Rands : \t300"};
    EXPECT_EQ(TillLines(18.5, 0, 300), expected);
}

TEST(PurchaseTable, ListsUpToTheLimitAndRefusesMore) {
    EXPECT_EQ(BuildPurchaseTable(1.0, kMaxQuantity).rows.size(),
              static_cast<std::size_t>(kMaxQuantity));
    for (std::int32_t quantity :
         {kMaxQuantity + 1, 99999999, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(ThrownMessage<TillLimitError>([=] { BuildPurchaseTable(18.5, quantity); }),
                  "The quantity " + std::to_string(quantity) +
                      " is more than the till can list (at most 100000)");
    }
}

// A refused run is refused before its first piece, wherever in the table the amounts would
// have overflowed: in a total, or only in a discount.
TEST(PurchaseTable, RefusesBeforeAnyPieceIsTaken) {
    const double max = std::numeric_limits<double>::max();
    for (const double price : {max / 4000, max / (20.0 * 3000), 1e308, max}) {
        int pieces = 0;
        EXPECT_THROW(WritePurchaseTable(price, 5000, TRegionalSettings{},
                                        [&pieces](std::string_view) { ++pieces; }),
                     TillLimitError)
            << price;
        EXPECT_EQ(pieces, 0) << price;
        EXPECT_THROW(BuildPurchaseTable(price, 5000), TillLimitError) << price;
    }
    // The largest price whose last total and last even discount both still hold.
    const double largest = max / 20 / 5000;
    EXPECT_EQ(BuildPurchaseTable(largest, 5000).rows.size(), 5000U);
}

TEST(PurchaseTable, RefusesAmountsTooLargeToHold) {
    EXPECT_THROW(BuildPurchaseTable(1e308, 2), TillLimitError);
    EXPECT_THROW(BuildPurchaseTable(std::numeric_limits<double>::infinity(), 1), TillLimitError);
    EXPECT_THROW(BuildPurchaseTable(std::numeric_limits<double>::quiet_NaN(), 1), TillLimitError);
    EXPECT_NO_THROW(BuildPurchaseTable(1e300, 3));
}

// The bound of the table's text holds for every run, also where the amounts grow past the
// size at which money text turns to the general format (whose texts are shorter), and stays
// close to the text of a usual run.
TEST(PurchaseTable, TextBoundHoldsTheWholeText) {
    TRegionalSettings euro;
    euro.decimalSeparator = ",";
    euro.thousandSeparator = ".";
    euro.currencySymbol = "\xE2\x82\xAC";
    euro.positiveMoneyPattern = 3;
    euro.negativeMoneyPattern = 8;
    for (const TRegionalSettings& settings : {TRegionalSettings{}, euro}) {
        for (const double price : {18.5, 0.01, -18.5, 0.0, 99999.99, 1e6, 123456.78, 1e9}) {
            for (const std::int32_t quantity : {0, 1, 9, 2000}) {
                std::uint64_t size = 0;
                WritePurchaseTable(price, quantity, settings,
                                   [&size](std::string_view piece) { size += piece.size(); });
                const std::uint64_t bound = PurchaseTableTextBound(price, quantity, settings);
                EXPECT_GE(bound, size) << price << " x " << quantity;
            }
        }
    }
    std::uint64_t size = 0;
    WritePurchaseTable(18.5, kMaxQuantity, TRegionalSettings{},
                       [&size](std::string_view piece) { size += piece.size(); });
    const std::uint64_t bound = PurchaseTableTextBound(18.5, kMaxQuantity, TRegionalSettings{});
    EXPECT_GE(bound, size);
    EXPECT_LT(double(bound), 1.4 * double(size));
    EXPECT_THROW(PurchaseTableTextBound(18.5, kMaxQuantity + 1, TRegionalSettings{}),
                 TillLimitError);
}

TEST(PurchaseTable, RefusesARunBeyondTheMemoryLeft) {
    EXPECT_NO_THROW(CheckTillMemory(kMaxQuantity, 1000, 1000));
    EXPECT_EQ(ThrownMessage<TillLimitError>([] { CheckTillMemory(kMaxQuantity, 1001, 1000); }),
              "Not enough memory for 100000 items");
}

struct ChangeCase {
    double tendered;
    double amountDue;
    std::vector<std::string> lines;
};

std::ostream& operator<<(std::ostream& out, const ChangeCase& c) {
    return out << c.tendered << " for " << c.amountDue;
}

class ChangeLinesFor : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeLinesFor, PayWithRandsAndCoins) {
    const ChangeCase& c = GetParam();
    EXPECT_EQ(ChangeLines(BreakDownChange(c.tendered, c.amountDue), TRegionalSettings{}), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, ChangeLinesFor,
    ::testing::Values(
        ChangeCase{136.90, 136.90, {" ", "Change : \tR 0.00"}},
        ChangeCase{10.05, 10.0, {" ", "Change : \tR 0.05", "10c coins : \t1"}},
        ChangeCase{
            0.99,
            0.0,
            {" ", "Change : \tR 0.99", "50c coins : \t1", "20c coins : \t2", "10c coins : \t1"}},
        ChangeCase{20.30, 20.0, {" ", "Change : \tR 0.30", "20c coins : \t1", "10c coins : \t1"}},
        ChangeCase{50.0, 45.0, {" ", "Change : \tR 5.00", "Rands : \t5"}},
        ChangeCase{100.0, 105.5, {" ", "Change : \tR -5.50"}},
        ChangeCase{0.0, 0.01, {" ", "Change : \tR -0.01"}},
        ChangeCase{100000000.0, 0.0, {" ", "Change : \t1E8", "Rands : \t100000000"}},
        // Cents that come out at exactly x.5 go to the even neighbour, and there it decides
        // the coins: 10.5 is 10 (one 10c, not two), 20.5 is 20 (no 10c), 19.5 is 20 (a 20c
        // rather than two 10c).
        ChangeCase{0.105, 0.0, {" ", "Change : \tR 0.10", "10c coins : \t1"}},
        ChangeCase{0.205, 0.0, {" ", "Change : \tR 0.20", "20c coins : \t1"}},
        ChangeCase{0.195, 0.0, {" ", "Change : \tR 0.20", "20c coins : \t1"}}));

// Every leftover of 1 to 9 cents after the 50c and 20c coins is paid with one more 10c coin,
// and none is added for 0: alone, beside each kind of coin and beside rands, the change worked
// out from what was due. The same change owed the other way writes no coin line.
struct LeftoverCase {
    const char* name;
    double change;                      // before the leftover cents
    std::vector<std::string> coinLines; // the lines before the 10c coins'
    std::int32_t tens;                  // 10c coins before the leftover cents
};

std::ostream& operator<<(std::ostream& out, const LeftoverCase& c) {
    return out << c.name;
}

class LeftoverCents : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverCents, AddOneTenCentCoin) {
    const LeftoverCase& c = GetParam();
    const TRegionalSettings settings;
    const double due = 136.90;
    for (int leftover = 0; leftover <= 9; ++leftover) {
        const double change = c.change + leftover / 100.0;
        std::vector<std::string> lines = ChangeLines(BreakDownChange(due + change, due), settings);
        ASSERT_GE(lines.size(), 2U);
        lines.erase(lines.begin(), lines.begin() + 2);
        std::vector<std::string> expected = c.coinLines;
        if (const std::int32_t tens = c.tens + (leftover > 0 ? 1 : 0); tens > 0) {
            expected.push_back("10c coins : \t" + std::to_string(tens));
        }
        EXPECT_EQ(lines, expected) << leftover << " cents left over";
        EXPECT_EQ(ChangeLines(BreakDownChange(due - change, due), settings).size(), 2U)
            << leftover << " cents left over, owed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Coins, LeftoverCents,
    ::testing::Values(
        LeftoverCase{"none", 0.0, {}, 0}, LeftoverCase{"fifty", 0.50, {"50c coins : \t1"}, 0},
        LeftoverCase{"twenties", 0.40, {"20c coins : \t2"}, 0},
        LeftoverCase{"every_coin", 0.80, {"50c coins : \t1", "20c coins : \t1"}, 1},
        LeftoverCase{"rands", 12.90, {"Rands : \t12", "50c coins : \t1", "20c coins : \t2"}, 0}),
    [](const ::testing::TestParamInfo<LeftoverCase>& info) { return info.param.name; });

TEST(ChangeBreakdown, CountsCoinsAndRoundsLeftoverCentsUp) {
    const TChangeBreakdown change = BreakDownChange(300.0, 136.9);
    EXPECT_DOUBLE_EQ(change.change, 163.1);
    EXPECT_EQ(change.rands, 163);
    EXPECT_EQ(change.fifties, 0);
    EXPECT_EQ(change.twenties, 0);
    EXPECT_EQ(change.tens, 1);
    const TChangeBreakdown negative = BreakDownChange(0.0, 5.8);
    EXPECT_EQ(negative.rands, -5);
    EXPECT_EQ(negative.fifties, -1);
    EXPECT_EQ(negative.twenties, -1);
    EXPECT_EQ(negative.tens, -1);
}

TEST(ChangeBreakdown, RefusesChangeBeyondWholeRands) {
    EXPECT_NO_THROW(BreakDownChange(2147483647.0, 0.0));
    EXPECT_NO_THROW(BreakDownChange(0.0, 2147483648.0));
    for (double tendered :
         {2147483648.0, -2147483649.0, 1e300, std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(ThrownMessage<TillLimitError>([=] { BreakDownChange(tendered, 0.0); }),
                  "The amount is too large for the till");
    }
}

} // namespace
} // namespace athletics
