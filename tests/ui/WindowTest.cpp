/*
 * Checks the desk's main window through Qt Test: its layout, look, focus order, pictures, dialogs
 * and the way it closes. Each test that needs the window builds its own TDeskUnderTest, so no
 * state of the form passes from one test to the next. Layout tests compare the live widgets with
 * written-out numbers; behaviour tests send real clicks and keys and read the output boxes. A
 * click that opens a modal dialog blocks until the dialog ends, so its handler has to be
 * registered with OnNextModal before the click. Settings of the application object outlive a test
 * and have to be put back.
 */
#include "AthleteApplication.h"
#include "PromptDialog.h"
#include "SystemColours.h"
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// first to supply the rows for the test of that name. The class is defined in a .cpp file, so its
// moc output has to be included at the end of this same file.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void drawingOrderIsCreationOrder();
    void textsFitTheirControls();
    void scalesWithTheDisplay();
    void tabOrder();
    void windowFrame();
    void resizingMovesNothing();
    void coloursAndCursors();
    void lookPropertiesAreKnown();
    void scrollBars();
    void pictureAndIcons();
    void picturePanelBevel();
    void clicksAreBoundToTheirHandlers();
    void title_data();
    void title();
    void quitEndsTheLoop_data();
    void quitEndsTheLoop();
    void errorBoxShowsThePlainMessageAndTheLoopGoesOn();
    void errorBoxAfterAPromptIsTheDesksWrappedAndCentredOnIt();
    void dialogsKeepThePlatformFont();
};

namespace {

// Searches the whole tree below the form, so controls nested in a group box or panel are found by
// name as well. Gives null when there is no such name; callers check before use.
QWidget* Control(TfrmQuestion1& form, const QString& name) {
    return form.findChild<QWidget*>(name);
}

// Reads a control's visible text through whichever accessor its class has. A class with none, such
// as the plain QFrame of pnlImage, yields a null string, which compares equal to the empty text in
// its row.
QString TextOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    // The text comes back with its mnemonic mark, which is why the btnClose row expects "&Quit".
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return group->title();
    }
    if (auto* box = qobject_cast<const QPlainTextEdit*>(widget)) {
        return box->toPlainText();
    }
    return {};
}

} // namespace

