#include "AthleteApplication.h"
#include "DefaultTillRun.h"
#include "PromptDialog.h"
#include "Purchases.h"
#include "UiTestSupport.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <optional>

// A window whose prompts are answered from a script; an unset answer is Cancel, which
// gives the prompt's default. Every prompt asked, and every failure shown, is recorded.
class ScriptedDesk {
public:
    explicit ScriptedDesk(const athletics::TRegionalSettings& settings = {}) : form(settings) {
        form.SetErrorDisplay([this](const QString& message) { errors << message; });
        form.SetPrompt(
            [this](const QString& caption, const QString& prompt, const QString& defaultText) {
                asked << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + defaultText;
                if (answers.isEmpty()) {
                    return defaultText;
                }
                const std::optional<QString> answer = answers.takeFirst();
                return answer.value_or(defaultText);
            });
    }

    TDeskUnderTest form;
    QList<std::optional<QString>> answers;
    QStringList asked;
    QStringList errors;
};

namespace {

const QStringList kDefaultRun = DefaultTillRunLines();

const QStringList kNameTagLines = {"Athlete:\tQWELO EP.", "\tFemale"};

} // namespace

class ActionsTest : public QObject {
    Q_OBJECT

private slots:
    void headingTakesTheChampionshipName();
    void nameTagsAccumulate();
    void ageGroupBeforeAnyNameTagHasAnEmptyFirstLine();
    void ageGroupShowsTheStoredNameTagUnchanged();
    void tillWithEveryPromptCancelledWorksTheDefaultRun();
    void tillRunsAccumulateAndEmptyTheNameTagBox();
    void failedTillRunsLeaveWhatWasDone_data();
    void failedTillRunsLeaveWhatWasDone();
    void failedNameTagAndAgeGroupChangeNothing();
    void commaDecimalSeparator();
    void pastedLineBreaksAreDropped();
    void quantityZeroGivesTheHeadingAndTheChange();
    void largestTillRunListsEveryRowInOrder();
    void typedMarkupStaysText();
    void purchaseColumnsLineUp();
    void appendingLeavesTheOperatorsSelection();
    void appendingLeavesABackwardSelection();
    void appendingLeavesTheCaret_data();
    void appendingLeavesTheCaret();
    void realDialogs();
    void realDialogFailureShowsTheErrorBox();
};

void ActionsTest::headingTakesTheChampionshipName() {
    ScriptedDesk desk;
    desk.form.btnQuestion11->click();
    desk.form.btnQuestion11->click();
    QCOMPARE(desk.form.lblHeading->text(), QStringLiteral("VU Zavuvaduz Urivarizaruzi"));
}

void ActionsTest::nameTagsAccumulate() {
    ScriptedDesk desk;
    desk.form.btnQuestion12->click();
    QCOMPARE(QString::fromStdString(desk.form.sNameTag),
             QStringLiteral("Athlete:\tQWELO EP.\r\tFemale"));
    desk.form.btnQuestion12->click();
    QCOMPARE(Lines(desk.form.redOutput), kNameTagLines + kNameTagLines);
    QCOMPARE(desk.form.redOutput->document()->blockCount(), 4);
}

void ActionsTest::ageGroupBeforeAnyNameTagHasAnEmptyFirstLine() {
    ScriptedDesk desk;
    desk.form.btnQuestion13->click();
    QCOMPARE(Lines(desk.form.redOutput), QStringList({"", "Age group: u/15"}));
}

void ActionsTest::ageGroupShowsTheStoredNameTagUnchanged() {
    ScriptedDesk desk;
    desk.form.btnQuestion12->click();
    desk.form.edtID->setText(QStringLiteral("9504125000081"));
    desk.form.edtSurname->setText(QStringLiteral("Other"));
    desk.form.btnQuestion13->click();
    QCOMPARE(Lines(desk.form.redOutput), kNameTagLines + QStringList{"Age group: u/19"});
}

void ActionsTest::tillWithEveryPromptCancelledWorksTheDefaultRun() {
    ScriptedDesk desk;
    desk.form.btnQuestion14->click();
    QCOMPARE(Lines(desk.form.redPurchases), kDefaultRun);
    const QStringList asked = {
        "Price per unit|Please type unit price: |18.50",
        "Quantity|Please type in the quantity:  |9",
        "Amount Tendered|Enter the amount tendered|300",
    };
    QCOMPARE(desk.asked, asked);
}

