// "Question 1.4" with 100 000 items on the real window (offscreen), against its floor: the
// same lines, already made, put into a bare box set up like the desk's (size, font, tab
// stops, scroll bars). Each side runs in a process of its own, in alternating order, so
// that each reports its own time and peak memory. Prints the medians, and the median of
// the per-round ratios with their quartiles. --rounds N sets the number of rounds.
#include "AthleteApplication.h"
#include "BenchSupport.h"
#include "Question1Unit.h"
#include "TillBenchSupport.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstring>

namespace {

constexpr int kQuantity = bench::kTillQuantity;
using bench::PeakMiB;

// The click: from the quantity answer until the table is in the box, and from the tendered
// answer to the end of the click.
int RunDesk(int argc, char** argv) {
    AthleteApplication application(argc, argv);
    TfrmQuestion1 form{athletics::TRegionalSettings{}};
    form.show();
    QApplication::processEvents();
    QElapsedTimer clock;
    double tableMs = 0;
    form.SetPrompt([&](const QString& caption, const QString&, const QString& defaultText) {
        if (caption == QLatin1String("Quantity")) {
            clock.start();
            return QString::number(kQuantity);
        }
        if (caption == QLatin1String("Amount Tendered")) {
            QApplication::processEvents();
            tableMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            clock.start();
        }
        return defaultText;
    });
    bench::ClickTill(form);
    QApplication::processEvents();
    const double changeMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    // The heading, a row per item, then " " and the change.
    const int lines =
        form.findChild<QPlainTextEdit*>(QStringLiteral("redPurchases"))->document()->blockCount();
    if (lines != kQuantity + 3) {
        std::fprintf(stderr, "the box holds %d lines\n", lines);
        return 1;
    }
    std::printf("%f %f %f\n", tableMs, PeakMiB(), changeMs);
    return 0;
}

// The floor: the heading and rows, made before the clock starts, into a bare box set up as
// `boxSetUp` says.
int RunFloor(int argc, char** argv, const char* boxSetUp) {
    QApplication application(argc, argv);
    QPlainTextEdit box;
    bench::SetUpFloorBox(box, boxSetUp);
    box.show();
    QApplication::processEvents();
    const QString text = bench::FloorText();
    QElapsedTimer clock;
    clock.start();
    box.appendPlainText(text);
    QApplication::processEvents();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (box.document()->blockCount() != kQuantity + 1) {
        std::fprintf(stderr, "the bare box holds %d lines\n", box.document()->blockCount());
        return 1;
    }
    std::printf("%f %f 0\n", ms, PeakMiB());
    return 0;
}

using Figures = bench::TillFigures;

Figures Run(const char* self, const char* mode, const std::string& boxSetUp) {
    const bench::ChildRun run = bench::RunChild(self, mode, boxSetUp.c_str());
    Figures figures;
    if (std::sscanf(run.output.c_str(), "%lf %lf %lf", &figures.ms, &figures.peakMiB,
                    &figures.changeMs) != 3) {
        std::fprintf(stderr, "%s gave no figures\n", mode);
        std::exit(1);
    }
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> child = bench::RunTillChild(argc, argv, RunDesk, RunFloor)) {
        return *child;
    }
    const int rounds = bench::RoundsFromArguments(argc, argv, 9);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string boxSetUp = bench::DeskBoxArgument(argc, argv);
    bench::TillSeries series;
    for (const auto& [desk, floor] : bench::PairedRounds<Figures>(
             rounds, [&](const char* mode) { return Run(argv[0], mode, boxSetUp); })) {
        series.Add(desk, floor);
    }
    std::printf("Question 1.4, %d items, %d rounds (offscreen)\n", kQuantity, rounds);
    std::printf("  quantity answer -> table in the box:  %8.1f ms  %7.1f MiB peak\n",
                bench::Median(series.deskMs), bench::Median(series.deskMiB));
    std::printf("  the same text into a bare box:        %8.1f ms  %7.1f MiB peak\n",
                bench::Median(series.floorMs), bench::Median(series.floorMiB));
    std::printf("  tendered answer -> change in the box: %8.1f ms\n",
                bench::Median(series.changeMs));
    series.PrintRatios();
    return 0;
}
