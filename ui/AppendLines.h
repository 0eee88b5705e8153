#pragma once

#include <QPlainTextEdit>

#include <string>
#include <vector>

// The output boxes are used as plain-text line lists: nothing typed is ever read as markup.

// Appends the lines at the end of the box, each a new line; a carriage return inside a
// line starts another. All of them go in as one insertion, so a long list appears at once.
void AppendLines(QPlainTextEdit& box, const std::vector<std::string>& lines);
