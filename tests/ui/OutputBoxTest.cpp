#include "AppendLines.h"
#include "AthleteApplication.h"
#include "UiTestSupport.h"

#include <QTest>

#include <string>

// The output boxes as the desk writes them: the text decoded from UTF-8 pieces however they
// are cut.
class OutputBoxTest : public QObject {
    Q_OBJECT

private slots:
    void boxTextTakesCharactersSplitAcrossPieces_data();
    void boxTextTakesCharactersSplitAcrossPieces();
};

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

ATHLETEDESK_TEST_MAIN(OutputBoxTest)
#include "OutputBoxTest.moc"
