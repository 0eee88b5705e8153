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
    installEventFilter(this);
    AfterFirstFrame(this, [] { setWindowIcon(ApplicationIcon()); });
}

void AthleteApplication::AfterFirstFrame(QObject* context, std::function<void()> load) {
    auto* application = qobject_cast<AthleteApplication*>(QCoreApplication::instance());
    if (application == nullptr || application->firstFrameShown_) {
        load();
        return;
    }
    connect(application, &AthleteApplication::FirstFrameShown, context, std::move(load),
            Qt::SingleShotConnection);
}

bool AthleteApplication::eventFilter(QObject* watched, QEvent* event) {
    // The paint is the first frame's; what waits for it runs once that is delivered.
    if (event->type() == QEvent::Paint) {
        removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            firstFrameShown_ = true;
            emit FirstFrameShown();
        });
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