void ActionsTest::tillRunsAccumulateAndEmptyTheNameTagBox() {
    ScriptedDesk desk;
    desk.form.btnQuestion12->click();
    desk.form.btnQuestion14->click();
    QVERIFY(desk.form.redOutput->toPlainText().isEmpty());
    desk.form.btnQuestion12->click();
    desk.form.btnQuestion14->click();
    QVERIFY(desk.form.redOutput->toPlainText().isEmpty());
    QCOMPARE(Lines(desk.form.redPurchases), kDefaultRun + kDefaultRun);
}

// Each way a till run can fail: what the click had done stays done (the Name Tag box
// cleared, the heading and the rows in where they were added), the rest is skipped.
void ActionsTest::failedTillRunsLeaveWhatWasDone_data() {
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("tendered");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("linesAdded");
    QTest::newRow("empty price") << ""
                                 << "9"
                                 << "300"
                                 << "'' is not a valid floating point value" << 0;
    QTest::newRow("price") << "12,50"
                           << "9"
                           << "300"
                           << "'12,50' is not a valid floating point value" << 0;
    QTest::newRow("quantity") << "18.50"
                              << "2.5"
                              << "300"
                              << "'2.5' is not a valid integer value" << 0;
    QTest::newRow("tendered") << "18.50"
                              << "9"
                              << "R300"
                              << "'R300' is not a valid floating point value" << 10;
    // Refused by the till: no line of the run goes in.
    QTest::newRow("quantity over the limit")
        << "18.50"
        << "99999999"
        << "300"
        << "The quantity 99999999 is more than the till can list (at most 100000)" << 0;
    QTest::newRow("price too large") << "1e308"
                                     << "2"
                                     << "300"
                                     << "The amount is too large for the till" << 0;
    // Its amounts overflow some 18 000 rows in, past the first part the box takes.
    QTest::newRow("price overflowing within the table")
        << "1e304"
        << "100000"
        << "300"
        << "The amount is too large for the till" << 0;
    QTest::newRow("tendered too large") << "18.50"
                                        << "1"
                                        << "1e300"
                                        << "The amount is too large for the till" << 2;
}

void ActionsTest::failedTillRunsLeaveWhatWasDone() {
    QFETCH(QString, price);
    QFETCH(QString, quantity);
    QFETCH(QString, tendered);
    QFETCH(QString, message);
    QFETCH(int, linesAdded);
    ScriptedDesk desk;
    desk.form.btnQuestion14->click();
    desk.form.btnQuestion12->click();
    desk.answers = {price, quantity, tendered};
    desk.form.btnQuestion14->click();
    QCOMPARE(desk.errors, QStringList{message});
    QVERIFY(desk.form.redOutput->toPlainText().isEmpty());
    QCOMPARE(Lines(desk.form.redPurchases), kDefaultRun + kDefaultRun.mid(0, linesAdded));
}

// The box takes the table in parts; after a run of the most items it holds, behind what was
// there, the heading and the rows as the till's rows give them, in order, and the change.
void ActionsTest::largestTillRunListsEveryRowInOrder() {
    ScriptedDesk desk;
    desk.form.btnQuestion14->click();
    desk.answers = {QStringLiteral("12.35"), QString::number(athletics::kMaxQuantity),
                    QStringLiteral("2000000")};
    desk.form.btnQuestion14->click();
    QVERIFY(desk.errors.isEmpty());
    const athletics::TPurchaseTable table =
        athletics::BuildPurchaseTable(12.35, athletics::kMaxQuantity);
    QStringList expected = kDefaultRun;
    expected << QString::fromStdString(athletics::PurchaseTableHeading());
    for (const athletics::TPurchaseRow& row : table.rows) {
        expected << QString::fromStdString(athletics::FormatPurchaseRow(row, {}));
    }
    const QStringList lines = Lines(desk.form.redPurchases);
    QCOMPARE(lines.size(), expected.size() + 3);
    QCOMPARE(lines.mid(0, expected.size()), expected);
    QCOMPARE(lines.at(expected.size()), QStringLiteral(" "));
}

