#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// The colour behind one of the window description's system colour names, such as
// "clBtnFace" or "clHotLight"; an unknown name gives an invalid colour.
QColor SystemColour(const QString& name, const QPalette& standard);
