// The columns of both output boxes under several regional settings and faces, read from the
// boxes' own layout after real clicks: each TAB-separated column starts at the same x on every
// line, the heading's pieces stand over their columns, no line wraps, no column runs into the
// next, and in the Name Tag box the gender stands under the name.
#include "TabStops.h"
#include "AthleteApplication.h"
#include "NumberText.h"
#include "Purchases.h"
#include "UiTestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

Q_DECLARE_METATYPE(athletics::TRegionalSettings)

namespace {

using athletics::TRegionalSettings;

// A face loaded from its files for the boxes; none keeps the font the window gives them.
struct TFace {
    QString name;
    QStringList files;
};

const QList<TFace>& Faces() {
    static const QList<TFace> faces = {
        {QStringLiteral("the window's own"), {}},
        {QStringLiteral("DejaVu Sans"),
         {QStringLiteral(ATHLETEDESK_DEJAVU_DIR "/DejaVuSans.ttf"),
          QStringLiteral(ATHLETEDESK_DEJAVU_DIR "/DejaVuSans-Bold.ttf")}},
        {QStringLiteral("DejaVu Serif"),
         {QStringLiteral(ATHLETEDESK_DEJAVU_DIR "/DejaVuSerif.ttf"),
          QStringLiteral(ATHLETEDESK_DEJAVU_DIR "/DejaVuSerif-Bold.ttf")}},
        // Wine's own Tahoma, which a wine prefix draws the window's Tahoma with.
        {QStringLiteral("Wine's Tahoma"),
         {QStringLiteral(ATHLETEDESK_WINE_FONT_DIR "/tahoma.ttf"),
          QStringLiteral(ATHLETEDESK_WINE_FONT_DIR "/tahomabd.ttf")}},
    };
    return faces;
}

struct TSettingsCase {
    const char* name;
    TRegionalSettings settings;
};

const QList<TSettingsCase>& SettingsCases() {
    static const QList<TSettingsCase> cases = {
        {"rand R 1,234.50", TRegionalSettings{}},
        {"euro after 1.234,50 €", TRegionalSettings{",", ".", "\u20AC", 3, 8}},
        {"dollar $1,234.50", TRegionalSettings{".", ",", "$", 0, 1}},
        {"narrow no-break space 1\u202F234,50 €", TRegionalSettings{",", "\u202F", "\u20AC", 3, 8}},
    };
    return cases;
}

// The face's files loaded for as long as it is in use.
class TLoadedFace {
public:
    explicit TLoadedFace(const TFace& face) {
        for (const QString& file : face.files) {
            const int id = QFontDatabase::addApplicationFont(file);
            if (id < 0) {
                qFatal("cannot load the font file %s", qPrintable(file));
            }
            ids_ << id;
            family_ = QFontDatabase::applicationFontFamilies(id).value(0);
        }
    }
    ~TLoadedFace() {
        for (const int id : ids_) {
            QFontDatabase::removeApplicationFont(id);
        }
    }
    TLoadedFace(const TLoadedFace&) = delete;
    TLoadedFace& operator=(const TLoadedFace&) = delete;

    // Empty for the window's own font.
    QString family() const { return family_; }

private:
    QList<int> ids_;
    QString family_;
};

void UseFamily(QPlainTextEdit& box, const QString& family) {
    QFont font = box.font();
    font.setFamilies({family});
    box.setFont(font);
}

// Where each TAB-separated piece of a line starts and ends in the box.
struct TPiece {
    QString text;
    qreal left = 0;
    qreal right = 0;
};

struct TLine {
    QList<TPiece> pieces;
    int visualLines = 0;
};

QList<TLine> LaidOutLines(const QPlainTextEdit& box) {
    QList<TLine> lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        // The box lays out the lines it shows; asking for a line's rectangle lays it out.
        box.document()->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        TLine line;
        line.visualLines = layout->lineCount();
        const QString text = block.text();
        int start = 0;
        for (const QString& piece : text.split(QLatin1Char('\t'))) {
            const int end = start + int(piece.size());
            const QTextLine visual = layout->lineForTextPosition(start);
            line.pieces << TPiece{piece, visual.cursorToX(start), visual.cursorToX(end)};
            start = end + 1;
        }
        lines << line;
    }
    return lines;
}

QString Money(double amount, const TRegionalSettings& settings) {
    return QString::fromStdString(athletics::MoneyText(amount, settings));
}

// A price typed with the settings' decimal separator.
QString Typed(double amount, const TRegionalSettings& settings) {
    QString text = QString::number(amount, 'f', 2);
    return text.replace(QLatin1Char('.'), QString::fromStdString(settings.decimalSeparator));
}

