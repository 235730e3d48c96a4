#pragma once

// The fixture every widget suite uses: an offscreen QApplication, the test
// mode of QStandardPaths, settings and KTLV.INI in a temporary folder, United
// States English as the locale, no network, and a watchdog that answers the
// message boxes a test expects and fails the test on any other.

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace pellatra {
class NumericEdit;
class TfrmMain;
} // namespace pellatra

namespace pellatra::test {

// Prepares the process before QApplication exists.
void prepareGuiTestProcess();
// After QApplication exists: locale, names, program folder.
void prepareGuiTestApplication();
// The temporary program folder of this test process (KTLV.INI goes here).
QString testProgramFolder();
// Writes a KTLV.INI with the given text into the test program folder
// (an empty text removes the file).
void writePreferencesFile(const QString& text);

// The objectName of the focused control; a control that hands its focus to
// a child (a tab widget to its tab bar, a combo box to its line edit)
// answers for that child.
QString focusedName();

// Types `text` into a field as a user would: focus it, select what it
// holds, type over it. The focus stays in the field.
void typeInto(QWidget* field, const QString& text);

// A main window as the program opens it, with no KTLV.INI, shown and active,
// on the page `pageId` when one is given; nullptr when it could not be
// shown.
std::unique_ptr<TfrmMain> openMainWindow(const QString& pageId = {});
// Closes it without the save question.
void closeMainWindow(std::unique_ptr<TfrmMain>& frm);
// The entry field `name` under `root`; a missing one ends the suite, since
// every later check would only repeat that.
NumericEdit* requireField(const QWidget* root, const char* name);

// Answers modal dialogs. Each expectation is consumed by the next modal
// message box; a box with no expectation is closed and recorded as
// unexpected, so a stray message never hangs a suite.
class ModalWatchdog : public QObject {
    Q_OBJECT
public:
    explicit ModalWatchdog(QObject* parent = nullptr);

    // Answers the next message box with `button`.
    void expectMessage(QMessageBox::StandardButton button = QMessageBox::Ok);
    // Runs `handler` on the next modal widget of any kind (a file dialog…);
    // the handler must close it.
    void expectDialog(std::function<void(QWidget*)> handler);

    // Texts of the message boxes answered since the last call.
    QStringList takeMessages();
    // The informative texts, as shown, of the boxes whose texts the last
    // takeMessages() returned, in the same order (empty for a box without).
    QStringList lastCauses() const { return m_lastCauses; }
    // Texts of boxes that nobody expected (the fixture fails on them).
    QStringList takeUnexpected();
    int pendingExpectations() const { return static_cast<int>(m_expected.size()); }

private:
    void poll();

    struct Expectation {
        QMessageBox::StandardButton button = QMessageBox::Ok;
        std::function<void(QWidget*)> handler;
    };
    QList<Expectation> m_expected;
    QStringList m_messages;
    QStringList m_causes;
    QStringList m_lastCauses;
    QStringList m_unexpected;
    QTimer m_timer;
    bool m_busy = false;
};

ModalWatchdog& watchdog();

} // namespace pellatra::test

// A main() for widget suites.
#define PELLATRA_GUI_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        pellatra::test::prepareGuiTestProcess();                                                   \
        QApplication app(argc, argv);                                                              \
        pellatra::test::prepareGuiTestApplication();                                               \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// Fails the current test when a message box appeared that it did not expect.
#define PELLATRA_VERIFY_NO_STRAY_MESSAGES()                                                        \
    do {                                                                                           \
        const QStringList stray = pellatra::test::watchdog().takeUnexpected();                     \
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("unexpected message box: ") +          \
                                             stray.join(QStringLiteral(" | "))));                  \
    } while (false)
