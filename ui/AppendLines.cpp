#include "AppendLines.h"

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
    box.appendPlainText(joinedLines);
}