void ActionsTest::failedNameTagAndAgeGroupChangeNothing() {
    ScriptedDesk desk;
    desk.form.btnQuestion12->click();
    desk.form.edtID->setText(QStringLiteral("990412"));
    desk.form.btnQuestion12->click();
    QCOMPARE(desk.errors, QStringList{"'' is not a valid integer value"});
    QCOMPARE(QString::fromStdString(desk.form.sNameTag),
             QStringLiteral("Athlete:\tQWELO EP.\r\tFemale"));
    QCOMPARE(Lines(desk.form.redOutput), kNameTagLines);
    desk.form.edtID->setText(QStringLiteral("A904123456081"));
    desk.form.btnQuestion13->click();
    QCOMPARE(desk.errors.last(), QStringLiteral("'A9' is not a valid integer value"));
    QCOMPARE(Lines(desk.form.redOutput), kNameTagLines);
    // A pasted NUL in the quoted text: the message comes whole, the NUL as a visible mark.
    desk.form.edtID->setText(QStringLiteral("990412") + QChar(0) + QStringLiteral("3456081"));
    QCOMPARE(desk.form.edtID->text().size(), 14);
    desk.form.btnQuestion12->click();
    QCOMPARE(desk.errors.last(), QStringLiteral("'\u2400345' is not a valid integer value"));
    desk.form.edtID->setText(QChar(0) + QStringLiteral("904123456081"));
    desk.form.btnQuestion13->click();
    QCOMPARE(desk.errors.last(), QStringLiteral("'\u24009' is not a valid integer value"));
    QCOMPARE(Lines(desk.form.redOutput), kNameTagLines);
}