// Each row (four pieces, the third empty), the heading and the change lines of the box.
void CheckPurchaseColumns(const QPlainTextEdit& box, qreal space) {
    const QStringList heading =
        QString::fromStdString(athletics::PurchaseTableHeading()).split(QLatin1Char('\t'));
    const QList<TLine> lines = LaidOutLines(box);
    std::optional<qreal> discountX;
    std::optional<qreal> amountDueX;
    std::optional<qreal> changeX;
    const auto same = [](std::optional<qreal>& column, qreal x, const char* what, int line) {
        if (!column) {
            column = x;
        }
        QVERIFY2(std::abs(*column - x) < 0.5,
                 qPrintable(QStringLiteral("line %1: %2 at %3, not at %4")
                                .arg(line)
                                .arg(QLatin1String(what))
                                .arg(x)
                                .arg(*column)));
    };
    for (int number = 0; number < lines.size(); ++number) {
        const TLine& line = lines.at(number);
        QVERIFY2(line.visualLines == 1, qPrintable(QStringLiteral("line %1 wraps").arg(number)));
        // Each column begins at least a space past the end of the text before it.
        qreal end = line.pieces.first().right;
        for (qsizetype i = 1; i < line.pieces.size(); ++i) {
            if (!line.pieces.at(i).text.isEmpty()) {
                QVERIFY2(line.pieces.at(i).left >= end + space,
                         qPrintable(QStringLiteral("line %1: \"%2\" touches the text before it")
                                        .arg(number)
                                        .arg(line.pieces.at(i).text)));
                end = line.pieces.at(i).right;
            }
        }
        QStringList texts;
        for (const TPiece& piece : line.pieces) {
            texts << piece.text;
        }
        if (texts == heading) {
            same(discountX, line.pieces.at(2).left, "the heading's \"Discount\"", number);
            same(amountDueX, line.pieces.at(3).left, "the heading's \"Amount Due\"", number);
        } else if (texts.size() == 4 && texts.at(2).isEmpty()) {
            same(discountX, line.pieces.at(1).left, "the discount", number);
            same(amountDueX, line.pieces.at(3).left, "the amount due", number);
        } else if (texts.size() == 2) {
            same(changeX, line.pieces.at(1).left, "the change line's amount or count", number);
        } else {
            QCOMPARE(texts, QStringList{QStringLiteral(" ")});
        }
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QVERIFY(discountX && amountDueX && changeX);
}

} // namespace

class TabStopsTest : public QObject {
    Q_OBJECT

private slots:
    void columnsLineUp_data();
    void columnsLineUp();
};

void TabStopsTest::columnsLineUp_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<TRegionalSettings>("settings");
    for (qsizetype face = 0; face < Faces().size(); ++face) {
        for (const TSettingsCase& settings : SettingsCases()) {
            QTest::addRow("%s, %s", qPrintable(Faces().at(face).name), settings.name)
                << int(face) << settings.settings;
        }
    }
}

// Three till runs into the same box: the prompts' defaults; nine items at the largest price
// whose amounts keep the digits the stops are made for, with change in the thousands; and
// a thousand items at 0.99. Then a name tag.
void TabStopsTest::columnsLineUp() {
    QFETCH(int, face);
    QFETCH(TRegionalSettings, settings);
    const TLoadedFace loaded(Faces().at(face));
    TDeskUnderTest form(settings);
    if (!loaded.family().isEmpty()) {
        UseFamily(*form.redOutput, loaded.family());
        UseFamily(*form.redPurchases, loaded.family());
        SetOutputTabStops(*form.redOutput, *form.redPurchases, settings);
    }
    const TPurchasesTabStops stops =
        PurchasesTabStops(form.redPurchases->font(), settings, LineWidth(*form.redPurchases));
    QStringList positions;
    for (const QTextOption::Tab& tab : stops.stops) {
        positions << QString::number(tab.position, 'f', 1);
    }
    qInfo("%s: %s stops at %s for amounts of up to %d digits",
          qPrintable(QFontInfo(form.redPurchases->font()).family()), QTest::currentDataTag(),
          qPrintable(positions.join(QLatin1Char(' '))), stops.amountDigits);
    // Amounts in the hundreds of rand fit a row of the box in every face here.
    QVERIFY2(stops.amountDigits >= 3, qPrintable(QString::number(stops.amountDigits)));

    QStringList answers;
    const QString defaultPrice = Typed(18.50, settings);
    const double largest = std::floor((std::pow(10.0, stops.amountDigits) - 1) / 9 * 100) / 100;
    answers << defaultPrice << QStringLiteral("9") << QStringLiteral("300");
    answers << Typed(largest, settings) << QStringLiteral("9")
            << Typed(std::pow(10.0, stops.amountDigits) * 2, settings);
    answers << Typed(0.99, settings) << QStringLiteral("1000") << QStringLiteral("1000");
    form.SetPrompt(
        [&answers](const QString&, const QString&, const QString&) { return answers.takeFirst(); });
    QStringList errors;
    form.SetErrorDisplay([&errors](const QString& message) { errors << message; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int run = 0; run < 3; ++run) {
        QTest::mouseClick(form.btnQuestion14, Qt::LeftButton);
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    QVERIFY(answers.isEmpty());
    // The widest run really is as wide as the stops allow: its total has that many digits.
    QVERIFY(form.redPurchases->toPlainText().contains(Money(largest * 9, settings)));
    const qreal space =
        QFontMetricsF(form.redPurchases->font()).horizontalAdvance(QLatin1Char(' '));
    CheckPurchaseColumns(*form.redPurchases, space);
    if (QTest::currentTestFailed()) {
        return;
    }

    QTest::mouseClick(form.btnQuestion12, Qt::LeftButton);
    const QList<TLine> tag = LaidOutLines(*form.redOutput);
    QCOMPARE(tag.size(), 2);
    QCOMPARE(tag.at(1).pieces.first().text, QString());
    const qreal nameTagSpace =
        QFontMetricsF(form.redOutput->font()).horizontalAdvance(QLatin1Char(' '));
    QVERIFY(tag.at(0).pieces.at(1).left >= tag.at(0).pieces.at(0).right + nameTagSpace);
    QCOMPARE(tag.at(1).pieces.at(1).left, tag.at(0).pieces.at(1).left);
}

ATHLETEDESK_TEST_MAIN(TabStopsTest)
#include "TabStopsTest.moc"
