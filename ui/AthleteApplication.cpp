#include "AthleteApplication.h"

#include <QFileInfo>
#include <QIcon>
#include <QTimer>

namespace {

// The runner on orange, in the sizes a window manager draws, in one icon file.
QIcon ApplicationIcon() {
    return QIcon(QStringLiteral(":/icons/athletedesk.ico"));
}

} // namespace

AthleteApplication::AthleteApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(TitleFromExecutable(applicationFilePath()));
    // Read once the event loop runs, so that the main window's first frame does not wait.
    QTimer::singleShot(0, this, [] { setWindowIcon(ApplicationIcon()); });
}

QString AthleteApplication::TitleFromExecutable(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0) {
        name.truncate(stop);
    }
    return name.left(1) + name.mid(1).toLower();
}
