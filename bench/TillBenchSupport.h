#pragma once

// What the two till benches share: the run's size, the peak memory a side reports, and the
// floor's box and text.
#include "AppendLines.h"
#include "Purchases.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QString>

#include <sys/resource.h>

#include <vector>

namespace bench {

constexpr int kTillQuantity = 100000;

inline double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A bare box set up like the desk's Purchases box: size, font, tab stops, scroll bars.
inline void SetUpFloorBox(QPlainTextEdit& box) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    font.setBold(true);
    box.setFont(font);
    box.setTabStopDistance(33);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.resize(409, 153);
}

// The heading and rows of the run, made as the window makes them, so that only the text
// itself adds to the floor's peak.
inline QString FloorText() {
    TBoxText boxText(qsizetype(kTillQuantity) * 64 + 64);
    athletics::WritePurchaseTable(18.5, kTillQuantity, athletics::TRegionalSettings{},
                                  [&boxText](std::string_view piece) { boxText.Add(piece); });
    return boxText.Take();
}

// What one side of a round reports: its time, its peak memory, and (the offscreen desk only)
// the time from the tendered answer to the change in the box.
struct TillFigures {
    double ms = 0;
    double peakMiB = 0;
    double changeMs = 0;
};

// Each side's figures over the rounds, and the per-round ratios of desk to floor.
struct TillSeries {
    std::vector<double> deskMs, floorMs, deskMiB, floorMiB, changeMs, timeRatios, memoryRatios;

    void Add(const TillFigures& desk, const TillFigures& floor) {
        deskMs.push_back(desk.ms);
        floorMs.push_back(floor.ms);
        deskMiB.push_back(desk.peakMiB);
        floorMiB.push_back(floor.peakMiB);
        changeMs.push_back(desk.changeMs);
        timeRatios.push_back(desk.ms / floor.ms);
        memoryRatios.push_back(desk.peakMiB / floor.peakMiB);
    }
};

} // namespace bench
