#pragma once

#include <QValidator>

// Keeps a one-line box on one line: CR and LF are dropped from whatever arrives, as a
// browser's one-line field does with a pasted or dropped text; every other character stays.
class TLineBreakDropper : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
