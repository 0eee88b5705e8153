#include "AthleteApplication.h"
#include "Question1Unit.h"
#include "RegionalSettings.h"

int main(int argc, char** argv) {
    AthleteApplication application(argc, argv);
    // QApplication has taken the user's locale (setlocale(LC_ALL, "")); read it once.
    const athletics::TRegionalSettings settings = athletics::ReadRegionalSettings();
    TfrmQuestion1 frmQuestion1(settings);
    frmQuestion1.ShowCentred();
    return application.exec();
}
