#include "DeskMain.h"

#include "AthleteApplication.h"
#include "AvailableMemory.h"
#include "DisplayCheck.h"
#include "FontSystemStart.h"
#include "Question1Unit.h"
#include "RegionalSettings.h"

#include <cstdio>
#include <string>

int RunDesk(int argc, char** argv, const std::function<void(QWidget&)>& shown) {
    // Before the first thread: a till run is checked against the memory the desk can still get.
    athletics::ShareOneAllocationPool();
    // Without a display Qt would abort; one line says what is missing instead.
    const char* const program = argc > 0 ? argv[0] : "athletedesk";
    if (const std::string notice = MissingDisplayNotice(program); !notice.empty()) {
        const QString title =
            AthleteApplication::TitleFromExecutable(QString::fromLocal8Bit(program));
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), notice.c_str());
        return 1;
    }
    TFontSystemStart fontSystem;
    AthleteApplication application(argc, argv);
    fontSystem.Wait();
    // QApplication has taken the user's locale (setlocale(LC_ALL, "")); read it once.
    if (const std::string notice = athletics::LocaleFallbackNotice(); !notice.empty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     notice.c_str());
    }
    const athletics::TRegionalSettings settings = athletics::ReadRegionalSettings();
    TfrmQuestion1 frmQuestion1(settings);
    frmQuestion1.ShowCentred();
    if (shown) {
        shown(frmQuestion1);
    }
    return application.exec();
}