// With a decimal comma the price prompt offers "18,50", so Enter on every default works the
// default run; the price is then typed with a comma, and one with a point is refused.
void ActionsTest::commaDecimalSeparator() {
    athletics::TRegionalSettings settings{.decimalSeparator = ",", .thousandSeparator = "."};
    TDeskUnderTest form(settings);
    form.show();
    bool errorBox = false;
    const auto enter = [](QWidget* prompt) {
        QTest::keyClick(prompt->focusWidget(), Qt::Key_Return);
    };
    QStringList defaults;
    OnNextModal([&](QWidget* price) {
        defaults << price->findChild<QLineEdit*>()->text();
        enter(price);
        OnNextModal(
            [&](QWidget* quantity) {
                enter(quantity);
                OnNextModal(
                    [&](QWidget* tendered) {
                        errorBox = qobject_cast<QMessageBox*>(tendered) != nullptr;
                        enter(tendered);
                    },
                    quantity);
            },
            price);
    });
    QTest::mouseClick(form.btnQuestion14, Qt::LeftButton);
    QCOMPARE(defaults, QStringList{"18,50"});
    QVERIFY(!errorBox);
    QStringList expected;
    for (const QString& line : kDefaultRun) {
        QString comma = line;
        expected << comma.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    QCOMPARE(Lines(form.redPurchases), expected);

    ScriptedDesk desk(settings);
    desk.answers = {QStringLiteral("12,35"), QStringLiteral("4"), QStringLiteral("50")};
    desk.form.btnQuestion14->click();
    QCOMPARE(Lines(desk.form.redPurchases).at(4),
             QStringLiteral("4    X     R 12,35 = R 49,40\tR 9,88\t\tR 39,52"));
    desk.answers = {QStringLiteral("18.50")};
    desk.form.btnQuestion14->click();
    QCOMPARE(desk.errors, QStringList{"'18.50' is not a valid floating point value"});

    // Separators and symbol of several bytes reach the box whole.
    settings.thousandSeparator = "\xE2\x80\xAF";
    settings.currencySymbol = "\xE2\x82\xAC";
    settings.positiveMoneyPattern = 3;
    ScriptedDesk euro(settings);
    euro.answers = {QStringLiteral("1234,5"), QStringLiteral("2"), QStringLiteral("5000")};
    euro.form.btnQuestion14->click();
    QCOMPARE(Lines(euro.form.redPurchases).at(2),
             QStringLiteral("2    X     1\u202F234,50 \u20AC = 2\u202F469,00 \u20AC\t"
                            "493,80 \u20AC\t\t1\u202F975,20 \u20AC"));
}

// A name copied from a spreadsheet cell ends in a line break; pasted or dropped into a
// one-line box it loses its CR and LF and nothing else, so the tag keeps its two lines.
void ActionsTest::pastedLineBreaksAreDropped() {
    ScriptedDesk desk;
    desk.form.show();
    QLineEdit* surname = desk.form.edtSurname;
    surname->clear();
    QApplication::clipboard()->setText(QStringLiteral("Qwelo\n"));
    surname->setFocus();
    QTest::keyClick(surname, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(surname->text(), QStringLiteral("Qwelo"));
    desk.form.btnQuestion12->click();
    QCOMPARE(Lines(desk.form.redOutput), kNameTagLines);

    // A break in the middle, CR LF, goes as well; the cursor stays after what was pasted.
    surname->setText(QStringLiteral("<>"));
    surname->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("Sur\r\nName \t"));
    surname->paste();
    QCOMPARE(surname->text(), QStringLiteral("<SurName \t>"));
    QCOMPARE(surname->cursorPosition(), 10);
    surname->setText(QStringLiteral("Qwelo"));

    // Dropped text is taken the same way.
    QLineEdit* id = desk.form.edtID;
    id->clear();
    QMimeData data;
    data.setText(QStringLiteral("9904123456081\r\n"));
    const QPoint inside = id->rect().center();
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(id, &enter);
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(id, &drop);
    QCOMPARE(id->text(), QStringLiteral("9904123456081"));
    desk.form.btnQuestion12->click();
    QCOMPARE(Lines(desk.form.redOutput), kNameTagLines + kNameTagLines);
    QVERIFY(desk.errors.isEmpty());
}

void ActionsTest::quantityZeroGivesTheHeadingAndTheChange() {
    ScriptedDesk desk;
    desk.answers = {std::nullopt, QStringLiteral("0"), std::nullopt};
    desk.form.btnQuestion14->click();
    const QStringList expected = {kDefaultRun.first(), " ", "Change : \tR 300.00", "Rands : \t300"};
    QCOMPARE(Lines(desk.form.redPurchases), expected);
}

void ActionsTest::typedMarkupStaysText() {
    ScriptedDesk desk;
    desk.form.edtSurname->setText(QStringLiteral("<b>Qwelo</b>"));
    desk.form.edtFirstName->setText(QStringLiteral("<i>E"));
    desk.form.btnQuestion12->click();
    QCOMPARE(Lines(desk.form.redOutput), QStringList({"Athlete:\t<B>QWELO</B> <.", "\tFemale"}));
    desk.form.btnQuestion13->click();
    QCOMPARE(Lines(desk.form.redOutput).first(), QStringLiteral("Athlete:\t<B>QWELO</B> <."));
}

// With the box's tab stops, the default run's discounts stand under the heading's
// "Discount", its amounts due in one column, and each row on one line of the box.
void ActionsTest::purchaseColumnsLineUp() {
    ScriptedDesk desk;
    desk.form.show();
    desk.form.btnQuestion14->click();
    QPlainTextEdit* box = desk.form.redPurchases;
    const auto columnOf = [box](int line, const QString& text, int occurrence) {
        const QTextBlock block = box->document()->findBlockByNumber(line);
        qsizetype at = -1;
        for (int i = 0; i <= occurrence; ++i) {
            at = block.text().indexOf(text, at + 1);
        }
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + int(at));
        return std::pair{box->cursorRect(cursor).left(), box->cursorRect(cursor).top()};
    };
    const int discountX = columnOf(0, "Discount", 0).first;
    const int amountX = columnOf(9, "R 136.90", 0).first;
    for (int line = 1; line <= 9; ++line) {
        const QString text = kDefaultRun.at(line);
        const qsizetype firstTab = text.indexOf('\t');
        const QString discount =
            text.mid(firstTab + 1, text.indexOf('\t', firstTab + 1) - firstTab - 1);
        const QString amount = text.mid(text.lastIndexOf('\t') + 1);
        QCOMPARE(columnOf(line, discount, 0).first, discountX);
        const auto [x, y] = columnOf(line, amount, text.count(amount) - 1);
        QCOMPARE(x, amountX);
        // Each row stays on one line of the box.
        QCOMPARE(columnOf(line, QString::number(line), 0).second, y);
    }
}

