#include "LineBreakDropper.h"

#include <QStringView>

TLineBreakDropper::TLineBreakDropper(QObject* parent, TAlsoDropped alsoDropped)
    : QValidator(parent), alsoDropped_(alsoDropped) {}

QValidator::State TLineBreakDropper::validate(QString& input, int& position) const {
    const bool formatToo = alsoDropped_ == TAlsoDropped::FormatCharacters;
    const auto dropped = [formatToo](char32_t c) {
        return c == U'\r' || c == U'\n' || (formatToo && QChar::category(c) == QChar::Other_Format);
    };
    // Whole characters, so that a format character beyond the first 65536 (a tag character)
    // goes with both its halves. The cursor stays after what was inserted: dropped characters
    // before it move it back.
    QString kept;
    int keptBeforeCursor = 0;
    for (qsizetype at = 0; at < input.size();) {
        char32_t c = input.at(at).unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && at + 1 < input.size() &&
            input.at(at + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(input.at(at), input.at(at + 1));
            units = 2;
        }
        if (!dropped(c)) {
            kept.append(QStringView(input).sliced(at, units));
            keptBeforeCursor += at < position ? int(units) : 0;
        }
        at += units;
    }
    if (kept.size() != input.size()) {
        input = kept;
        position = keptBeforeCursor;
    }
    return Acceptable;
}