void WindowTest::controls_data() {
    // The column types must be exactly the types named in the QFETCH lines of controls(),
    // otherwise the fetch fails at run time.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("cursor");

    // The cursor shapes are held as plain ints to match the int column, and controls() casts the
    // live shape the same way.
    const int sizeAll = Qt::SizeAllCursor;
    const int hand = Qt::PointingHandCursor;
    const int arrow = Qt::ArrowCursor;
    const QString window = QStringLiteral("frmQuestion1");
    const QString background = QStringLiteral("grpBackground");
    // Drawing order is creation order: these rows are in that order.
    QTest::newRow("lblHeading") << "QLabel" << window << QRect(236, 4, 461, 32)
                                << "Heading ...<Q1.1.>" << 24 << true << sizeAll;
    // This box spans x 24 to 228 and y 8 to 527, so the buttons and the picture panel, all
    // siblings of it, lie on top of it. It has to be created before them or it would hide them.
    QTest::newRow("memBackground")
        << "QPlainTextEdit" << window << QRect(24, 8, 205, 520) << "" << 11 << false << sizeAll;
    QTest::newRow("grpBackground")
        << "QGroupBox" << window << QRect(234, 37, 462, 292) << "" << 11 << false << sizeAll;
    // Positions are relative to the parent named in the row: (15, 32) inside grpBackground, itself
    // at (234, 37), is (249, 69) in the window.
    QTest::newRow("lblFirstName") << "QLabel" << background << QRect(15, 32, 80, 19)
                                  << "First name:" << 16 << false << sizeAll;
    QTest::newRow("lblSurname") << "QLabel" << background << QRect(15, 64, 69, 19)
                                << "Surname:" << 16 << false << sizeAll;
    QTest::newRow("lblID") << "QLabel" << background << QRect(15, 96, 23, 19) << "ID:" << 16
                           << false << sizeAll;
    // The trailing space belongs to the expected default text. The initials that btnQuestion12
    // writes show that it adds no further letter.
    QTest::newRow("edtFirstName") << "QLineEdit" << background << QRect(184, 32, 273, 27)
                                  << "Ezivo Pamura " << 16 << false << hand;
    QTest::newRow("edtSurname") << "QLineEdit" << background << QRect(184, 64, 273, 27) << "Qwelo"
                                << 16 << false << hand;
    QTest::newRow("edtID") << "QLineEdit" << background << QRect(184, 96, 273, 27)
                           << "9904123456081" << 16 << false << hand;
    // Covers x 11 to 455 and y 136 to 280, while grbOutput covers x 18 to 456 and y 138 to 272.
    // What stays visible is a strip of 7 pixels on the left, 2 on top and 8 at the bottom.
    QTest::newRow("memNameTag") << "QPlainTextEdit" << background << QRect(11, 136, 445, 145) << ""
                                << 11 << false << sizeAll;
    QTest::newRow("grbOutput") << "QGroupBox" << background << QRect(18, 138, 439, 135)
                               << "Name Tag" << 16 << true << arrow;
    QTest::newRow("redOutput") << "QPlainTextEdit"
                               << "grbOutput" << QRect(8, 24, 417, 97) << "" << 11 << false
                               << arrow;
    QTest::newRow("btnQuestion11") << "QPushButton" << window << QRect(40, 154, 153, 33)
                                   << "Question 1.1" << 16 << true << hand;
    QTest::newRow("btnQuestion12") << "QPushButton" << window << QRect(40, 210, 153, 33)
                                   << "Question 1.2" << 16 << true << hand;
    QTest::newRow("btnQuestion13") << "QPushButton" << window << QRect(40, 266, 153, 33)
                                   << "Question 1.3" << 16 << true << hand;
    QTest::newRow("btnQuestion14") << "QPushButton" << window << QRect(40, 322, 153, 33)
                                   << "Question 1.4" << 16 << true << hand;
    QTest::newRow("pnlImage") << "QFrame" << window << QRect(64, 12, 113, 97) << "" << 11 << false
                              << arrow;
    // Two pixels remain on each side of the picture: 2 + 109 + 2 = 113 and 2 + 93 + 2 = 97. They
    // are the panel's two bevel lines, which picturePanelBevel() looks at one by one.
    QTest::newRow("imgAthlete") << "QLabel"
                                << "pnlImage" << QRect(2, 2, 109, 93) << "" << 11 << false << arrow;
    QTest::newRow("btnClose") << "QPushButton" << window << QRect(40, 384, 153, 33) << "&Quit" << 16
                              << true << arrow;
    // Lies behind grpPurchases and shows 8 pixels on its left, top and right. Both end at the same
    // bottom edge: 336 + 193 = 344 + 185 = 529.
    QTest::newRow("redOut") << "QPlainTextEdit" << window << QRect(248, 336, 441, 193) << "" << 11
                            << false << arrow;
    QTest::newRow("grpPurchases") << "QGroupBox" << window << QRect(256, 344, 425, 185)
                                  << "Purchases" << 15 << true << arrow;
    QTest::newRow("redPurchases") << "QPlainTextEdit"
                                  << "grpPurchases" << QRect(8, 24, 409, 153) << "" << 12 << true
                                  << arrow;
}

// Runs once for each row of controls_data(), with a new window each time, so one wrong control
// does not hide the results for the others.
void WindowTest::controls() {
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(int, cursor);

    TDeskUnderTest form;
    // The row's name doubles as the control's object name, so renaming a row without the control
    // makes the lookup fail.
    QWidget* control = Control(form, QString::fromLatin1(QTest::currentDataTag()));
    // A failed QVERIFY returns from the test, which keeps the lines below from using a null
    // pointer.
    QVERIFY(control != nullptr);
    // This is the exact class, not a base class: a control replaced by a Q_OBJECT subclass would
    // fail here even though the casts in TextOf() still accept it.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (qobject_cast<QLabel*>(control) != nullptr && control->objectName() != "lblHeading" &&
        control->objectName() != "imgAthlete") {
        // Labels fit their text: at least the described size, more in a wider font.
        QVERIFY(control->width() >= geometry.width());
        QVERIFY(control->height() >= geometry.height());
    } else {
        // The heading and the picture are labels too, but they have a fixed size and are held to
        // it like the other controls.
        QCOMPARE(control->size(), geometry.size());
    }
    QCOMPARE(TextOf(control), text);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    // A widget without a cursor of its own reports its parent's, so this checks the effective
    // shape, whether set on the control or inherited.
    QCOMPARE(int(control->cursor().shape()), cursor);
}

