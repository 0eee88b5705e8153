#include "AthleteApplication.h"
#include "PromptDialog.h"
#include "Purchases.h"
#include "UiTestSupport.h"
#include "WindowPlacement.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QWindow>

// The desk's prompt as the operator meets it, opened by InputQuery as the till opens it, on
// the offscreen platform (once as it is and once at twice the size); and where the desk's
// windows are placed.
class PromptTest : public QObject {
    Q_OBJECT

private slots:
    void looks_data();
    void looks();
    void answers_data();
    void answers();
    void longDefaultIsCutButCancelGivesItWhole();
    void longPromptWrapsAtHalfTheScreen();
    void placement_data();
    void placement();
    void keysReadForAClosedPromptGoToTheNext();
};

namespace {

QPushButton* Button(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    return buttons != nullptr ? buttons->button(which) : nullptr;
}

// Runs InputQuery with `act` done on the prompt once it is up; gives the answer.
QString Ask(QWidget* owner, const QString& caption, const QString& prompt,
            const QString& defaultText, const std::function<void(QWidget*)>& act) {
    OnNextModal(act);
    return InputQuery(owner, caption, prompt, defaultText);
}

} // namespace

void PromptTest::looks_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("defaultText");
    QTest::newRow("price") << "Price per unit"
                           << "Please type unit price: "
                           << "18.50";
    QTest::newRow("quantity") << "Quantity"
                              << "Please type in the quantity:  "
                              << "9";
    QTest::newRow("tendered") << "Amount Tendered"
                              << "Enter the amount tendered"
                              << "300";
    // A caption much wider than its prompt: the dialog is as wide as the caption needs.
    QTest::newRow("long caption") << "Amount Tendered at the Second Desk of the Meeting"
                                  << "Amount?"
                                  << "<b>300</b>";
}

void PromptTest::looks() {
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    QFETCH(QString, defaultText);
    TDeskUnderTest form;
    form.ShowCentred();
    QFont platformFont = QApplication::font();
    QRect frame;
    QRect area;
    const QString answer = Ask(&form, caption, prompt, defaultText, [&](QWidget* modal) {
        const auto closeBox = qScopeGuard([modal] { modal->close(); });
        auto* dialog = qobject_cast<TPromptDialog*>(modal);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->font(), platformFont);
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->parentWidget(), &form);
        QCOMPARE(dialog->windowHandle()->transientParent(), form.windowHandle());
        const auto* label = dialog->findChild<QLabel*>();
        auto* edit = dialog->findChild<QLineEdit*>();
        QVERIFY(label != nullptr && edit != nullptr);
        QCOMPARE(label->text(), prompt);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->buddy(), edit);
        // The default, all of it selected, where the keys go.
        QCOMPARE(edit->text(), defaultText);
        QCOMPARE(edit->selectedText(), defaultText);
        QCOMPARE(edit->maxLength(), 255);
        QCOMPARE(dialog->focusWidget(), edit);
        QPushButton* ok = Button(dialog, QDialogButtonBox::Ok);
        QPushButton* cancel = Button(dialog, QDialogButtonBox::Cancel);
        QVERIFY(ok != nullptr && cancel != nullptr);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QVERIFY(ok->isDefault());
        // Fixed: the size its layout asks for, which the border cannot change.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->size(), dialog->minimumSize());
        // The prompt on one line.
        const int promptWidth = label->fontMetrics().horizontalAdvance(prompt);
        QVERIFY(label->width() >= promptWidth);
        QCOMPARE(label->height(), label->heightForWidth(promptWidth + 1));
        // The caption whole in the title bar: wider than the caption in the bold title font
        // beside four title-bar buttons as wide as the title's line is high, and as wide as
        // the stated rule asks.
        QFont titleFont = dialog->font();
        titleFont.setBold(true);
        const QFontMetrics title(titleFont);
        // (No wider than the work area, frame included, for a caption longer than that.)
        frame = dialog->frameGeometry();
        area = dialog->screen()->availableGeometry();
        const int widest = area.width() - (frame.width() - dialog->width());
        QVERIFY2(dialog->width() >=
                     std::min(title.horizontalAdvance(caption) + 4 * title.height(), widest),
                 qPrintable(QString::number(dialog->width())));
        QVERIFY(dialog->width() >=
                std::min(TPromptDialog::CaptionWidth(dialog->font(), caption), widest));
    });
    QCOMPARE(answer, defaultText);
    // Centred on the screen's work area, inside it.
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    QVERIFY((frame.center() - area.center()).manhattanLength() <= 2);
}

