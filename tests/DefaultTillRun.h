#pragma once

// What a till run with the prompts' defaults (18.50 a unit, 9 items, 300 tendered) writes,
// line for line, in the rand defaults: the heading, a row per count, then the change.
inline constexpr const char* kDefaultTillRun[] = {
    "Quantity   Price\t     Total\tDiscount\tAmount Due",
    "1    X     R 18.50 = R 18.50\tR 0.00\t\tR 18.50",
    "2    X     R 18.50 = R 37.00\tR 7.40\t\tR 29.60",
    "3    X     R 18.50 = R 55.50\tR 7.40\t\tR 48.10",
    "4    X     R 18.50 = R 74.00\tR 14.80\t\tR 59.20",
    "5    X     R 18.50 = R 92.50\tR 14.80\t\tR 77.70",
    "6    X     R 18.50 = R 111.00\tR 22.20\t\tR 88.80",
    "7    X     R 18.50 = R 129.50\tR 22.20\t\tR 107.30",
    "8    X     R 18.50 = R 148.00\tR 29.60\t\tR 118.40",
    "9    X     R 18.50 = R 166.50\tR 29.60\t\tR 136.90",
    " ",
    "Change : \tR 163.10",
    "Rands : \t163",
    "10c coins : \t1",
};
