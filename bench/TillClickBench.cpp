// Runs "Question 1.4" with quantity 100 000 on the real window (offscreen) and prints how
// long the operator waits after each answer until the box holds the lines, beside the time
// to insert the same prepared text into a bare QPlainTextEdit, and the peak memory.
#include "AthleteApplication.h"
#include "AppendLines.h"
#include "Purchases.h"
#include "Question1Unit.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 9;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AthleteApplication application(argc, argv);
    const athletics::TRegionalSettings settings;

    std::vector<double> tableTimes;
    std::vector<double> changeTimes;
    std::vector<double> floorTimes;
    for (int run = 0; run < kRuns; ++run) {
        // The click: the time from the quantity answer to the tendered prompt is the table's
        // work; from the tendered answer to the handler's end is the change's.
        TfrmQuestion1 form(settings);
        form.show();
        QElapsedTimer clock;
        form.SetPrompt([&](const QString& caption, const QString&, const QString& defaultText) {
            if (caption == QLatin1String("Quantity")) {
                clock.start();
                return QStringLiteral("100000");
            }
            if (caption == QLatin1String("Amount Tendered")) {
                tableTimes.push_back(clock.nsecsElapsed() / 1e6);
                clock.start();
            }
            return defaultText;
        });
        form.btnQuestion14Click();
        QApplication::processEvents();
        changeTimes.push_back(clock.nsecsElapsed() / 1e6);
        // The heading, 100000 rows, then " " and the (negative) change.
        if (form.findChild<QPlainTextEdit*>("redPurchases")->document()->blockCount() != 100003) {
            std::fprintf(stderr, "the box holds %d lines\n",
                         form.findChild<QPlainTextEdit*>("redPurchases")->document()->blockCount());
            return 1;
        }

        // The floor: the same lines, already made, into a bare box.
        const athletics::TPurchaseTable table = athletics::BuildPurchaseTable(18.5, 100000);
        std::vector<std::string> lines = {athletics::PurchaseTableHeading()};
        for (const athletics::TPurchaseRow& row : table.rows) {
            lines.push_back(athletics::FormatPurchaseRow(row, settings));
        }
        QString text;
        for (const std::string& line : lines) {
            text += QString::fromStdString(line);
            text += QLatin1Char('\n');
        }
        text.chop(1);
        QPlainTextEdit bare;
        bare.resize(409, 153);
        bare.show();
        clock.start();
        bare.appendPlainText(text);
        QApplication::processEvents();
        floorTimes.push_back(clock.nsecsElapsed() / 1e6);
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double table = Median(tableTimes);
    const double floor = Median(floorTimes);
    std::printf("Question 1.4, 100000 items, median of %d runs\n", kRuns);
    std::printf("  quantity answer -> table in the box:   %8.1f ms\n", table);
    std::printf("  tendered answer -> change in the box:  %8.1f ms\n", Median(changeTimes));
    std::printf("  prepared text into a bare box (floor): %8.1f ms\n", floor);
    std::printf("  ratio table / floor:                   %8.2f\n", table / floor);
    std::printf("  peak memory (max RSS):                 %8.1f MiB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
