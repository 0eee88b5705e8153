#include "AthleteApplication.h"
#include "UiTestSupport.h"

#include <QAccessible>
#include <QTest>

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void accessibleNames_data();
    void accessibleNames();
    void wholeFlowByKeysOnly();
};

void KeyboardTest::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("first name") << "edtFirstName"
                                << "First name";
    QTest::newRow("surname") << "edtSurname"
                             << "Surname";
    QTest::newRow("id") << "edtID"
                        << "ID";
    QTest::newRow("name tag") << "redOutput"
                              << "Name Tag";
    QTest::newRow("purchases") << "redPurchases"
                               << "Purchases";
    QTest::newRow("1.1") << "btnQuestion11"
                         << "Question 1.1";
    QTest::newRow("1.2") << "btnQuestion12"
                         << "Question 1.2";
    QTest::newRow("1.3") << "btnQuestion13"
                         << "Question 1.3";
    QTest::newRow("1.4") << "btnQuestion14"
                         << "Question 1.4";
    QTest::newRow("quit") << "btnClose"
                          << "Quit";
}

void KeyboardTest::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    TDeskUnderTest form;
    form.show();
    QWidget* widget = form.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

namespace {

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

void TypeOver(const QString& text) {
    Press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

} // namespace

// Types an athlete, makes the name tag, the age group and a till run, and quits, with
// nothing but keys: Tab through the window, Space and Enter on buttons, Enter and Escape
// in the prompts, Alt+Q.
void KeyboardTest::wholeFlowByKeysOnly() {
    TDeskUnderTest form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.edtFirstName->setFocus();
    QCOMPARE(FocusName(), QStringLiteral("edtFirstName"));
    TypeOver("Thandi Lerato");
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("edtSurname"));
    TypeOver("Mokoena");
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("edtID"));
    TypeOver("9602035123088");

    for (const char* next :
         {"memNameTag", "redOutput", "memBackground", "btnQuestion11", "btnQuestion12"}) {
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), QString::fromLatin1(next));
    }
    Press(Qt::Key_Space);
    QCOMPARE(Lines(form.redOutput), QStringList({"Athlete:\tMOKOENA TL.", "\tMale"}));

    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("btnQuestion13"));
    Press(Qt::Key_Return);
    QCOMPARE(Lines(form.redOutput).last(), QStringLiteral("Age group: u/19"));

    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("btnQuestion14"));
    OnNextModal([](QWidget* price) {
        QTest::keyClicks(price->focusWidget(), "20");
        QTest::keyClick(price->focusWidget(), Qt::Key_Return);
        OnNextModal(
            [](QWidget* quantity) {
                QTest::keyClicks(quantity->focusWidget(), "7");
                QTest::keyClick(quantity->focusWidget(), Qt::Key_Escape);
                OnNextModal(
                    [](QWidget* tendered) {
                        QTest::keyClicks(tendered->focusWidget(), "200");
                        QTest::keyClick(tendered->focusWidget(), Qt::Key_Enter);
                    },
                    quantity);
            },
            price);
    });
    Press(Qt::Key_Space);
    const QStringList lines = Lines(form.redPurchases);
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(9), QStringLiteral("9    X     R 20.00 = R 180.00\tR 32.00\t\tR 148.00"));
    QCOMPARE(lines.mid(11), QStringList({"Change : \tR 52.00", "Rands : \t52"}));

    // A window manager gives the window back its activation when the prompts close;
    // the offscreen platform has none.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Press(Qt::Key_Q, Qt::AltModifier);
    // A mnemonic presses its button with a short animation before the click.
    QTRY_VERIFY(!form.isVisible());
}

ATHLETEDESK_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