void WindowTest::drawingOrderIsCreationOrder() {
    TDeskUnderTest form;
    // Siblings are drawn in the order of their parent's children: later ones on top.
    const auto index = [](QWidget* widget) {
        // The position in the parent's child list is the stacking order, and raise() or lower()
        // changes it too. Indexes are comparable only between children of the same parent.
        return widget->parentWidget()->children().indexOf(widget);
    };
    // All the direct children of the window that controls_data() lists, bottom one first.
    const QList<QWidget*> windowOrder = {form.lblHeading,    form.memBackground, form.grpBackground,
                                         form.btnQuestion11, form.btnQuestion12, form.btnQuestion13,
                                         form.btnQuestion14, form.pnlImage,      form.btnClose,
                                         form.redOut,        form.grpPurchases};
    // Comparing neighbours is enough: if each one comes before the next, the whole list is in
    // order.
    for (qsizetype i = 1; i < windowOrder.size(); ++i) {
        QVERIFY2(index(windowOrder[i - 1]) < index(windowOrder[i]),
                 qPrintable(windowOrder[i]->objectName()));
    }
    // The cream box lies under the Name Tag group, which it frames.
    QVERIFY(index(form.memNameTag) < index(form.grbOutput));
    QVERIFY(index(form.edtID) < index(form.memNameTag));
}

void WindowTest::textsFitTheirControls() {
    TDeskUnderTest form;
    // Showing the window first lets the style and the final fonts settle, so that the size hints
    // below are those really used for drawing.
    form.show();
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
    }
    for (QGroupBox* group : form.findChildren<QGroupBox*>()) {
        QVERIFY2(group->minimumSizeHint().width() <= group->width(),
                 qPrintable(group->objectName()));
    }
    // Every label is as wide as its text in the font it is drawn in (a fallback where Tahoma
    // is missing), the heading with its placeholder and with the championship's name.
    for (QLabel* label : form.findChildren<QLabel*>()) {
        // A label without text, such as the one holding the picture, has nothing to cut off.
        if (!label->text().isEmpty()) {
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
            QVERIFY2(label->sizeHint().height() <= label->height(),
                     qPrintable(label->objectName()));
        }
    }
    // The click replaces the placeholder with the championship's name, so the heading is measured
    // again with the text it shows from then on.
    form.btnQuestion11->click();
    QVERIFY(form.lblHeading->sizeHint().width() <= form.lblHeading->width());
}

