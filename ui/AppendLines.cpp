#include "AppendLines.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

void AppendLines(QPlainTextEdit& box, const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return;
    }
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            joined += '\n';
        }
        joined += lines[i];
    }
    std::replace(joined.begin(), joined.end(), '\r', '\n');
    AppendLines(box, QString::fromStdString(joined));
}

void AppendLines(QPlainTextEdit& box, const QString& joinedLines) {
    // A selection reaching the end of the box would take in the new lines: it is put back
    // as the operator left it, and the view stays where the append put it. (Positions, not a
    // cursor: a copy of the box's cursor would move with it.)
    const int anchor = box.textCursor().anchor();
    const int position = box.textCursor().position();
    // The desk's own lines stay off the box's undo history, so that Ctrl+Z never takes out
    // what the desk wrote (turning the history off empties it; the operator's later edits go
    // on it again). Keeping it would also cost a long list time and memory.
    QTextDocument& document = *box.document();
    document.setUndoRedoEnabled(false);
    box.appendPlainText(joinedLines);
    document.setUndoRedoEnabled(true);
    QTextCursor cursor = box.textCursor();
    if (anchor != position && (cursor.anchor() != anchor || cursor.position() != position)) {
        const int scrolled = box.verticalScrollBar()->value();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        box.verticalScrollBar()->setValue(scrolled);
    }
}

TBoxText::TBoxText(qsizetype expectedSize) {
    // Characters not yet written are left as they are: the pages are only touched when used.
    text_.resize(std::max<qsizetype>(expectedSize, 0));
}

void TBoxText::Add(std::string_view utf8) {
    // The decoder's bound counts the character it holds back from the piece before, which
    // this piece may complete: its bytes alone are one unit short then.
    const qsizetype needed = used_ + decoder_.requiredSpace(qsizetype(utf8.size()));
    if (needed > text_.size()) {
        text_.resize(std::max(needed, text_.size() * 2));
    }
    const QChar* const end = decoder_.appendToBuffer(
        text_.data() + used_, QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    used_ = end - text_.constData();
}

QStringView TBoxText::View() const {
    return QStringView(text_).first(used_);
}

void TBoxText::Drop(qsizetype count) {
    used_ -= count;
    std::copy_n(text_.constData() + count, used_, text_.data());
}

QString TBoxText::Take() {
    text_.truncate(used_);
    used_ = 0;
    return std::move(text_);
}

TBoxLines::TBoxLines(QPlainTextEdit& box) : box_(box) {}

void TBoxLines::Add(std::string_view utf8) {
    text_.Add(utf8);
    const QStringView text = text_.View();
    if (text.size() < kPartSize) {
        return;
    }
    const qsizetype lineEnd = text.lastIndexOf(u'\n');
    if (lineEnd < 0) {
        return;
    }
    // The lines so far go in straight from the buffer; the start of the next stays.
    AppendLines(box_, QString::fromRawData(text.data(), lineEnd));
    text_.Drop(lineEnd + 1);
}

std::uint64_t TBoxLines::MemoryBound(const QPlainTextEdit& box, std::uint64_t lines,
                                     std::uint64_t characters) {
    // The box's document keeps each character in one text (two bytes, and two more a line for
    // its line end and block mark) and each line in records of its own, some 140 bytes: its
    // block and two fragments. These lists grow by doubling, so that the step that makes room
    // for the new lines may take as much again as they already hold, and the new lines twice
    // their own size. Beside them: the part buffer, and room for the rest of the click (a
    // prompt, an error box, painting).
    constexpr std::uint64_t kBytesPerLine = 160;
    constexpr std::uint64_t kBytesPerCharacter = 2;
    constexpr std::uint64_t kRestOfTheClick = std::uint64_t(16) << 20;
    const QTextDocument& document = *box.document();
    const auto held = kBytesPerLine * std::uint64_t(document.blockCount()) +
                      kBytesPerCharacter * std::uint64_t(document.characterCount());
    const std::uint64_t added = kBytesPerLine * lines + kBytesPerCharacter * characters;
    return held + 2 * added + sizeof(QChar) * std::uint64_t(kBufferSize) + kRestOfTheClick;
}

void TBoxLines::Finish() {
    const QStringView text = text_.View();
    AppendLines(box_, QString::fromRawData(text.data(), text.size()));
    // The part buffer is given back here, right after the table is in, not when the click
    // ends, after the amount tendered is answered.
    text_ = TBoxText(0);
}
