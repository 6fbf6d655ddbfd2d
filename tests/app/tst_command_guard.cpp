/*
 * Qt Test cases for ErrorBoxText and RunCommand, run against FakeServices. ErrorBoxText gets a
 * full stop added when it lacks one, followed by two fixed lines that explain Ok and Cancel.
 * RunCommand runs a command that returns normally without showing a box. For a thrown error it
 * shows exactly one box and asks for a kill only when the fake answers Cancel.
 */
#include "app/command_error.h"
#include "app/command_guard.h"
#include "support/fake_services.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandGuard : public QObject
{
    Q_OBJECT

private slots:
    void errorBoxText_data();
    void errorBoxText();
    void commandWithoutErrorShowsNothing();
    void errorIsShownAndOkGoesOn();
    void cancelKillsTheProgram();
};

// One row has a message that gains a full stop, the other a message that already ends with one and
// keeps it.
void TestCommandGuard::errorBoxText_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("full stop added")
        << u"\"x\" is an invalid integer"_s << u"\"x\" is an invalid integer."_s;
    QTest::newRow("full stop kept") << u"Access denied."_s << u"Access denied."_s;
}

void TestCommandGuard::errorBoxText()
{
    QFETCH(QString, error);
    QFETCH(QString, firstLine);
    QCOMPARE(ErrorBoxText(error),
             firstLine
                 + u"\n\nPress Ok to ignore and risk data corruption.\n"
                   "Press Cancel to kill the program."_s);
}

void TestCommandGuard::commandWithoutErrorShowsNothing()
{
    FakeServices services;
    bool ran = false;
    RunCommand(services, [&] { ran = true; });
    QVERIFY(ran);
    QVERIFY(services.errorBoxes.isEmpty());
}

void TestCommandGuard::errorIsShownAndOkGoesOn()
{
    FakeServices services;
    bool after = false;
    RunCommand(services, [&] {
        throw CommandError(u"Unable to open file \"/x\""_s);
        after = true;
    });
    // The flag staying false shows that the throw left the command at once.
    QVERIFY(!after);
    QCOMPARE(services.errorBoxes, QStringList{ErrorBoxText(u"Unable to open file \"/x\""_s)});
    // With the fake's errorAnswer left unset, showing the box leads to no kill request.
    QCOMPARE(services.killRequests, 0);
}

void TestCommandGuard::cancelKillsTheProgram()
{
    FakeServices services;
    services.errorAnswer = Services::ErrorChoice::Cancel;
    // An InvalidIntegerError is reported through the same box as a CommandError.
    RunCommand(services, [] { throw InvalidIntegerError(u"a"_s); });
    QCOMPARE(services.errorBoxes.size(), 1);
    QCOMPARE(services.killRequests, 1);
}

QTEST_GUILESS_MAIN(TestCommandGuard)
#include "tst_command_guard.moc"
