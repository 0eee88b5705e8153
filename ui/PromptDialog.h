#pragma once

#include <QDialog>

class QFont;
class QLabel;
class QLineEdit;

// The desk's prompt for one text, titled with its caption: the prompt as a word-wrapped label
// of plain text above an edit box that starts with the default text, all of it selected, and
// takes at most kMaxAnswerLength characters; OK (the default button: Enter) and Cancel
// (Escape). Its size is fixed, the one its layout asks for: the prompt on one line where that
// fits in half the screen's work area, and at least CaptionWidth wide (at most the work area's
// width) so that the caption shows whole in the title bar.
class TPromptDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxAnswerLength = 255;

    TPromptDialog(QWidget* owner, const QString& caption, const QString& prompt,
                  const QString& defaultText);

    // The edit box's text.
    QString Answer() const;

    // The width a title bar needs to show `caption` whole, for a window whose font is `font`.
    // Window managers draw the title in a bold face of the application's size or up to a
    // quarter larger, beside a window menu and minimise, maximise and close buttons (some draw
    // all four even for a dialog), each about as wide as the bar is high, the bar being the
    // title's line height and some padding high; and they leave room around the title. So:
    // the caption in the bold font at 1.25 times the size, four buttons each the bold line
    // height plus 8 pixels wide, and four average characters of that font.
    static int CaptionWidth(const QFont& font, const QString& caption);

    void done(int result) override;

private:
    QLabel* label_;
    QLineEdit* edit_;
};

// Asks for one text in a TPromptDialog owned by `owner` and centred on the screen: OK gives
// the edit box's text; Cancel, Escape or the close box give the default text unchanged.
QString InputQuery(QWidget* owner, const QString& caption, const QString& prompt,
                   const QString& defaultText);