// Run once as it is and once with QT_SCALE_FACTOR=2: places and sizes stay in
// device-independent pixels and the whole window, text included, is drawn at the scale.
void WindowTest::scalesWithTheDisplay() {
    // Qt reads this variable when the application starts, so the test can only compare against it
    // and cannot change the scale itself. Without it a scale of 1 is expected.
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0;
    TDeskUnderTest form;
    form.show();
    // The pixel ratio belongs to the native window and its screen, so it is read only once the
    // window is really up.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatioF(), scale);
    // size() is in device-independent pixels and the grabbed pixmap in device pixels: 708 x 536
    // has to give 1416 x 1072 at a scale of 2.
    QCOMPARE(form.grab().size(), form.size() * scale);
    // The heading's text covers the same share of its label at any scale.
    const QImage heading = form.lblHeading->grab().toImage();
    QCOMPARE(heading.size(), form.lblHeading->size() * scale);
    int inked = 0;
    for (int y = 0; y < heading.height(); ++y) {
        for (int x = 0; x < heading.width(); ++x) {
            // Counts the pixels of the heading's colour (0, 102, 204): blue above 150 and red
            // below 100. A light background fails on red and black fails on blue.
            inked += qBlue(heading.pixel(x, y)) > 150 && qRed(heading.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    // A share is compared rather than a count, because the count grows with the square of the
    // scale. At 1x the label has 461 x 32 = 14752 pixels, so between about 738 and 5900 of them
    // must be inked.
    const double share = double(inked) / (heading.width() * heading.height());
    QVERIFY2(share > 0.05 && share < 0.4, qPrintable(QString::number(share)));
}

void WindowTest::tabOrder() {
    TDeskUnderTest form;
    QStringList order;
    QWidget* widget = form.edtFirstName;
    // The focus chain is a ring, so following it from edtFirstName comes back there and ends the
    // loop. The do-while form is needed because the walk starts on the very widget it stops at.
    do {
        // The chain also holds widgets that Tab passes over, such as labels, so they are filtered
        // out by focus policy.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled()) {
            order << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != form.edtFirstName);
    // Tab order is not creation order: memBackground is the second control created but comes sixth
    // here, after everything inside grpBackground.
    const QStringList expected = {
        "edtFirstName",  "edtSurname",    "edtID",         "memNameTag",    "redOutput",
        "memBackground", "btnQuestion11", "btnQuestion12", "btnQuestion13", "btnQuestion14",
        "btnClose",      "redOut",        "redPurchases"};
    QCOMPARE(order, expected);
    // Tab leaves the text boxes rather than typing a TAB into them.
    for (QPlainTextEdit* box : form.findChildren<QPlainTextEdit*>()) {
        QVERIFY(box->tabChangesFocus());
    }
}

void WindowTest::windowFrame() {
    TDeskUnderTest form;
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowTitle().isEmpty());
    QCOMPARE(form.size(), QSize(708, 536));
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(form.cursor().shape(), Qt::SizeAllCursor);
    // The name tag text is checked before any button is clicked, so this is the state the
    // constructor leaves behind.
    QVERIFY(form.sNameTag.empty());
    form.ShowCentred();
    // Centred in the screen's work area where it fits (at 1x), else at its top-left (at 2x the
    // 800 x 600 offscreen screen is 400 x 300 of Qt's pixels): never above or left of it.
    const QRect area = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    const QString where = QStringLiteral("frame %1,%2 %3x%4 in %5x%6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(area.width())
                              .arg(area.height());
    if (frame.width() <= area.width()) {
        // One pixel of difference is allowed because QRect::center() rounds to whole pixels. A 708
        // wide frame in an 800 wide area starts at 46, and both centres come out at 399.
        QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1, qPrintable(where));
    } else {
        // A frame wider than the area cannot be centred without its left side leaving the screen,
        // so the left edges must meet instead.
        QVERIFY2(frame.left() == area.left(), qPrintable(where));
    }
    if (frame.height() <= area.height()) {
        QVERIFY2(qAbs(frame.center().y() - area.center().y()) <= 1, qPrintable(where));
    } else {
        QVERIFY2(frame.top() == area.top(), qPrintable(where));
    }
    // Every control lies within the window.
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(form.rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
}

void WindowTest::resizingMovesNothing() {
    TDeskUnderTest form;
    form.show();
    QList<QRect> before;
    // The search is recursive, so the inner parts of the text boxes, such as viewports and scroll
    // bars, must keep their places too.
    const QList<QWidget*> children = form.findChildren<QWidget*>();
    for (QWidget* child : children) {
        before << child->geometry();
    }
    form.resize(900, 700);
    // Lets pending resize and layout work finish; a layout that moved something later would
    // otherwise go unseen.
    QApplication::processEvents();
    for (qsizetype i = 0; i < children.size(); ++i) {
        QCOMPARE(children[i]->geometry(), before[i]);
    }
    form.resize(400, 300);
    QApplication::processEvents();
    // At a height of 300 this button, at y 322, is wholly below the window's edge and still must
    // not be moved up into view.
    QCOMPARE(form.btnQuestion14->geometry(), QRect(40, 322, 153, 33));
}

void WindowTest::coloursAndCursors() {
    TDeskUnderTest form;
    // The one blue expected for the heading, both group titles and the text of redOutput.
    const QColor hotLight(0, 102, 204);
    QCOMPARE(form.lblHeading->palette().color(QPalette::WindowText), hotLight);
    QCOMPARE(form.grbOutput->palette().color(QPalette::WindowText), hotLight);
    QCOMPARE(form.grpPurchases->palette().color(QPalette::WindowText), hotLight);
    QCOMPARE(form.redOutput->palette().color(QPalette::Text), hotLight);
    QCOMPARE(form.grbOutput->palette().color(QPalette::Window), QColor(Qt::white));
    // A child widget paints its Window colour only when this is on. Without it the white set on
    // the group would not show, and the cream box behind would come through.
    QVERIFY(form.grbOutput->autoFillBackground());
    QCOMPARE(form.memNameTag->palette().color(QPalette::Base), QColor(255, 251, 240));
    QCOMPARE(form.memBackground->palette().color(QPalette::Base), QColor(180, 180, 180));
    QCOMPARE(form.redPurchases->palette().color(QPalette::Text), QColor(0, 0, 0));
    QCOMPARE(form.palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));
    // The backdrop boxes keep the move cursor over their text area too.
    QCOMPARE(form.memBackground->viewport()->cursor().shape(), Qt::SizeAllCursor);
    QCOMPARE(form.memNameTag->viewport()->cursor().shape(), Qt::SizeAllCursor);
    // Here the default I-beam stays, although the box around it has the arrow listed in
    // controls_data().
    QCOMPARE(form.redOutput->viewport()->cursor().shape(), Qt::IBeamCursor);
}

// A misspelt look property or colour name in the window description would be ignored.
void WindowTest::lookPropertiesAreKnown() {
    TDeskUnderTest form;
    QList<QWidget*> widgets = form.findChildren<QWidget*>();
    // findChildren() leaves out the form itself, which can carry look properties of its own.
    widgets.prepend(&form);
    int checked = 0;
    for (const QWidget* widget : widgets) {
        // Dynamic properties are those set by name that the class does not declare. Qt accepts any
        // name for them without complaint, so a wrong one shows up only by comparing with the list
        // the form knows.
        for (const QByteArray& name : widget->dynamicPropertyNames()) {
            if (name.startsWith("_q_")) {
                continue; // Qt's own bookkeeping
            }
            const QString where =
                widget->objectName() + QLatin1Char('.') + QString::fromLatin1(name);
            QVERIFY2(TfrmQuestion1::LookProperties().contains(QString::fromLatin1(name)),
                     qPrintable(where));
            // The value of a colour property is a name as well, and it has to resolve against the
            // palette of the widget that carries it.
            if (name == "fontColour" || name == "colour") {
                const QString colour = widget->property(name).toString();
                QVERIFY2(SystemColour(colour, widget->palette()).isValid(),
                         qPrintable(where + QLatin1Char('=') + colour));
            }
            ++checked;
        }
    }
    // The window description's look was seen at all (46 properties today).
    QVERIFY2(checked >= 40, qPrintable(QString::number(checked)));
    // Shows that an unknown spelling really gives an invalid colour; without that, the isValid()
    // check in the loop could never fail.
    QVERIFY(!SystemColour(QStringLiteral("clHotlight"), form.palette()).isValid());
}

// Only the Purchases box scrolls, and its vertical bar shows even while it is empty.
void WindowTest::scrollBars() {
    TDeskUnderTest form;
    form.show();
    // isVisible() on a scroll bar is true only once the window above it is shown too.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (QPlainTextEdit* box : form.findChildren<QPlainTextEdit*>()) {
        const bool purchases = box == form.redPurchases;
        QCOMPARE(box->verticalScrollBarPolicy(),
                 purchases ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->verticalScrollBar()->isVisible(), purchases);
    }
}

void WindowTest::pictureAndIcons() {
    TDeskUnderTest form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPixmap picture = form.imgAthlete->pixmap();
    // The picture is 101 pixels wide and its label 109, at the same height of 93, so it fills the
    // label only because scaled contents are on.
    QCOMPARE(picture.size(), QSize(101, 93));
    QVERIFY(form.imgAthlete->hasScaledContents());
    // Black figure on light grey.
    const QImage image = picture.toImage();
    QVERIFY(qGray(image.pixel(2, 2)) > 190);
    // The two sample points are in the picture's own pixels, not the label's: (2, 2) is in the
    // background corner and (63, 14) on the figure.
    QVERIFY(qGray(image.pixel(63, 14)) < 40);

    // The icons come with the first frame.
    QTRY_COMPARE(form.windowIcon().availableSizes().size(), 6);
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QList<QSize> sizes = form.windowIcon().availableSizes();
    // Sorted so that the comparison does not depend on the order in which the icon reports its
    // sizes.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    const QList<QSize> expected = {QSize(16, 16), QSize(32, 32),   QSize(48, 48),
                                   QSize(64, 64), QSize(128, 128), QSize(256, 256)};
    QCOMPARE(sizes, expected);
    const QColor grey = form.windowIcon().pixmap(32).toImage().pixelColor(16, 16);
    QVERIFY(grey.red() == grey.green() || qAbs(grey.red() - grey.blue()) < 16);
    QVERIFY(qGray(grey.rgb()) > 180);
    QVERIFY(!QApplication::windowIcon().isNull());
    // The window and the application carry two different icons; setting one from the other would
    // pass the null checks but fail here.
    QVERIFY(QApplication::windowIcon().pixmap(32).toImage() !=
            form.windowIcon().pixmap(32).toImage());
}

