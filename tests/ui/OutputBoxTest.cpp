#include "AppendLines.h"
#include "AthleteApplication.h"
#include "DefaultTillRun.h"
#include "UiTestSupport.h"

#include <QTest>
#include <QTextCursor>

#include <string>

// The output boxes as the desk writes them: the text decoded from UTF-8 pieces however they
// are cut, and the desk's own lines kept off the boxes' undo history.
class OutputBoxTest : public QObject {
    Q_OBJECT

private slots:
    void boxTextTakesCharactersSplitAcrossPieces_data();
    void boxTextTakesCharactersSplitAcrossPieces();
    void undoNeverTakesOutWhatTheDeskWrote();
    void undoTakesBackWhatTheOperatorTyped();
};

namespace {

void Undo(QPlainTextEdit* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

// A character of two, three or four UTF-8 bytes cut at each place between two pieces, or
// byte by byte, with text before and after it; into a buffer made with no room, and with
// room for some units, so that the completing piece also comes when the buffer is just full.
void OutputBoxTest::boxTextTakesCharactersSplitAcrossPieces_data() {
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QString>("expected");
    const struct {
        const char* name;
        QByteArray utf8;
    } characters[] = {
        {"e-acute", "\xC3\xA9"},
        {"euro", "\xE2\x82\xAC"},
        {"grinning-face", "\xF0\x9F\x98\x80"},
    };
    for (const auto& [name, utf8] : characters) {
        const QString expected =
            QStringLiteral("x") + QString::fromUtf8(utf8) + QStringLiteral("ab");
        for (qsizetype cut = 1; cut < utf8.size(); ++cut) {
            QTest::addRow("%s cut after byte %d", name, int(cut))
                << QList<QByteArray>{"x" + utf8.first(cut), utf8.sliced(cut) + "ab"} << expected;
        }
        QList<QByteArray> bytes{"x"};
        for (const char byte : utf8) {
            bytes << QByteArray(1, byte);
        }
        bytes << "ab";
        QTest::addRow("%s byte by byte", name) << bytes << expected;
    }
}

void OutputBoxTest::boxTextTakesCharactersSplitAcrossPieces() {
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QString, expected);
    for (const qsizetype room : {0, 1, 2, 3, 4, 5, 8}) {
        TBoxText text(room);
        for (const QByteArray& piece : pieces) {
            text.Add(std::string_view(piece.constData(), std::size_t(piece.size())));
        }
        QCOMPARE(text.View().toString(), expected);
        QCOMPARE(text.Take(), expected);
    }
}

// Ctrl+Z in an output box never takes out a till run or a name tag: the desk's lines are not
// an edit of the operator's. Nor does it bring back what "Question 1.3" cleared.
void OutputBoxTest::undoNeverTakesOutWhatTheDeskWrote() {
    TDeskUnderTest desk;
    desk.AnswerPromptsWithDefaults();
    desk.show();
    desk.btnQuestion14->click();
    desk.btnQuestion14->click();
    Undo(desk.redPurchases);
    Undo(desk.redPurchases);
    QCOMPARE(Lines(desk.redPurchases), DefaultTillRunLines() + DefaultTillRunLines());
    QVERIFY(!desk.redPurchases->document()->isUndoAvailable());

    desk.btnQuestion12->click();
    desk.btnQuestion12->click();
    const QStringList twoTags = Lines(desk.redOutput);
    QCOMPARE(twoTags.size(), 4);
    Undo(desk.redOutput);
    QCOMPARE(Lines(desk.redOutput), twoTags);
    desk.btnQuestion13->click();
    const QStringList ageGroup = Lines(desk.redOutput);
    Undo(desk.redOutput);
    Undo(desk.redOutput);
    QCOMPARE(Lines(desk.redOutput), ageGroup);
}

// What the operator types into a box after the desk wrote is undone as in any text box; the
// desk's lines stay. (Writing to the box empties its history: what was typed before stays
// as it is then.)
void OutputBoxTest::undoTakesBackWhatTheOperatorTyped() {
    TDeskUnderTest desk;
    desk.AnswerPromptsWithDefaults();
    desk.show();
    desk.btnQuestion14->click();
    QPlainTextEdit* box = desk.redPurchases;
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral(" paid in coins"));
    QCOMPARE(Lines(box).constLast(), QStringLiteral("10c coins : \t1 paid in coins"));
    Undo(box);
    QCOMPARE(Lines(box), DefaultTillRunLines());

    QTest::keyClicks(box, QStringLiteral(" noted"));
    desk.btnQuestion14->click();
    Undo(box);
    QCOMPARE(Lines(box).at(DefaultTillRunLines().size() - 1),
             QStringLiteral("10c coins : \t1 noted"));
    QCOMPARE(Lines(box).mid(DefaultTillRunLines().size()), DefaultTillRunLines());
}

ATHLETEDESK_TEST_MAIN(OutputBoxTest)
#include "OutputBoxTest.moc"
