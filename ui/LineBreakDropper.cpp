#include "LineBreakDropper.h"

#include <algorithm>

QValidator::State TLineBreakDropper::validate(QString& input, int& position) const {
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    // The cursor stays after what was inserted: breaks before it move it back.
    position -= int(std::count_if(input.cbegin(),
                                  input.cbegin() + std::clamp<qsizetype>(position, 0, input.size()),
                                  isBreak));
    input.removeIf(isBreak);
    return Acceptable;
}
