// The window on Windows' own terms, read back through the Win32 API: its frame style, the
// titles Windows shows (this test's executable is named AthleteDesk.EXE, so the application's
// title is "Athletedesk"), and the application icon in the desk's executable.
#include "AthleteApplication.h"
#include "UiTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

#include <windows.h>

#include <cstring>
#include <vector>

namespace {

QString WindowText(QWidget* widget) {
    const HWND handle = reinterpret_cast<HWND>(widget->winId());
    wchar_t text[256] = {};
    const int length = GetWindowTextW(handle, text, 256);
    return QString::fromWCharArray(text, length);
}

QByteArray ResourceBytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
    const HRSRC resource = FindResourceW(module, name, type);
    if (resource == nullptr) {
        return {};
    }
    const HGLOBAL loaded = LoadResource(module, resource);
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    return QByteArray(bytes, qsizetype(SizeofResource(module, resource)));
}

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
    auto* list = reinterpret_cast<std::vector<std::wstring>*>(names);
    list->push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(uintptr_t(name)) : name);
    return TRUE;
}

template <typename T> T Read(const QByteArray& bytes, qsizetype at) {
    T value{};
    if (at >= 0 && at + qsizetype(sizeof(T)) <= bytes.size()) {
        std::memcpy(&value, bytes.constData() + at, sizeof(T));
    }
    return value;
}

} // namespace

class WindowsFrameTest : public QObject {
    Q_OBJECT

private slots:
    void frameStyle();
    void titlesFromTheExecutablesName();
    void applicationIconInTheExecutable();
};

// A system menu, a minimise box and a sizing border; no maximise box.
void WindowsFrameTest::frameStyle() {
    TDeskUnderTest form;
    form.ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const LONG_PTR style = GetWindowLongPtrW(reinterpret_cast<HWND>(form.winId()), GWL_STYLE);
    QVERIFY((style & WS_CAPTION) == WS_CAPTION);
    QVERIFY((style & WS_SYSMENU) != 0);
    QVERIFY((style & WS_MINIMIZEBOX) != 0);
    QVERIFY((style & WS_THICKFRAME) != 0);
    QVERIFY((style & WS_MAXIMIZEBOX) == 0);
}

// The window's empty title shows as the application's title, which is the executable's name
// cut at its first full stop with the letters after the first in lower case; the error box
// carries the same title.
void WindowsFrameTest::titlesFromTheExecutablesName() {
    QCOMPARE(QFileInfo(QApplication::applicationFilePath()).fileName(),
             QStringLiteral("AthleteDesk.EXE"));
    TDeskUnderTest form;
    form.ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(WindowText(&form), QStringLiteral("Athletedesk"));
    form.edtID->setText(QStringLiteral("9904120.56081"));
    QString boxTitle;
    QString boxText;
    OnNextModal([&](QWidget* modal) {
        boxTitle = WindowText(modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxText = box->text();
        }
        modal->close();
    });
    QTest::mouseClick(form.btnQuestion12, Qt::LeftButton);
    QCOMPARE(boxTitle, QStringLiteral("Athletedesk"));
    QCOMPARE(boxText, QStringLiteral("'0.56' is not a valid integer value."));
}

// The desk's executable carries one icon group holding every image of the application icon
// file, byte for byte.
void WindowsFrameTest::applicationIconInTheExecutable() {
    const HMODULE module =
        LoadLibraryExW(reinterpret_cast<LPCWSTR>(QStringLiteral(ATHLETEDESK_EXECUTABLE).utf16()),
                       nullptr, LOAD_LIBRARY_AS_DATAFILE);
    QVERIFY2(module != nullptr, ATHLETEDESK_EXECUTABLE);
    std::vector<std::wstring> groups;
    EnumResourceNamesW(module, RT_GROUP_ICON, CollectName, reinterpret_cast<LONG_PTR>(&groups));
    QCOMPARE(groups.size(), size_t(1));
    const QByteArray group = ResourceBytes(module, groups.front().c_str(), RT_GROUP_ICON);

    QFile file(QStringLiteral(":/icons/athletedesk.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray icon = file.readAll();
    const auto count = Read<quint16>(icon, 4);
    QVERIFY(count > 0);
    QCOMPARE(Read<quint16>(group, 2), quint16(1));
    QCOMPARE(Read<quint16>(group, 4), count);
    for (qsizetype i = 0; i < count; ++i) {
        // Both directories: width, height, colours, reserved, planes, bits, byte count; the
        // file then gives the image's offset, the executable a resource number.
        const qsizetype fileEntry = 6 + 16 * i;
        const qsizetype groupEntry = 6 + 14 * i;
        QCOMPARE(group.mid(groupEntry, 12), icon.mid(fileEntry, 12));
        const auto id = Read<quint16>(group, groupEntry + 12);
        const QByteArray image = ResourceBytes(module, MAKEINTRESOURCEW(id), RT_ICON);
        QCOMPARE(image,
                 icon.mid(Read<quint32>(icon, fileEntry + 12), Read<quint32>(icon, fileEntry + 8)));
    }
    FreeLibrary(module);
}

ATHLETEDESK_TEST_MAIN(WindowsFrameTest)
#include "WindowsFrameTest.moc"
