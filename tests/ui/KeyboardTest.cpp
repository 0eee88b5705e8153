/*
 * Checks the desk window as a screen reader and a keyboard user meet it: the accessible names, the
 * spoken notices, and one complete session driven by key events. Each test builds a fresh
 * TDeskUnderTest, so no text, prompt or notice carries over from one data row to the next. Clicks,
 * or keys that press buttons, make the window send notices through its TScreenReaderNotice child;
 * a NoticeRecorder connected to it collects the texts, and the tests compare that list. A notice
 * goes out when the window is active, so tests that expect one wait for activation first.
 * SpokenLines, which turns box lines into speech, is also tested directly.
 */
#include "AthleteApplication.h"
#include "Purchases.h"
#include "UiTestSupport.h"

#include <QAccessible>
#include <QTest>

// Qt Test pairs a slot with its table by name: X_data() fills the rows, and X() then runs once for
// each. Renaming one of a pair without the other leaves QFETCH with no data.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void accessibleNames_data();
    void accessibleNames();
    void decorationsPictureAndWindowAreNamed_data();
    void decorationsPictureAndWindowAreNamed();
    void eachClickIsAnnounced();
    void tillNoticeCountsTheRowsListed_data();
    void tillNoticeCountsTheRowsListed();
    void announcementWaitsForTheWindow();
    void spokenLines_data();
    void spokenLines();
    void wholeFlowByKeysOnly();
};

// The first column is an object name, by which the test looks the widget up; the second is what a
// screen reader must say for it.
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
    // The interface belongs to Qt's accessibility cache, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void KeyboardTest::decorationsPictureAndWindowAreNamed_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("role");
    // The role column holds int, so the enumerators are converted here and the actual role is
    // converted again for the comparison.
    const int editable = QAccessible::EditableText;
    QTest::newRow("backdrop") << "memBackground"
                              << "Background"
                              << "Decoration behind the buttons, empty; move on" << editable;
    QTest::newRow("name tag frame")
        << "memNameTag"
        << "Name Tag frame"
        << "Decoration around the Name Tag box, empty; move on" << editable;
    QTest::newRow("purchases frame")
        << "redOut"
        << "Purchases frame"
        << "Decoration around the Purchases box, empty; move on" << editable;
    QTest::newRow("picture") << "imgAthlete"
                             << "Running athlete"
                             << "Picture of a running athlete" << int(QAccessible::Graphic);
    // The window: named after the application while its title bar stays empty.
    QTest::newRow("window") << "frmQuestion1" << QApplication::applicationName() << ""
                            << int(QAccessible::Client);
}

void KeyboardTest::decorationsPictureAndWindowAreNamed() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, role);
    TDeskUnderTest form;
    form.show();
    // findChild searches below the form and never returns the form itself, so the window row is
    // recognised by the form's own object name.
    QWidget* widget = control == form.objectName() ? &form : form.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    // The window row takes its expected name from the application. Were that empty, an unnamed
    // window would match it and the next comparison would prove nothing.
    QVERIFY(!name.isEmpty());
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QCOMPARE(int(accessible->role()), role);
    QVERIFY(form.windowTitle().isEmpty());
}

namespace {

// What the window's screen reader notice has sent, one entry a notice; its accessible side is
// checked on each: a notification named by the text, under the window.
class NoticeRecorder {
public:
    // The connection lasts as long as the notice object, and its lambda holds the address of this
    // recorder: the recorder must stay where it is, and nothing may be sent once it is gone.
    explicit NoticeRecorder(TfrmQuestion1& form) : notice_(form.findChild<TScreenReaderNotice*>()) {
        if (notice_ == nullptr) {
            qFatal("the window has no screen reader notice");
        }
        QObject::connect(
            notice_, &TScreenReaderNotice::sent, notice_, [this, &form](const QString& text) {
                // Looked at while the signal is being delivered, so the name is compared with the
                // very text being sent, before a later notice can replace it.
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice_);
                const bool shaped =
                    accessible != nullptr && accessible->role() == QAccessible::Notification &&
                    accessible->text(QAccessible::Name) == text &&
                    accessible->parent() != nullptr && accessible->parent()->object() == &form;
                // A wrongly shaped notice is still recorded, but under a text no test expects, so
                // the list comparison fails and shows why.
                notices << (shaped ? text
                                   : QStringLiteral("<not a notification under the window>"));
            });
    }

    QStringList notices;

private:
    // Owned by the window, as its child; the recorder just observes it.
    TScreenReaderNotice* notice_;
};

} // namespace

