#pragma once

#include <QString>

#include <functional>

class QWidget;

// How a failed click is shown to the operator: the message, without its closing full stop.
using TErrorDisplay = std::function<void(const QString& message)>;

// The desk's error box: a critical message box titled with the application's title, the message
// and a full stop as plain text, wrapped within the box (a run of characters longer than a
// line breaks anywhere). It is owned by `owner` (the desk's
// window, whatever window was active before) and centred on it, and shown once `owner` has the
// focus again, after a prompt that has just closed. It is modal; the window carries on once it
// is closed.
void ShowErrorBox(QWidget& owner, const QString& message);

// Runs one click's work. A std::exception from it ends the work there and its message goes
// to `display`, whole, with a NUL in it shown as U+2400 ("␀"); what the work had done before
// stays done. Nothing crosses into Qt's code.
void ReportingFailures(const std::function<void()>& work, const TErrorDisplay& display);