void ActionsTest::appendingLeavesTheOperatorsSelection() {
    ScriptedDesk desk;
    TDeskUnderTest& form = desk.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.btnQuestion14->click();
    const QString firstRun = form.redPurchases->toPlainText();
    // Select-all, as Ctrl+A does, then another run: its lines come in unselected.
    form.redPurchases->selectAll();
    form.btnQuestion14->click();
    QCOMPARE(Lines(form.redPurchases).mid(kDefaultRun.size()), kDefaultRun);
    QTextCursor cursor = form.redPurchases->textCursor();
    QCOMPARE(cursor.selectionStart(), 0);
    QCOMPARE(cursor.selectionEnd(), firstRun.size());
    QCOMPARE(cursor.position(), firstRun.size());
    // The view still follows the new lines to the end of the box.
    QScrollBar* bar = form.redPurchases->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
}

// A selection made backwards keeps its direction.
void ActionsTest::appendingLeavesABackwardSelection() {
    ScriptedDesk desk;
    TDeskUnderTest& form = desk.form;
    form.show();
    form.btnQuestion12->click();
    QTextCursor cursor = form.redOutput->textCursor();
    cursor = form.redOutput->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    form.redOutput->setTextCursor(cursor);
    form.btnQuestion12->click();
    cursor = form.redOutput->textCursor();
    QCOMPARE(cursor.selectedText(), QStringLiteral("Athlete:\tQWELO EP.\u2029\tFemale"));
    QCOMPARE(cursor.position(), 0);
    QCOMPARE(Lines(form.redOutput).size(), 4);
}

// Without a selection the caret stays where the operator put it: new lines never take it
// away from where the operator was typing. At the end of the box, where they go in, it stays
// at the end, after them, as if they had been typed there. The next key lands at the caret.
void ActionsTest::appendingLeavesTheCaret_data() {
    QTest::addColumn<int>("line");   // of the first run; -1 the end of the box
    QTest::addColumn<int>("column"); // -1 the end of the line
    QTest::newRow("start of the box") << 0 << 0;
    QTest::newRow("inside a row") << 4 << 7;
    QTest::newRow("end of a row") << 4 << -1;
    QTest::newRow("end of the box") << -1 << -1;
}

void ActionsTest::appendingLeavesTheCaret() {
    QFETCH(int, line);
    QFETCH(int, column);
    ScriptedDesk desk;
    TDeskUnderTest& form = desk.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QPlainTextEdit* const box = form.redPurchases;
    form.btnQuestion14->click();
    QTextCursor cursor = box->textCursor();
    if (line < 0) {
        cursor.movePosition(QTextCursor::End);
    } else {
        const QTextBlock block = box->document()->findBlockByNumber(line);
        cursor.setPosition(block.position() + (column < 0 ? block.length() - 1 : column));
    }
    box->setTextCursor(cursor);
    const int placed = cursor.position();
    form.btnQuestion14->click();
    QCOMPARE(Lines(box).mid(kDefaultRun.size()), kDefaultRun);
    cursor = box->textCursor();
    QVERIFY(!cursor.hasSelection());
    const int expected = line < 0 ? box->document()->characterCount() - 1 : placed;
    QCOMPARE(cursor.position(), expected);
    QString text = box->toPlainText();
    QTest::keyClicks(box, QStringLiteral("x"));
    QCOMPARE(box->toPlainText(), text.insert(expected, QLatin1Char('x')));
}

