#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

class QWidget;

// Tells a screen reader what a click changed in a box the focus is not on, which a reader
// speaks only when the box has the focus. The notice is no widget: nothing shows on the
// screen. With Qt 6.8 and later it goes out as a polite announcement. Qt 6.4 has no
// announcement event: the notice is an accessible notification, named by its text, that says
// its name changed and then becomes showing; Orca speaks a notification that becomes showing
// wherever the focus is, and a reader that keeps names it has read (Orca 48 over AT-SPI 2.56)
// reads the name again only after the name-changed event.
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

// What a notice says of the lines a click added to a box: `heading`, then each line of
// `lines` (a CR, an LF or CR LF ends one) with its runs of white space, tabs included, made
// one space and trimmed, one a line break: pauses, not characters read out. Empty and blank
// lines go.
QString SpokenLines(const QString& heading, const std::vector<std::string>& lines);