// The picture's panel has a raised outer edge and a lowered inner one, a pixel each, as a
// panel whose inner bevel is lowered shows them; the picture covers what they enclose.
void WindowTest::picturePanelBevel() {
    TDeskUnderTest form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QFrame* const panel = form.pnlImage;
    // The frame must take exactly the two pixels on each side that the picture leaves free,
    // otherwise the picture would cover a bevel line or leave a gap.
    QCOMPARE(panel->contentsRect(), form.imgAthlete->geometry());
    const QImage image = panel->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QColor light = panel->palette().color(QPalette::Light);
    const QColor dark = panel->palette().color(QPalette::Dark);
    // With equal colours a raised and a lowered edge would look the same and the checks below
    // would prove nothing.
    QVERIFY(light != dark);
    const int right = panel->width() - 1;
    const int bottom = panel->height() - 1;
    const QPoint middle = panel->rect().center();
    // One sample point per bevel line, taken halfway along it and so away from the corners, where
    // light and dark lines meet.
    struct TEdge {
        const char* name;
        QPoint point; // in the panel's own pixels
        QColor colour;
    };
    // Light on top and left with dark at bottom and right looks raised; the inner ring has them
    // the other way round and looks lowered.
    const TEdge edges[] = {
        {"outer top", {middle.x(), 0}, light},
        {"outer left", {0, middle.y()}, light},
        {"outer bottom", {middle.x(), bottom}, dark},
        {"outer right", {right, middle.y()}, dark},
        {"inner top", {middle.x(), 1}, dark},
        {"inner left", {1, middle.y()}, dark},
        {"inner bottom", {middle.x(), bottom - 1}, light},
        {"inner right", {right - 1, middle.y()}, light},
    };
    // At a scale of 2 the outer right edge, x = 112, is sampled at (112 + 0.5) * 2 = 225, the last
    // column of the 226 pixel wide image.
    for (const TEdge& edge : edges) {
        // The middle of that pixel, at any scale.
        const QColor seen = image.pixelColor(int((edge.point.x() + 0.5) * scale),
                                             int((edge.point.y() + 0.5) * scale));
        // rgb() compares the red, green and blue bytes and leaves the alpha of the grabbed image
        // out of it.
        QVERIFY2(seen.rgb() == edge.colour.rgb(),
                 qPrintable(QStringLiteral("%1: %2, not %3")
                                .arg(QLatin1String(edge.name), seen.name(), edge.colour.name())));
    }
}

