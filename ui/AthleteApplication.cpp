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
    // The icon is read once the first frame is on the screen, so that the frame does not
    // wait for it.
    installEventFilter(this);
}

bool AthleteApplication::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        removeEventFilter(this);
        QTimer::singleShot(0, this, [] { setWindowIcon(ApplicationIcon()); });
    }
    return QApplication::eventFilter(watched, event);
}

QString AthleteApplication::TitleFromExecutable(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0) {
        name.truncate(stop);
    }
    return name.left(1) + name.mid(1).toLower();
}
