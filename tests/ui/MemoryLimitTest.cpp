#include "AthleteApplication.h"
#include "AvailableMemory.h"
#include "DefaultTillRun.h"
#include "UiTestSupport.h"

#include <QProcess>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

// Till runs of 100 000 items, one after the other, in a process whose address space is
// limited to what it holds at the start and some 200 MiB: the first runs are listed, the
// one that would not fit is refused before its first line with "Not enough memory for 100000
// items", and the desk goes on. The runs happen in a child process of their own (this
// executable again), whose limit nothing else shares; the test reads what it reports.
class MemoryLimitTest : public QObject {
    Q_OBJECT

private slots:
    void tillRunBeyondTheMemoryLeftIsRefused();
};

namespace {

constexpr char kChildOption[] = "--till-runs-under-a-limit";
constexpr int kLinesPerRun = 100000 + 3; // the heading, a row per item, " " and the change
constexpr int kMostRuns = 30;

std::uint64_t VmSize() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmSize:", 0) == 0) {
            return std::stoull(line.substr(7)) * 1024;
        }
    }
    return 0;
}

// The child: runs "Question 1.4" with 100 000 items until one is refused, then the default
// run; prints what each click left: "listed LINES", "refused LINES MESSAGE", and "default
// LINES LAST-LINE".
int TillRunsUnderALimit(int argc, char** argv) {
    athletics::ShareOneAllocationPool();
    AthleteApplication application(argc, argv);
    TDeskUnderTest desk;
    QString quantity = QStringLiteral("100000");
    desk.SetPrompt([&quantity](const QString& caption, const QString&, const QString& defaultText) {
        return caption == QLatin1String("Quantity") ? quantity : defaultText;
    });
    QString error;
    desk.SetErrorDisplay([&error](const QString& message) { error = message; });
    desk.show();
    QApplication::processEvents();
    const rlimit limit{VmSize() + (std::uint64_t(200) << 20), RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0) {
        std::perror("setrlimit");
        return 2;
    }
    const auto lines = [&desk] { return desk.redPurchases->document()->blockCount(); };
    for (int run = 0; run < kMostRuns && error.isEmpty(); ++run) {
        desk.btnQuestion14->click();
        QApplication::processEvents();
        if (error.isEmpty()) {
            std::printf("listed %d\n", lines());
        } else {
            std::printf("refused %d %s\n", lines(), qPrintable(error));
        }
        std::fflush(stdout);
    }
    error.clear();
    quantity = QStringLiteral("9");
    desk.btnQuestion14->click();
    QApplication::processEvents();
    std::printf("default %d %s\n", lines(),
                qPrintable(error.isEmpty() ? Lines(desk.redPurchases).constLast() : error));
    return 0;
}

} // namespace

void MemoryLimitTest::tillRunBeyondTheMemoryLeftIsRefused() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's shadow memory leaves no address space to limit");
#endif
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildOption)});
    QVERIFY(child.waitForFinished(120000));
    const QStringList report = QString::fromLocal8Bit(child.readAllStandardOutput())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Not killed by a signal (the fault: a crash inside Qt's text document), and every run
    // reported.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY2(report.size() >= 3, qPrintable(report.join(QLatin1Char('|'))));

    // Whole runs first, then the refusal, which adds no line: no half table.
    int listed = 0;
    while (report.at(listed).startsWith(QLatin1String("listed "))) {
        ++listed;
        QCOMPARE(report.at(listed - 1), QStringLiteral("listed %1").arg(listed * kLinesPerRun));
    }
    QVERIFY2(listed >= 1, qPrintable(report.join(QLatin1Char('|'))));
    QCOMPARE(
        report.at(listed),
        QStringLiteral("refused %1 Not enough memory for 100000 items").arg(listed * kLinesPerRun));
    // The desk goes on: the default run still fits.
    const int defaultLines = int(std::size(kDefaultTillRun));
    QCOMPARE(report.at(listed + 1), QStringLiteral("default %1 %2")
                                        .arg(listed * kLinesPerRun + defaultLines)
                                        .arg(QString::fromUtf8(kDefaultTillRun[defaultLines - 1])));
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildOption) == 0) {
        return TillRunsUnderALimit(argc, argv);
    }
    AthleteApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    MemoryLimitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MemoryLimitTest.moc"
