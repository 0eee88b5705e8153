#pragma once

#include <QApplication>
#include <QString>

#include <functional>

// The application object: its title comes from the executable's name, and it carries the
// application icon.
class AthleteApplication : public QApplication {
    Q_OBJECT
public:
    AthleteApplication(int& argc, char** argv);

    // The file name without its folder, cut at its first full stop, every letter after
    // the first in lower case: "/opt/AthleteDesk.bin" gives "Athletedesk".
    static QString TitleFromExecutable(const QString& path);

    // Runs `load` once the application's first frame is on the screen, in `context`'s
    // lifetime: the icons are read then, so that the first frame does not wait for them. At
    // once when that frame is shown already, or in an application of another kind.
    static void AfterFirstFrame(QObject* context, std::function<void()> load);

signals:
    void FirstFrameShown();

protected:
    // Watches for the first window's first paint.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool firstFrameShown_ = false;
};
