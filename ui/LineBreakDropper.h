#pragma once

#include <QValidator>

// Keeps a one-line box on one line: CR and LF are dropped from whatever arrives, as a
// browser's one-line field does with a pasted or dropped text; every other character stays.
// A box for a number made of digits drops the invisible format characters as well (Unicode
// category Cf: direction marks, zero-width spaces, the byte-order mark, the soft hyphen):
// pasted with a number, they would move its digits unseen.
class TLineBreakDropper : public QValidator {
    Q_OBJECT
public:
    enum class TAlsoDropped { Nothing, FormatCharacters };

    explicit TLineBreakDropper(QObject* parent, TAlsoDropped alsoDropped = TAlsoDropped::Nothing);

    State validate(QString& input, int& position) const override;

private:
    TAlsoDropped alsoDropped_;
};