// Each button runs its own handler once per click, and no other: a connection missing, made
// twice or made to another button's handler changes what these see.
void WindowTest::clicksAreBoundToTheirHandlers() {
    TDeskUnderTest form;
    int prompts = 0;
    // Replaces the prompt dialogs with a counter that answers with the default text, so
    // btnQuestion14 runs to its end without opening a modal window.
    form.SetPrompt([&prompts](const QString&, const QString&, const QString& defaultText) {
        ++prompts;
        return defaultText;
    });
    form.show();
    QTest::mouseClick(form.btnQuestion11, Qt::LeftButton);
    QCOMPARE(form.lblHeading->text(), QStringLiteral("VU Zavuvaduz Urivarizaruzi"));
    QVERIFY(form.redOutput->toPlainText().isEmpty());
    QTest::mouseClick(form.btnQuestion12, Qt::LeftButton);
    // Surname in capitals, then the initials of "Ezivo Pamura ", all taken from the default texts
    // of the edit boxes.
    QCOMPARE(form.redOutput->toPlainText(), QStringLiteral("Athlete:\tQWELO EP.\n\tFemale"));
    QTest::mouseClick(form.btnQuestion13, Qt::LeftButton);
    // btnQuestion13 keeps the two lines that btnQuestion12 wrote and adds a third, so the order of
    // these clicks matters.
    QCOMPARE(Lines(form.redOutput),
             QStringList({"Athlete:\tQWELO EP.", "\tFemale", "Age group: u/15"}));
    // None of the first three buttons may have asked anything or written to the Purchases box.
    QCOMPARE(prompts, 0);
    QVERIFY(form.redPurchases->toPlainText().isEmpty());
    QTest::mouseClick(form.btnQuestion14, Qt::LeftButton);
    // One run asks three times; a handler connected twice would have asked six times.
    QCOMPARE(prompts, 3);
    QCOMPARE(Lines(form.redPurchases).size(), 14);
    // The three lines from the earlier clicks are gone: btnQuestion14 also empties the name tag
    // box.
    QVERIFY(form.redOutput->toPlainText().isEmpty());
    QVERIFY(form.isVisible());
    QTest::mouseClick(form.btnClose, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(prompts, 3);
}

// The rows pin down the rule: drop the folders, cut at the first dot, keep the first letter as it
// is and put the rest in lower case. So "/opt/AthleteDesk.exe" becomes "Athletedesk", while
// "athletedesk" keeps its small first letter.
void WindowTest::title_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/athletedesk"
                           << "athletedesk";
    QTest::newRow("capitals") << "/opt/AthleteDesk.exe"
                              << "Athletedesk";
    QTest::newRow("first stop") << "C:/Desk/my.tool.v2"
                                << "my";
    QTest::newRow("all capitals") << "ATHLETEDESK"
                                  << "Athletedesk";
    // The folder has to go before the cut at the dot, or "a.b" would end the title too early.
    QTest::newRow("folder dots") << "/home/a.b/desk"
                                 << "desk";
    QTest::newRow("empty") << ""
                           << "";
}