void ActionsTest::realDialogs() {
    TDeskUnderTest form;
    form.show();
    QStringList seen;
    const auto check = [&seen](QWidget* modal, const QString& caption, const QString& prompt,
                               const QString& defaultText) {
        auto* dialog = qobject_cast<TPromptDialog*>(modal);
        QVERIFY(dialog != nullptr);
        auto* edit = dialog->findChild<QLineEdit*>();
        QVERIFY(edit != nullptr);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->findChild<QLabel*>()->text(), prompt);
        QCOMPARE(edit->text(), defaultText);
        QCOMPARE(edit->selectedText(), defaultText);
        QCOMPARE(edit->maxLength(), 255);
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(dialog->findChild<QLabel*>()->wordWrap());
        const QPoint centre = dialog->screen()->availableGeometry().center();
        QVERIFY((dialog->frameGeometry().center() - centre).manhattanLength() <= 4);
        // Wide enough for the caption in a bold title font beside four title-bar buttons,
        // and for the prompt on one line.
        QFont titleFont = dialog->font();
        titleFont.setBold(true);
        const QFontMetrics title(titleFont);
        QVERIFY2(dialog->width() >= title.horizontalAdvance(caption) + 4 * title.height(),
                 qPrintable(QString::number(dialog->width())));
        const QLabel* label = dialog->findChild<QLabel*>();
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(prompt));
        QCOMPARE(label->height(),
                 label->heightForWidth(label->fontMetrics().horizontalAdvance(prompt) + 1));
        seen << caption;
    };
    // Price: typed over the selected default, then Enter.
    OnNextModal([&](QWidget* modal) {
        check(modal, "Price per unit", "Please type unit price: ", "18.50");
        QTest::keyClicks(modal->focusWidget(), "10");
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        // Quantity: typed, then Escape gives the default 9.
        OnNextModal(
            [&](QWidget* second) {
                check(second, "Quantity", "Please type in the quantity:  ", "9");
                QTest::keyClicks(second->focusWidget(), "4");
                QTest::keyClick(second->focusWidget(), Qt::Key_Escape);
                // Tendered: the Cancel button gives the default 300.
                OnNextModal(
                    [&](QWidget* third) {
                        check(third, "Amount Tendered", "Enter the amount tendered", "300");
                        QTest::keyClicks(third->focusWidget(), "5");
                        for (QPushButton* button : third->findChildren<QPushButton*>()) {
                            if (button->text().contains("Cancel")) {
                                button->click();
                            }
                        }
                    },
                    second);
            },
            modal);
    });
    QTest::mouseClick(form.btnQuestion14, Qt::LeftButton);
    QCOMPARE(seen, QStringList({"Price per unit", "Quantity", "Amount Tendered"}));
    const QStringList lines = Lines(form.redPurchases);
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(9), QStringLiteral("9    X     R 10.00 = R 90.00\tR 16.00\t\tR 74.00"));
    QCOMPARE(lines.at(11), QStringLiteral("Change : \tR 226.00"));

    // The close box of a prompt gives the default too; then OK on an emptied price fails.
    OnNextModal([](QWidget* modal) {
        modal->close();
        OnNextModal(
            [](QWidget* second) {
                QTest::keyClick(second->focusWidget(), Qt::Key_Return);
                OnNextModal(
                    [](QWidget* third) { QTest::keyClick(third->focusWidget(), Qt::Key_Return); },
                    second);
            },
            modal);
    });
    QTest::mouseClick(form.btnQuestion14, Qt::LeftButton);
    QCOMPARE(Lines(form.redPurchases).mid(13), kDefaultRun);
}

void ActionsTest::realDialogFailureShowsTheErrorBox() {
    TDeskUnderTest form;
    form.show();
    form.redOutput->setPlainText(QStringLiteral("before"));
    QString message;
    OnNextModal([&](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>();
        QVERIFY(edit != nullptr);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Return);
        OnNextModal(
            [&](QWidget* box) {
                auto* messageBox = qobject_cast<QMessageBox*>(box);
                QVERIFY(messageBox != nullptr);
                message = messageBox->text();
                QTest::keyClick(messageBox, Qt::Key_Return);
            },
            modal);
    });
    QTest::mouseClick(form.btnQuestion14, Qt::LeftButton);
    QCOMPARE(message, QStringLiteral("'' is not a valid floating point value."));
    QVERIFY(form.redOutput->toPlainText().isEmpty());
    QVERIFY(form.redPurchases->toPlainText().isEmpty());
}

ATHLETEDESK_TEST_MAIN(ActionsTest)
#include "ActionsTest.moc"
