#include "AthleteApplication.h"
#include "UiTestSupport.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTest>

// The one-line boxes as the operator fills them, by pasting and by typing: the ID box drops
// the invisible format characters (Unicode category Cf) that would move its digits, the
// name boxes keep them.
class InputBoxTest : public QObject {
    Q_OBJECT

private slots:
    void idDropsFormatCharacters_data();
    void idDropsFormatCharacters();
    void namesKeepFormatCharacters();
};

namespace {

// Characters 7-10 of this ID are 5000: male.
const QString kMaleID = QStringLiteral("9904125000081");

QString Character(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

QStringList NameTag(TDeskUnderTest& desk) {
    QStringList errors;
    desk.SetErrorDisplay([&errors](const QString& message) { errors << message; });
    desk.btnQuestion12->click();
    return errors.isEmpty() ? Lines(desk.redOutput) : errors;
}

} // namespace

void InputBoxTest::idDropsFormatCharacters_data() {
    QTest::addColumn<QString>("inserted");
    const char32_t formatCharacters[] = {
        0x200E,  // left-to-right mark
        0x200F,  // right-to-left mark
        0x202A,  // left-to-right embedding
        0x202B,  // right-to-left embedding
        0x202C,  // pop directional formatting
        0x202D,  // left-to-right override
        0x202E,  // right-to-left override
        0x2066,  // left-to-right isolate
        0x2067,  // right-to-left isolate
        0x2068,  // first strong isolate
        0x2069,  // pop directional isolate
        0x200B,  // zero-width space
        0x200C,  // zero-width non-joiner
        0x200D,  // zero-width joiner
        0x2060,  // word joiner
        0xFEFF,  // byte-order mark
        0x00AD,  // soft hyphen
        0x061C,  // Arabic letter mark
        0xE0001, // language tag, beyond the first 65536: both halves go
    };
    for (const char32_t c : formatCharacters) {
        QTest::addRow("U+%04X", unsigned(c)) << Character(c);
    }
    QTest::addRow("marks and a line break together")
        << Character(0x200F) + Character(0x202E) + QStringLiteral("\r\n") + Character(0x2069);
}

void InputBoxTest::idDropsFormatCharacters() {
    QFETCH(QString, inserted);
    TDeskUnderTest desk;
    desk.show();
    QLineEdit* id = desk.edtID;
    id->setFocus();

    // Pasted in front of the number, as it comes from a right-to-left document.
    id->setText(kMaleID);
    id->setCursorPosition(0);
    QApplication::clipboard()->setText(inserted);
    QTest::keyClick(id, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(id->text(), kMaleID);
    QCOMPARE(id->cursorPosition(), 0);
    QCOMPARE(NameTag(desk), QStringList({"Athlete:\tQWELO EP.", "\tMale"}));

    // Pasted with digits, it goes and they stay; the cursor stays after them.
    id->setText(QStringLiteral("990412"));
    id->end(false);
    QApplication::clipboard()->setText(inserted + QStringLiteral("5000") + inserted +
                                       QStringLiteral("081"));
    id->paste();
    QCOMPARE(id->text(), kMaleID);
    QCOMPARE(id->cursorPosition(), kMaleID.size());

    // Typed in the middle: one key whose text it is, as a keyboard layout or an input method
    // gives it.
    id->setCursorPosition(6);
    QTest::sendKeyEvent(QTest::Click, id, Qt::Key_unknown, inserted, Qt::NoModifier);
    QCOMPARE(id->text(), kMaleID);
    QCOMPARE(id->cursorPosition(), 6);
    QTest::keyClicks(id, QStringLiteral("5"));
    QCOMPARE(id->text(), QStringLiteral("99041255000081"));
}

// A zero-width non-joiner belongs to some names; a direction mark to a name written between
// right-to-left words. Pasted or typed, they stay and reach the name tag.
void InputBoxTest::namesKeepFormatCharacters() {
    TDeskUnderTest desk;
    desk.show();
    const QString zwnj = Character(0x200C);
    const QString rlm = Character(0x200F);
    desk.edtSurname->setFocus();
    desk.edtSurname->setText(QStringLiteral("Mi"));
    QTest::sendKeyEvent(QTest::Click, desk.edtSurname, Qt::Key_unknown, zwnj, Qt::NoModifier);
    QTest::keyClicks(desk.edtSurname, QStringLiteral("rza"));
    QCOMPARE(desk.edtSurname->text(), QStringLiteral("Mi") + zwnj + QStringLiteral("rza"));
    desk.edtFirstName->setText(QString());
    QApplication::clipboard()->setText(rlm + QStringLiteral("Ezivo Pamura\n"));
    desk.edtFirstName->paste();
    QCOMPARE(desk.edtFirstName->text(), rlm + QStringLiteral("Ezivo Pamura"));
    QCOMPARE(NameTag(desk), QStringList({QStringLiteral("Athlete:\tMI") + zwnj +
                                             QStringLiteral("RZA ") + rlm + QStringLiteral("P."),
                                         QStringLiteral("\tFemale")}));
}

ATHLETEDESK_TEST_MAIN(InputBoxTest)
#include "InputBoxTest.moc"