void KeyboardTest::eachClickIsAnnounced() {
    TDeskUnderTest form;
    NoticeRecorder recorder(form);
    // Question 1.4 asks for its values in prompts; without answers set beforehand its click would
    // wait for an operator.
    form.AnswerPromptsWithDefaults();
    form.show();
    // With the window active, a notice is sent before click() returns, so the comparisons below
    // need no waiting.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.btnQuestion11->click();
    QCOMPARE(recorder.notices, QStringList{"Heading: VU Zavuvaduz Urivarizaruzi"});
    form.btnQuestion12->click();
    QCOMPARE(recorder.notices.last(), QStringLiteral("Name Tag: Athlete: QWELO EP.\nFemale"));
    form.btnQuestion13->click();
    // The notice repeats the name tag already in the box and adds the new line, so this text
    // depends on the click before it.
    QCOMPARE(recorder.notices.last(),
             QStringLiteral("Name Tag: Athlete: QWELO EP.\nFemale\nAge group: u/15"));
    form.btnQuestion14->click();
    // Against the default R 300.00 tendered, R 136.90 leaves R 163.10: 163 rands and one 10c coin.
    QCOMPARE(recorder.notices.last(),
             QStringLiteral("Purchases: the table heading and 9 rows, then\n"
                            "Amount Due: R 136.90\n"
                            "Change : R 163.10\nRands : 163\n10c coins : 1"));
    // Comparing last() would miss a notice sent twice; four clicks must have made exactly four.
    QCOMPARE(recorder.notices.size(), 4);
    // A failed click says nothing: its error box speaks for it.
    form.SetErrorDisplay([](const QString&) {});
    form.edtID->setText(QStringLiteral("99041x"));
    form.btnQuestion12->click();
    QCOMPARE(recorder.notices.size(), 4);
}

// The till's notice counts the rows the run listed: none for a quantity of 0 or below, one
// row, and every one of the largest run.
void KeyboardTest::tillNoticeCountsTheRowsListed_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("notice");
    // With nothing due, the whole default R 300.00 comes back as 300 rands, with no coin line.
    const QString nothingDue = QStringLiteral("Amount Due: R 0.00\nChange : R 300.00\nRands : 300");
    QTest::newRow("none") << "0"
                          << "Purchases: the table heading and 0 rows, then\n" + nothingDue;
    QTest::newRow("below none") << "-5"
                                << "Purchases: the table heading and 0 rows, then\n" + nothingDue;
    // One item costs R 18.50, and 300.00 - 18.50 = 281.50: 281 rands and one 50c coin. The wording
    // also changes to "1 row".
    QTest::newRow("one") << "1"
                         << "Purchases: the table heading and 1 row, then\n"
                            "Amount Due: R 18.50\nChange : R 281.50\nRands : 281\n50c coins : 1";
    // The quantity comes from the constant but the notice spells out 100000 and its amounts, so a
    // new limit needs new text here. The change is 300.00 - 1,480,000.00 = -1,479,700.00; being
    // negative, it is followed by no rands or coins.
    QTest::newRow("the largest run") << QString::number(athletics::kMaxQuantity)
                                     << "Purchases: the table heading and 100000 rows, then\n"
                                        "Amount Due: R 1,480,000.00\nChange : R -1,479,700.00";
}

void KeyboardTest::tillNoticeCountsTheRowsListed() {
    QFETCH(QString, quantity);
    QFETCH(QString, notice);
    TDeskUnderTest form;
    NoticeRecorder recorder(form);
    // Prompts are told apart by caption: Quantity gets the row's value, the others keep their
    // defaults.
    form.SetPrompt([&quantity](const QString& caption, const QString&, const QString& defaultText) {
        return caption == QLatin1String("Quantity") ? quantity : defaultText;
    });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.btnQuestion14->click();
    // Comparing the whole list also proves that the click sent one notice and no more.
    QCOMPARE(recorder.notices, QStringList{notice});
}

void KeyboardTest::spokenLines_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("spoken");
    // The heading keeps its trailing space even with nothing after it: trimming applies to the
    // lines, not to the heading.
    QTest::newRow("no lines") << "Purchases: " << QStringList{} << "Purchases: ";
    QTest::newRow("one line") << "Name Tag: " << QStringList{"Age group: u/15"}
                              << "Name Tag: Age group: u/15";
    QTest::newRow("a carriage return alone ends a line")
        << "Name Tag: " << QStringList{"Athlete:\tQWELO EP.\r\tFemale"}
        << "Name Tag: Athlete: QWELO EP.\nFemale";
    QTest::newRow("line feed, CR LF, and lines of their own")
        << "" << QStringList{"a\nb\r\nc", "d"} << "a\nb\nc\nd";
    // Five of the six entries hold nothing but white space and vanish without leaving an empty
    // line; in the sixth, the space and tab before the amount shrink to one space.
    QTest::newRow("blank and empty lines go")
        << "P: " << QStringList{" ", "", "\r\n", "\t", "Change : \tR 5.00", " \r"}
        << "P: Change : R 5.00";
    QTest::newRow("runs of white space become one space, ends trimmed")
        << "" << QStringList{"  Rands : \t\t163  "} << "Rands : 163";
    // These characters take several bytes each in UTF-8, so splitting and trimming must not cut
    // into them.
    QTest::newRow("text beyond ASCII kept whole")
        << "" << QStringList{"Z\u00fcrich\r\u20ac 18,50"} << "Z\u00fcrich\n\u20ac 18,50";
}