// What each way of ending the prompt gives: OK and Enter the edit box's text, Cancel, Escape
// and the close box the default unchanged.
void PromptTest::answers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Enter on the default") << ""
                                          << "Enter"
                                          << "18.50";
    QTest::newRow("typed over the selection, Enter") << "12.35"
                                                     << "Enter"
                                                     << "12.35";
    QTest::newRow("typed, OK") << "7"
                               << "OK"
                               << "7";
    QTest::newRow("typed, Escape") << "7"
                                   << "Escape"
                                   << "18.50";
    QTest::newRow("typed, Cancel") << "7"
                                   << "Cancel"
                                   << "18.50";
    QTest::newRow("typed, close box") << "7"
                                      << "close"
                                      << "18.50";
    QTest::newRow("emptied, Enter") << "\b"
                                    << "Enter"
                                    << "";
    QTest::newRow("300 characters, Enter")
        << QString(300, QLatin1Char('9')) << "Enter" << QString(255, QLatin1Char('9'));
}

void PromptTest::answers() {
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(QString, answer);
    TDeskUnderTest form;
    form.ShowCentred();
    const QString given =
        Ask(&form, QStringLiteral("Price per unit"), QStringLiteral("Please type unit price: "),
            QStringLiteral("18.50"), [&](QWidget* dialog) {
                QWidget* edit = dialog->focusWidget();
                if (typed == QLatin1String("\b")) {
                    QTest::keyClick(edit, Qt::Key_Backspace);
                } else {
                    QTest::keyClicks(edit, typed);
                }
                if (ending == QLatin1String("Enter")) {
                    QTest::keyClick(edit, Qt::Key_Return);
                } else if (ending == QLatin1String("Escape")) {
                    QTest::keyClick(edit, Qt::Key_Escape);
                } else if (ending == QLatin1String("OK")) {
                    Button(dialog, QDialogButtonBox::Ok)->click();
                } else if (ending == QLatin1String("Cancel")) {
                    Button(dialog, QDialogButtonBox::Cancel)->click();
                } else {
                    dialog->windowHandle()->close();
                }
            });
    QCOMPARE(given, answer);
}

// The edit box takes at most 255 characters, so it shows a longer default cut; Cancel gives
// back the default as it was given.
void PromptTest::longDefaultIsCutButCancelGivesItWhole() {
    TDeskUnderTest form;
    form.ShowCentred();
    const QString longDefault = QString(300, QLatin1Char('8'));
    QString shown;
    const QString given = Ask(&form, QStringLiteral("Quantity"), QStringLiteral("Quantity?"),
                              longDefault, [&shown](QWidget* dialog) {
                                  shown = dialog->findChild<QLineEdit*>()->text();
                                  QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
                              });
    QCOMPARE(shown, longDefault.left(255));
    QCOMPARE(given, longDefault);
}

// A prompt longer than half the screen wraps there, and the dialog still fits the screen.
void PromptTest::longPromptWrapsAtHalfTheScreen() {
    TDeskUnderTest form;
    form.ShowCentred();
    QString prompt;
    for (int word = 0; word < 60; ++word) {
        prompt += QStringLiteral("amount ");
    }
    Ask(&form, QStringLiteral("Quantity"), prompt, QStringLiteral("9"), [&](QWidget* dialog) {
        const auto closeBox = qScopeGuard([dialog] { dialog->close(); });
        const auto* label = dialog->findChild<QLabel*>();
        const QRect area = dialog->screen()->availableGeometry();
        QVERIFY(label->width() <= area.width() / 2);
        QVERIFY(label->height() >= 2 * label->fontMetrics().lineSpacing());
        QCOMPARE(label->height(), label->heightForWidth(label->width()));
        QVERIFY(area.contains(dialog->frameGeometry()));
    });
}

