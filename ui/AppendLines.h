#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringDecoder>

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

    QString Take();

private:
    QString text_;
    qsizetype used_ = 0;
    QStringDecoder decoder_{QStringDecoder::Utf8};
};
