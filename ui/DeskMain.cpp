#include "DeskMain.h"

#include "AthleteApplication.h"
#include "FontSystemStart.h"
#include "Question1Unit.h"
#include "RegionalSettings.h"

int RunDesk(int argc, char** argv, const std::function<void(QWidget&)>& shown) {
    TFontSystemStart fontSystem;
    AthleteApplication application(argc, argv);
    fontSystem.Wait();
    // QApplication has taken the user's locale (setlocale(LC_ALL, "")); read it once.
    const athletics::TRegionalSettings settings = athletics::ReadRegionalSettings();
    TfrmQuestion1 frmQuestion1(settings);
    frmQuestion1.ShowCentred();
    if (shown) {
        shown(frmQuestion1);
    }
    return application.exec();
}
