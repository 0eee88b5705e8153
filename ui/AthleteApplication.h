#pragma once

#include <QApplication>
#include <QString>

// The application object: its title comes from the executable's name, and a failure that
// escapes a click handler is shown in an error box while the event loop carries on.
class AthleteApplication : public QApplication {
    Q_OBJECT
public:
    AthleteApplication(int& argc, char** argv);

    // The file name without its folder, cut at its first full stop, every letter after
    // the first in lower case: "/opt/AthleteDesk.bin" gives "Athletedesk".
    static QString TitleFromExecutable(const QString& path);

    // The error box: titled with the application's title, the message and a full stop,
    // always as plain text.
    static void ShowError(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;
};
