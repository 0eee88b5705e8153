#pragma once

// What the two till benches share: the run's size, the peak memory a side reports, the click,
// and the floor's box and text.
#include "AppendLines.h"
#include "BenchSupport.h"
#include "Purchases.h"
#include "Question1Unit.h"

#include <QApplication>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace bench {

constexpr int kTillQuantity = 100000;

inline double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The desk's Purchases box as a desk window sets it up: font, tab stops, scroll bars, size.
// (Under a plain QApplication the window sets its tab stops as it is made.)
// The driver reads it from a desk window of its own (offscreen, before any round) and hands
// it to the floor as one argument, so that the floor's box follows the window description
// and the window's code, and the floor's process holds no desk window.
inline std::string DeskBoxArgument(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string argument;
    {
        QApplication application(argc, argv);
        TfrmQuestion1 form{athletics::TRegionalSettings{}};
        const auto* box = form.findChild<QPlainTextEdit*>(QStringLiteral("redPurchases"));
        QStringList tabs;
        for (const QTextOption::Tab& tab : box->document()->defaultTextOption().tabs()) {
            tabs << QString::number(tab.position, 'g', 17);
        }
        argument = QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(box->font().toString())
                       .arg(tabs.join(QLatin1Char(',')))
                       .arg(box->width())
                       .arg(box->height())
                       .arg(int(box->verticalScrollBarPolicy()))
                       .arg(int(box->horizontalScrollBarPolicy()))
                       .toStdString();
    }
    if (platform.isNull()) {
        qunsetenv("QT_QPA_PLATFORM");
    } else {
        qputenv("QT_QPA_PLATFORM", platform);
    }
    return argument;
}

// A bare box set up as DeskBoxArgument read the desk's.
inline void SetUpFloorBox(QPlainTextEdit& box, const char* argument) {
    const QStringList parts = QString::fromUtf8(argument).split(QLatin1Char('|'));
    if (parts.size() != 6) {
        std::fprintf(stderr, "the floor was given no box set-up\n");
        std::exit(1);
    }
    QFont font;
    font.fromString(parts[0]);
    box.setFont(font);
    QList<QTextOption::Tab> tabs;
    for (const QString& position : parts[1].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        tabs << QTextOption::Tab(position.toDouble(), QTextOption::LeftTab);
    }
    QTextOption option = box.document()->defaultTextOption();
    option.setTabs(tabs);
    box.document()->setDefaultTextOption(option);
    box.resize(parts[2].toInt(), parts[3].toInt());
    box.setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(parts[4].toInt()));
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(parts[5].toInt()));
}

// Clicks "Question 1.4" on the desk window, as the operator does.
inline void ClickTill(QWidget& form) {
    form.findChild<QPushButton*>(QStringLiteral("btnQuestion14"))->click();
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

// The child side of a till bench: "--child-desk" runs the desk, "--child-floor SET-UP" the
// floor; nothing when this process is the driver.
inline std::optional<int> RunTillChild(int argc, char** argv, int (*desk)(int, char**),
                                       int (*floor)(int, char**, const char*)) {
    if (argc > 1 && std::strcmp(argv[1], "--child-desk") == 0) {
        return desk(argc, argv);
    }
    if (argc == 3 && std::strcmp(argv[1], "--child-floor") == 0) {
        return floor(argc, argv, argv[2]);
    }
    return std::nullopt;
}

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

    void PrintRatios() const {
        std::printf("  desk/floor time   %s\n", Spread(timeRatios).c_str());
        std::printf("  desk/floor memory %s\n", Spread(memoryRatios).c_str());
    }
};

} // namespace bench
