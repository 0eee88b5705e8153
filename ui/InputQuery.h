#pragma once

#include <QString>

class QWidget;

// Asks for one text in a modal dialog centred on the screen: the prompt above an edit box
// that starts with the default text, all of it selected, and takes at most 255 characters.
// OK gives the typed text; Cancel, Escape or closing the dialog give the default unchanged.
QString InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                   const QString& defaultText);