void WindowTest::title() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(AthleteApplication::TitleFromExecutable(path), title);
}

void WindowTest::quitEndsTheLoop_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Alt+Q") << true;
    QTest::newRow("close box") << false;
}

// Runs the application's real event loop and closes the window from inside it, once by the
// button's mnemonic and once through the native window. Both must hide the form and end the loop
// with status 0.
void WindowTest::quitEndsTheLoop() {
    QFETCH(bool, byKey);
    TDeskUnderTest form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // With this on, closing the only window ends exec(). It is an application-wide setting, so it
    // is switched on just for this test.
    QApplication::setQuitOnLastWindowClosed(true);
    // The timer fires only after exec() has started, since an exit requested before the loop runs
    // would have no effect on it.
    QTimer::singleShot(0, &form, [&form, byKey] {
        if (byKey) {
            QTest::keyClick(&form, Qt::Key_Q, Qt::AltModifier);
        } else {
            // Closing the native window takes the path of the frame's close box, without passing
            // through btnClose.
            form.windowHandle()->close();
        }
    });
    // A window that does not end the loop would hang the test run; after five seconds this ends it
    // with status 1, which the comparison below reports.
    QTimer::singleShot(5000, [] { QApplication::exit(1); });
    const int status = QApplication::exec();
    // Put back before the comparisons, because a failed one returns at once and would leave the
    // setting on for the tests after it.
    QApplication::setQuitOnLastWindowClosed(false);
    QCOMPARE(status, 0);
    QVERIFY(!form.isVisible());
}

void WindowTest::errorBoxShowsThePlainMessageAndTheLoopGoesOn() {
    TDeskUnderTest form;
    form.show();
    // The message quotes the four characters after the first six: "990412" is followed by "<b>1",
    // which is not a number. The tags also show whether the box would treat the text as markup.
    form.edtID->setText(QStringLiteral("990412<b>1</b>"));
    QString title;
    QString text;
    // Starting at -1, which is neither a text format nor an icon, makes the comparisons fail if no
    // box ever appeared.
    int format = -1;
    int icon = -1;
    // Registered before the click because mouseClick() does not return until the box is closed.
    // The values are copied out while the box is open.
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        box->accept();
    });
    QTest::mouseClick(form.btnQuestion12, Qt::LeftButton);
    QCOMPARE(title, QApplication::applicationName());
    QCOMPARE(text, QStringLiteral("'<b>1' is not a valid integer value."));
    // In plain text format the tags are shown as typed, so the user sees exactly what was entered.
    QCOMPARE(format, int(Qt::PlainText));
    QCOMPARE(icon, int(QMessageBox::Critical));
    QVERIFY(form.redOutput->toPlainText().isEmpty());
    // The window carries on.
    QTest::mouseClick(form.btnQuestion11, Qt::LeftButton);
    QCOMPARE(form.lblHeading->text(), QStringLiteral("VU Zavuvaduz Urivarizaruzi"));
}

namespace {

// The window that had the focus when a message box was shown.
class TFocusAtShow : public QObject {
public:
    // A filter on the application object sees the events of all its objects, so the box can be
    // caught without knowing it beforehand.
    TFocusAtShow() { QApplication::instance()->installEventFilter(this); }
    ~TFocusAtShow() override { QApplication::instance()->removeEventFilter(this); }

