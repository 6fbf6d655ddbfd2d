/*
 * Checks the guard that commands run in. RunCommand calls the command with a FakeServices, which
 * records error boxes, questions and kill requests in lists instead of showing anything, and each
 * test reads those lists once the call returns. An exception that leaves the command becomes one
 * error box, so the tests compare against ErrorBoxText of the expected message rather than
 * spelling out the box. The answers the fake gives to the box, and to the question that may follow
 * Cancel, are set on the fake before the command runs.
 */
#include "core/common/command_error.h"
#include "gui/kit/command_guard.h"
#include "support/fake_services.h"

#include <QTest>

#include <functional>
#include <new>
#include <system_error>

// Registers std::function<void()> with Qt's meta-type system so that everyErrorIsShown_data can
// use it as a column type.
Q_DECLARE_METATYPE(std::function<void()>)

using namespace Qt::StringLiterals;

class TestCommandGuard : public QObject
{
    Q_OBJECT

private slots:
    void errorBoxText_data();
    void errorBoxText();
    void commandWithoutErrorShowsNothing();
    void errorIsShownAndOkGoesOn();
    void everyErrorIsShown_data();
    void everyErrorIsShown();
    void cancelEndsTheProgramOnceConfirmed_data();
    void cancelEndsTheProgramOnceConfirmed();
    void connectedHandlerRunsInsideTheGuard();
};

void TestCommandGuard::errorBoxText_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("firstLine");
    // A message without a final full stop gets one; a message that already ends in one gets no
    // second.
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
    // Throwing ends the lambda, so after stays false. RunCommand catches the error, and with the
    // fake's default answer to the box no kill is requested.
    RunCommand(services, [&] {
        throw CommandError(u"Unable to open file \"/x\""_s);
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(services.errorBoxes, QStringList{ErrorBoxText(u"Unable to open file \"/x\""_s)});
    QCOMPARE(services.killRequests, 0);
}

void TestCommandGuard::everyErrorIsShown_data()
{
    QTest::addColumn<std::function<void()>>("command");
    QTest::addColumn<QString>("error");
    // Each row throws a different exception type and each must reach the box: CommandError with
    // its own text, std::bad_alloc as "Out of memory", std::system_error as its what() text.
    QTest::newRow("command error")
        << std::function<void()>([] { throw CommandError(u"Access denied"_s); })
        << u"Access denied"_s;
    QTest::newRow("out of memory")
        << std::function<void()>([] { throw std::bad_alloc(); }) << u"Out of memory"_s;
    QTest::newRow("thread cannot start")
        << std::function<void()>([] {
               throw std::system_error(
                   std::make_error_code(std::errc::resource_unavailable_try_again), "thread");
           })
        << QString::fromLocal8Bit(
               std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                 "thread")
                   .what());
}

void TestCommandGuard::everyErrorIsShown()
{
    QFETCH(std::function<void()>, command);
    QFETCH(QString, error);
    FakeServices services;
    RunCommand(services, command);
    QCOMPARE(services.errorBoxes, QStringList{ErrorBoxText(error)});
}

// Cancel ends the program at once only where nothing would be lost; otherwise only after Yes.
void TestCommandGuard::cancelEndsTheProgramOnceConfirmed_data()
{
    QTest::addColumn<bool>("somethingToLose");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("ended");
    // "nothing to lose" ends the program without asking, so its answer is never read; with work at
    // stake, Yes ends the program and No keeps it running.
    QTest::newRow("nothing to lose") << false << false << false << true;
    QTest::newRow("work, Yes") << true << true << true << true;
    QTest::newRow("work, No") << true << false << true << false;
}

void TestCommandGuard::cancelEndsTheProgramOnceConfirmed()
{
    QFETCH(bool, somethingToLose);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, ended);
    FakeServices services;
    services.setLossCheck([&] { return somethingToLose; });
    services.errorAnswer = Services::ErrorChoice::Cancel;
    services.questionAnswer = answer;
    RunCommand(services, [] { throw InvalidIntegerError(u"a"_s); });
    QCOMPARE(services.errorBoxes.size(), 1);
    QCOMPARE(services.questions,
             asked ? QStringList{u"End Quenby now? The text and results are lost."_s}
                   : QStringList());
    QCOMPARE(services.killRequests, ended ? 1 : 0);
}

// A handler connected with ConnectCommand gets the signal's arguments and runs inside the guard:
// what it throws reaches the error box, not the event loop.
void TestCommandGuard::connectedHandlerRunsInsideTheGuard()
{
    // Stores the name it gets before throwing, so the test can check both that the signal's
    // argument arrived and that the throw was caught.
    struct Handler : QObject
    {
        QString received;
        void rename(const QString &name)
        {
            received = name;
            throw CommandError(u"Access denied"_s);
        }
    };
    FakeServices services;
    QObject sender;
    Handler handler;
    ConnectCommand(services, &sender, &QObject::objectNameChanged, &handler, &Handler::rename);
    // Setting a new name emits objectNameChanged with it; the checks right after rely on the
    // handler having run during this call.
    sender.setObjectName(u"new name"_s);
    QCOMPARE(handler.received, u"new name"_s);
    QCOMPARE(services.errorBoxes, QStringList{ErrorBoxText(u"Access denied"_s)});
}

QTEST_GUILESS_MAIN(TestCommandGuard)
#include "tst_command_guard.moc"