// Where a frame goes: centred on what it is centred on, moved into the work area where it
// fits, against the work area's left or top edge where it does not.
void PromptTest::placement_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("topLeft");
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("fits: centred") << QSize(710, 561) << screen << screen << QPoint(285, 231);
    QTest::newRow("too wide and too tall: top-left")
        << QSize(1418, 1097) << screen << screen << QPoint(0, 0);
    QTest::newRow("too tall only: top, centred across")
        << QSize(1064, 829) << QRect(0, 0, 1366, 768) << QRect(0, 0, 1366, 768) << QPoint(151, 0);
    QTest::newRow("work area below a panel") << QSize(710, 561) << QRect(0, 30, 1280, 994)
                                             << QRect(0, 30, 1280, 994) << QPoint(285, 246);
    QTest::newRow("too tall below a panel: under the panel")
        << QSize(710, 1100) << QRect(0, 30, 1280, 994) << QRect(0, 30, 1280, 994)
        << QPoint(285, 30);
    QTest::newRow("centred on a window")
        << QSize(300, 100) << QRect(100, 100, 700, 500) << screen << QPoint(300, 300);
    QTest::newRow("centred on a window past the right edge: moved in")
        << QSize(300, 100) << QRect(1000, 100, 700, 500) << screen << QPoint(980, 300);
    QTest::newRow("centred on a window above the top: moved down")
        << QSize(300, 200) << QRect(0, -400, 700, 500) << screen << QPoint(200, 0);
}

void PromptTest::placement() {
    QFETCH(QSize, frame);
    QFETCH(QRect, over);
    QFETCH(QRect, area);
    QFETCH(QPoint, topLeft);
    QCOMPARE(FrameTopLeft(frame, over, area), topLeft);
}

// Keys Qt has read for a prompt before the Enter that closes it is delivered reach the prompt
// once it has closed; they go to the next prompt, in order.
void PromptTest::keysReadForAClosedPromptGoToTheNext() {
    TDeskUnderTest form;
    form.ShowCentred();
    QStringList captions;
    OnNextModal([&](QWidget* price) {
        captions << price->windowTitle();
        QWindow* window = price->windowHandle();
        QTRY_COMPARE(QGuiApplication::focusWindow(), window);
        QTest::keyClick(window, Qt::Key_5);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!price->isVisible());
        // Read for the price's window, delivered once it has closed.
        QTest::keyClick(window, Qt::Key_7);
        QTest::keyClick(window, Qt::Key_Return);
        OnNextModal(
            [&](QWidget* next) {
                captions << next->windowTitle();
                QTest::keyClick(next->focusWidget(), Qt::Key_Escape);
                OnNextModal(
                    [&](QWidget* last) {
                        captions << last->windowTitle();
                        QTest::keyClick(last->focusWidget(), Qt::Key_Escape);
                    },
                    next);
            },
            price);
    });
    QTest::mouseClick(form.btnQuestion14, Qt::LeftButton);
    QCOMPARE(captions.mid(0, 2), QStringList({"Price per unit", "Amount Tendered"}));
    const QStringList lines = Lines(form.redPurchases);
    QCOMPARE(lines.size(), 11);
    const athletics::TPurchaseTable table = athletics::BuildPurchaseTable(5, 7);
    QCOMPARE(lines.at(7),
             QString::fromStdString(athletics::FormatPurchaseRow(table.rows.back(), {})));
}

ATHLETEDESK_TEST_MAIN(PromptTest)
#include "PromptTest.moc"
