#include "SystemColours.h"

#include <array>

namespace {

// Where the desktop has a matching palette role it is used, so the window follows the
// user's theme; the other names take the classic Windows defaults.
struct TNamedColour {
    const char* name;
    QPalette::ColorRole role;
    QRgb fixed;
};

constexpr QPalette::ColorRole kFixed = QPalette::NoRole;

constexpr std::array<TNamedColour, 8> kColours = {{
    {"clBtnFace", QPalette::Window, 0},
    {"clWindowText", QPalette::WindowText, 0},
    {"clMenuText", QPalette::Text, 0},
    {"clActiveBorder", kFixed, qRgb(180, 180, 180)},
    {"clHotLight", kFixed, qRgb(0, 102, 204)},
    {"clBackground", kFixed, qRgb(0, 0, 0)},
    {"clCream", kFixed, qRgb(255, 251, 240)},
    {"clWhite", kFixed, qRgb(255, 255, 255)},
}};

} // namespace

QColor SystemColour(const QString& name, const QPalette& standard) {
    for (const TNamedColour& colour : kColours) {
        if (name == QLatin1String(colour.name)) {
            return colour.role == kFixed ? QColor(colour.fixed) : standard.color(colour.role);
        }
    }
    return {};
}
