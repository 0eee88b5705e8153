#pragma once

#include <QApplication>
#include <QString>

// The application object: its title comes from the executable's name, and it carries the
// application icon.
class AthleteApplication : public QApplication {
    Q_OBJECT
public:
    AthleteApplication(int& argc, char** argv);

    // The file name without its folder, cut at its first full stop, every letter after
    // the first in lower case: "/opt/AthleteDesk.bin" gives "Athletedesk".
    static QString TitleFromExecutable(const QString& path);

protected:
    // Watches for the first window's first paint, after which the icon is read.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