void KeyboardTest::spokenLines() {
    QFETCH(QString, heading);
    QFETCH(QStringList, lines);
    QFETCH(QString, spoken);
    std::vector<std::string> texts;
    for (const QString& line : lines) {
        // SpokenLines takes UTF-8 strings, which is what toStdString() produces.
        texts.push_back(line.toStdString());
    }
    QCOMPARE(SpokenLines(heading, texts), spoken);
}

void KeyboardTest::announcementWaitsForTheWindow() {
    TDeskUnderTest form;
    NoticeRecorder recorder(form);
    QWidget other;
    other.show();
    // The other window must really be in front before the click, or the desk's notice might have
    // no reason to wait.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // While a prompt or another window is in front, the notice waits for the window.
    form.btnQuestion11->click();
    QVERIFY(recorder.notices.isEmpty());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The held notice goes out some time after activation, so the comparison is retried while
    // events are processed.
    QTRY_COMPARE(recorder.notices, QStringList{"Heading: VU Zavuvaduz Urivarizaruzi"});
    // Sent once only.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // A repeated notice could arrive a little after activation; comparing at once might pass
    // before it came.
    QTest::qWait(20);
    QCOMPARE(recorder.notices.size(), 1);
}

namespace {

// Without a focused widget this gives an empty string, so a lost focus shows up as a failed
// comparison rather than a crash.
QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

// Looks the focus up anew for each key, so keys follow wherever Tab has moved it. Some widget must
// have the focus.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// Ctrl+A selects what the box already holds, so the typed text replaces it instead of being added
// to it.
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
    NoticeRecorder recorder(form);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Fixes where the Tab sequence starts; from here on the focus is moved by keys.
    form.edtFirstName->setFocus();
    QCOMPARE(FocusName(), QStringLiteral("edtFirstName"));
    TypeOver("Thandi Lerato");
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("edtSurname"));
    TypeOver("Mokoena");
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("edtID"));
    TypeOver("9602035123088");

    // The decorations and the output box are Tab stops too. A box that took Tab as text would keep
    // the focus and fail the next comparison.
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
    // Set up before the key press, because Space on the button does not return until the prompts
    // are closed. Each handler answers its own prompt, then sets up the next one, passing along
    // the dialog it has just answered.
    OnNextModal([](QWidget* price) {
        QTest::keyClicks(price->focusWidget(), "20");
        QTest::keyClick(price->focusWidget(), Qt::Key_Return);
        OnNextModal(
            [](QWidget* quantity) {
                // Escape discards the typed 7 and the default quantity stays, which is why 9 rows
                // are expected below.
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
    // The heading, 9 rows, the line at index 10, then the change and the rands make 13.
    QCOMPARE(lines.size(), 13);
    // 9 x 20.00 = 180.00, less 32.00 gives 148.00. Index 9 is the ninth row, as the heading is at
    // 0.
    QCOMPARE(lines.at(9), QStringLiteral("9    X     R 20.00 = R 180.00\tR 32.00\t\tR 148.00"));
    // 200.00 - 148.00 = 52.00, whole rands, so no coin line follows.
    QCOMPARE(lines.mid(11), QStringList({"Change : \tR 52.00", "Rands : \t52"}));

    // The desk asks for its activation back when the prompts close; the till's notice waits
    // for it.
    QTRY_COMPARE(recorder.notices.size(), 3);
    // Three notices for three pressed buttons: btnQuestion11 was passed with Tab and never
    // pressed.
    QCOMPARE(recorder.notices.last(),
             QStringLiteral("Purchases: the table heading and 9 rows, then\nAmount Due: R 148.00\n"
                            "Change : R 52.00\nRands : 52"));
    // Follows the wait for the notice because Press needs a focused widget, and there may be none
    // until the desk is active again.
    Press(Qt::Key_Q, Qt::AltModifier);
    // A mnemonic presses its button with a short animation before the click.
    QTRY_VERIFY(!form.isVisible());
}

// The class has Q_OBJECT and is defined in a .cpp file, so the generated moc code must be included
// after it, as the last line does.
ATHLETEDESK_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
