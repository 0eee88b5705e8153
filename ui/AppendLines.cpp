#include "AppendLines.h"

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
    QString text = QString::fromStdString(joined);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.appendPlainText(text);
}