    // Stays null if no message box was shown, and becomes null if the window is destroyed, so it
    // never dangles.
    QPointer<QWindow> focus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr) {
            // The show event comes before the box takes the focus itself, so this is the window
            // that had it until then.
            focus = QGuiApplication::focusWindow();
        }
        // The event is passed on as usual; the filter only watches.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The box after a prompt (a quantity of 255 digits) is owned by the desk, shown once the desk
// has the focus back, centred on the desk within the work area, and its long message wraps
// within it, every character of it there.
void WindowTest::errorBoxAfterAPromptIsTheDesksWrappedAndCentredOnIt() {
    TDeskUnderTest form;
    form.ShowCentred();
    // The desk must be active to begin with, or its having the focus back after the prompts would
    // mean nothing.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TFocusAtShow focusAtShow;
    // 255 digits without a blank offer no natural place to break a line, which makes this the hard
    // case for wrapping.
    const QString digits(255, QLatin1Char('5'));
    QMessageBox* box = nullptr;
    QRect boxFrame;
    QRect area;
    QLabel* label = nullptr;
    QString shownText;
    bool textFits = false;
    // The three dialogs open one after another inside the single click below. Each handler answers
    // its dialog and registers the next one; the next dialog cannot open before the handler
    // returns, because the handler runs inside the current dialog's loop.
    OnNextModal([&](QWidget* price) {
        QTest::keyClick(price->focusWidget(), Qt::Key_Return);
        OnNextModal(
            [&](QWidget* quantity) {
                QTest::keyClicks(quantity->focusWidget(), digits);
                QTest::keyClick(quantity->focusWidget(), Qt::Key_Return);
                OnNextModal(
                    [&](QWidget* modal) {
                        // Closes the box on each way out, including the early return and a failed
                        // QCOMPARE, which leaves only the lambda. Otherwise the click would wait
                        // forever.
                        const auto closeBox = qScopeGuard([modal] { modal->close(); });
                        box = qobject_cast<QMessageBox*>(modal);
                        if (box == nullptr) {
                            return;
                        }
                        // Geometry and text are copied here while the box is open; after the
                        // click, box and label are only compared with null.
                        boxFrame = box->frameGeometry();
                        area = box->screen()->availableGeometry();
                        // The object name Qt itself gives the text label inside a QMessageBox.
                        label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                        if (label != nullptr) {
                            shownText = label->text();
                            // The wrapped text must need no more height than the label has at its
                            // actual width, and the label must lie inside the box.
                            textFits = label->heightForWidth(label->width()) <= label->height() &&
                                       box->rect().contains(label->geometry());
                        }
                        QCOMPARE(box->parentWidget(), &form);
                        // The widget's parent and the native window's transient parent are
                        // separate; the window system goes by the second to keep the box above the
                        // desk.
                        QCOMPARE(box->windowHandle()->transientParent(), form.windowHandle());
                        QCOMPARE(box->icon(), QMessageBox::Critical);
                    },
                    quantity);
            },
            price);
    });
    QTest::mouseClick(form.btnQuestion14, Qt::LeftButton);
    QVERIFY(box != nullptr);
    QCOMPARE(focusAtShow.focus.data(), form.windowHandle());
    QVERIFY(label != nullptr);
    // The zero-width spaces are invisible places where the line may break. They are taken out
    // before comparing, so the check is that no digit was lost or added.
    QCOMPARE(shownText.remove(QChar(u'\u200B')),
             QStringLiteral("'") + digits + QStringLiteral("' is not a valid integer value."));
    QVERIFY(textFits);
    QVERIFY(area.contains(boxFrame));
    // Centred on the desk where a box centred there fits in the work area.
    const QRect deskFrame = form.frameGeometry();
    QRect centred(QPoint(), boxFrame.size());
    centred.moveCenter(deskFrame.center());
    // Near a screen edge the box may have been shifted to stay in the work area, so centring is
    // required only where a centred box would fit.
    if (area.contains(centred)) {
        // Two pixels over both directions together leave room for rounding each centre.
        QVERIFY((boxFrame.center() - deskFrame.center()).manhattanLength() <= 2);
    }
}

// The window is built in its own font; the prompts and the error box, and the application
// font they come from, stay in the platform's.
void WindowTest::dialogsKeepThePlatformFont() {
    // Taken before the form exists, so that a form changing the application font while it is being
    // built would be noticed.
    const QFont platformFont = QApplication::font();
    TDeskUnderTest form;
    form.show();
    QVERIFY(form.font() != platformFont);
    QCOMPARE(QApplication::font(), platformFont);
    QFont promptFont;
    // Closing the prompt from the handler is what lets InputQuery() below return.
    OnNextModal([&promptFont](QWidget* modal) {
        promptFont = modal->font();
        modal->close();
    });
    InputQuery(&form, QStringLiteral("Quantity"), QStringLiteral("Please type in the quantity:  "),
               QStringLiteral("9"));
    QCOMPARE(promptFont, platformFont);
    QFont errorBoxFont;
    OnNextModal([&errorBoxFont](QWidget* modal) {
        errorBoxFont = modal->font();
        modal->close();
    });
    // Two digits are too short for the part btnQuestion12 reads after the sixth character, so the
    // click brings up the error box.
    form.edtID->setText(QStringLiteral("12"));
    QTest::mouseClick(form.btnQuestion12, Qt::LeftButton);
    QCOMPARE(errorBoxFont, platformFont);
}

ATHLETEDESK_TEST_MAIN(WindowTest)
#include "WindowTest.moc"
