#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Tells a screen reader what a click changed in a box the focus is not on: the text goes out
// as an accessible notification that becomes showing, which screen readers (Orca) speak
// wherever the focus is. Qt 6.4 has no announcement event; a changed label or box text is
// only spoken when it has the focus. The notice is no widget: nothing shows on the screen.
class TScreenReaderNotice : public QObject {
    Q_OBJECT
public:
    explicit TScreenReaderNotice(QWidget& window);

    // Sent at once while the window is active, else once it is active again (after a
    // prompt), so that the window's own focus report does not cut it short.
    void Announce(const QString& text);

    // The text last announced.
    QString Text() const;

    // The window the notice speaks for.
    QWidget* Window() const;

signals:
    // Each time the notice has gone out to assistive technology.
    void sent(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Send();

    QPointer<QWidget> window_;
    QString text_;
    bool pending_ = false;
};
