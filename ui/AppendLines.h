#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <string>
#include <vector>

// The output boxes are used as plain-text line lists: nothing typed is ever read as markup.

// Appends the lines at the end of the box, each a new line; a carriage return inside a
// line starts another. All of them go in as one insertion, so a long list appears at once.
void AppendLines(QPlainTextEdit& box, const std::vector<std::string>& lines);

// The same for lines already joined by LF into one text.
void AppendLines(QPlainTextEdit& box, const QString& joinedLines);
