#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QKeyEvent;
class QWidget;
class QWindow;

// Type-ahead as on Windows, where a program's keys wait in its queue for whichever of its
// windows has the focus when they are read: keys typed while a click opens and closes the
// desk's prompts and boxes go, in the order typed, to the window that takes keys next.
//
// Qt delivers a key to the window that had the focus when it read the key, and drops a key
// meant for a window a modal dialog blocks. So while a click's work runs: a modal dialog is
// shown, then waited for until it has the focus with the operator's input left unread, so
// that the keys typed meanwhile are read as keys for it; keys Qt read before, for the desk or
// for a prompt that has since closed, are kept and handed to the next window that takes keys,
// before any later key; closed prompts keep their native windows until the next click, so
// that keys typed into them are still read (Qt would destroy a closed one's); a closing dialog
// hands the keyboard focus to the desk before it goes, so that no key falls into the gap; and
// at the end the desk is made active again and
// given the keys still kept.
class TTypeAhead : public QObject {
public:
    explicit TTypeAhead(QWidget& desk);
    ~TTypeAhead() override;

    TTypeAhead(const TTypeAhead&) = delete;
    TTypeAhead& operator=(const TTypeAhead&) = delete;

    // Runs one click's work, keeping typed-ahead keys as above.
    void Run(const std::function<void()>& work);

    // Runs a modal dialog of the desk to its end and gives its result: during a click's work
    // as above, the keys kept for it handed over once it has the focus; elsewhere simply
    // shown and run.
    static int RunModal(QDialog& dialog);

    // Ends a modal dialog of the desk with `result`, as QDialog::done does, for the dialog's
    // done() to call. During a click's work the keyboard focus goes to the dialog's owner first,
    // so that the keys typed meanwhile are read for the desk, and kept, rather than lost while
    // the window manager hands the focus on; and the dialog is hidden, not closed: Qt destroys
    // a closed window's native window, and drops the keys typed into it that it has not read.
    static void Finish(QDialog& dialog, int result);

    // A dialog that has ended: kept until the next click's work starts when it ended during
    // one, else deleted at once.
    static void Retire(std::unique_ptr<QDialog> dialog);

    // Asks for the keyboard focus for `window` and waits until it has it, at most `ms`,
    // reading all but the operator's input meanwhile. True when it has it. During a click's
    // work the desk gives it the focus itself once it is mapped.
    static bool WaitForFocus(QWidget& window, int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The dialog RunModal shows takes the keys once it has the focus.
    void FocusChanged(QWindow* focus);
    // True when the key events of `window` (a native window's QWindow) go through now.
    bool TakesKeys(const QObject* window) const;
    void GiveKeptKeys();
    // Delivers the input Qt has read, through the event filter.
    void DeliverReadInput();

    static TTypeAhead* running_;
    QWidget& desk_;
    QPointer<QWidget> expected_;
    QPointer<QWidget> taker_;
    std::deque<std::unique_ptr<QKeyEvent>> kept_;
    std::vector<std::unique_ptr<QDialog>> retired_;
    bool opened_ = false;
};
