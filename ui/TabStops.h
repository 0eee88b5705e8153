#pragma once

#include "RegionalSettings.h"

#include <QList>
#include <QTextOption>

class QFont;
class QPlainTextEdit;

// The tab stops of the output boxes, worked out from the box's font and the texts its lines
// hold, so that each TAB-separated column starts at the same x on every line.

// The Name Tag box: one stop past the tag's "Athlete:", so that the name after it and the
// gender on the line below (which starts with a TAB) begin at the same x.
QList<QTextOption::Tab> NameTagTabStops(const QFont& font);

struct TPurchasesTabStops {
    QList<QTextOption::Tab> stops;
    // The rows of every till run whose amounts stay below 10 to this power line up, each on
    // one line: the most integer digits for which the widest such row still fits the line.
    int amountDigits = 0;
};

// The Purchases box, for lines `lineWidth` wide: the heading's pieces, the rows' discounts
// under "Discount" and their amounts due under "Amount Due", the change lines' amounts and
// counts in one column, all in the money text of these settings.
TPurchasesTabStops PurchasesTabStops(const QFont& font,
                                     const athletics::TRegionalSettings& settings, qreal lineWidth);

// The width a line of the box has for its text, from the box's size, frame, vertical scroll
// bar and document margins; known before the box is first shown.
qreal LineWidth(const QPlainTextEdit& box);

// Sets both boxes' stops from their fonts as they are now (and the Purchases box's width).
void SetOutputTabStops(QPlainTextEdit& nameTag, QPlainTextEdit& purchases,
                       const athletics::TRegionalSettings& settings);
