#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The output boxes are used as plain-text line lists: nothing typed is ever read as markup.

// Appends the lines at the end of the box, each a new line; a carriage return inside a
// line starts another. All of them go in as one insertion, so a long list appears at once.
void AppendLines(QPlainTextEdit& box, const std::vector<std::string>& lines);

// The same for lines already joined by LF into one text.
void AppendLines(QPlainTextEdit& box, const QString& joinedLines);

// A box's text made from UTF-8 pieces, each decoded straight into it as it comes, so that a
// long text is neither held twice nor copied.
class TBoxText {
public:
    // Room for about this many characters is set aside; more is made if needed.
    explicit TBoxText(qsizetype expectedSize);

    void Add(std::string_view utf8);

    // The text so far.
    QStringView View() const;

    // Drops the first `count` characters; the rest moves to the front.
    void Drop(qsizetype count);

    QString Take();

private:
    QString text_;
    qsizetype used_ = 0;
    QStringDecoder decoder_{QStringDecoder::Utf8};
};

// Lines given as UTF-8 pieces in their order, appended to the box as they come: once about a
// million characters are in hand, the part up to the last line end goes in, so that a long
// text is never held whole beside the box's copy. Finish() appends the rest and lets the part
// buffer go. All parts go in before the box is next painted, so a long list still appears
// at once.
class TBoxLines {
public:
    explicit TBoxLines(QPlainTextEdit& box);
    TBoxLines(const TBoxLines&) = delete;
    TBoxLines& operator=(const TBoxLines&) = delete;

    void Add(std::string_view utf8);
    void Finish();

    // The most memory that `lines` lines of `characters` UTF-16 code units in all can take
    // on their way into the box and there, its part buffer included.
    static std::uint64_t MemoryBound(const QPlainTextEdit& box, std::uint64_t lines,
                                     std::uint64_t characters);

private:
    // Parts of about a million characters: each append costs the box some work of its own
    // beyond the text's, which few parts keep small, and 2 MB is little beside the box's copy.
    static constexpr qsizetype kPartSize = qsizetype(1) << 20;

    // Room for a part and the piece that completes it.
    static constexpr qsizetype kBufferSize = kPartSize + kPartSize / 8;

    QPlainTextEdit& box_;
    TBoxText text_{kBufferSize};
};
