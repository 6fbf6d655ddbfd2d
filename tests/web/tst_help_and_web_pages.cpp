#include "app/main_menu.h"
#include "app/main_window.h"
#include "gui/seeklist/seek_list_page.h"
#include "gui/web/help_and_pages.h"
#include "support/window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <QUrl>
#include <memory>

#include <functional>

using namespace Qt::StringLiterals;

// The "Help" menu and the seek-list download button through the real window: which document
// or page each opens, the HTML fallback of the help, and the connection test of the web pages.
class TestHelpAndWebPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpOpensFromProgramFolderWhateverTheWorkingDirectory();
    void helpFallsBackToHtmlPages_data();
    void helpFallsBackToHtmlPages();
    void helpThatNothingShowsSaysWhereItIs();
    void webPage_data();
    void webPage();
    void seekListButtonNamesTheSite();

private:
    static QString site() { return QStringLiteral(QUENBY_PRODUCT_SITE_ADDRESS); }
    static QString programFile(const QString &name)
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(name);
    }
    void chooseHelp() { m_window->helpEntry()->trigger(); }

    std::unique_ptr<Window> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

void TestHelpAndWebPages::init()
{
    m_window = std::make_unique<Window>();
    m_services = &m_window->services;
    m_form = &m_window->form;
    QVERIFY(m_window->exposed);
}

void TestHelpAndWebPages::cleanup()
{
    m_window.reset();
}

// Started from another folder and without a connection, "Help" still asks for the compiled
// help in the program's own folder, and for nothing else.
void TestHelpAndWebPages::helpOpensFromProgramFolderWhateverTheWorkingDirectory()
{
    const QString workingDirectory = QDir::currentPath();
    QTemporaryDir elsewhere;
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    m_services->connected = false;

    chooseHelp();

    QDir::setCurrent(workingDirectory);
    QCOMPARE(m_services->documentRequests, QStringList{programFile(u"Quenby Help.chm"_s)});
    QCOMPARE(m_services->connectivityQueries, 0);
    QVERIFY(m_services->messages.isEmpty());
    QVERIFY(m_services->openedAddresses.isEmpty());
}

void TestHelpAndWebPages::helpFallsBackToHtmlPages_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("told");
    QTest::newRow("no viewer for the compiled help") << QList<bool>{false, true} << false;
    QTest::newRow("no viewer at all") << QList<bool>{false, false} << true;
}

// Where no viewer takes the compiled help, the same pages open as HTML; where nothing takes
// those either, the first page goes to the text viewer and a box says where the pages are.
void TestHelpAndWebPages::helpFallsBackToHtmlPages()
{
    QFETCH(QList<bool>, answers);
    QFETCH(bool, told);
    m_services->documentAnswers = answers;

    chooseHelp();

    const QString page = programFile(u"help/index.html"_s);
    QCOMPARE(m_services->documentRequests, QStringList({programFile(u"Quenby Help.chm"_s), page}));
    QCOMPARE(m_services->textViewerRequests, told ? QStringList{page} : QStringList());
    QCOMPARE(m_services->messages.size(), told ? 1 : 0);
    QVERIFY(m_services->errorBoxes.isEmpty());
}

// The box names the folder of the pages; help that is not installed at all is not reported.
void TestHelpAndWebPages::helpThatNothingShowsSaysWhereItIs()
{
    QTemporaryDir program;
    FakeServices services;
    services.documentAnswers = {false, false};
    OpenHelpDocument(services, program.path());
    QVERIFY(services.textViewerRequests.isEmpty());
    QVERIFY(services.messages.isEmpty());

    QVERIFY(QDir(program.path()).mkdir(u"help"_s));
    QFile page(program.filePath(u"help/index.html"_s));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    services.documentAnswers = {false, false};
    OpenHelpDocument(services, program.path());
    QCOMPARE(services.textViewerRequests, QStringList{page.fileName()});
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages[0].icon, Services::Icon::Information);
    QCOMPARE(services.messages[0].text,
             u"No help viewer or web browser can show Quenby's help here. The help pages are in "
             "the folder\n\n"_s
                 + QDir::toNativeSeparators(program.filePath(u"help"_s))
                 + u"\n\nStart with index.html."_s);
}

void TestHelpAndWebPages::webPage_data()
{
    using Command = std::function<void(const Window &)>;
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("connected");

    const Command homePage = [](const Window &window) { window.homePageEntry()->trigger(); };
    const Command seekLists
        = [](const Window &window) { window.downloadSeekListButton()->click(); };
    const QString seekListPage = site() + u"/quenby/seeklists.htm"_s;
    QTest::newRow("home page") << homePage << site() << true;
    QTest::newRow("home page, offline") << homePage << site() << false;
    QTest::newRow("seek-list page") << seekLists << seekListPage << true;
    QTest::newRow("seek-list page, offline") << seekLists << seekListPage << false;
}

// With a connection the page opens once and the keyboard focus stays where it was; without
// one only the "Info" box shows.
void TestHelpAndWebPages::webPage()
{
    QFETCH(std::function<void(const Window &)>, command);
    QFETCH(QString, address);
    QFETCH(bool, connected);
    m_services->connected = connected;
    QTest::mouseClick(m_window->configureSeekListButton(), Qt::LeftButton);
    m_window->newSeekWord()->setFocus();
    QCOMPARE(m_form->focusWidget(), m_window->newSeekWord());

    command(*m_window);

    QCOMPARE(m_services->connectivityQueries, 1);
    if (connected) {
        QCOMPARE(m_services->openedAddresses, QStringList{address});
        QVERIFY(m_services->messages.isEmpty());
    } else {
        QVERIFY(m_services->openedAddresses.isEmpty());
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].title, u"Info"_s);
        QCOMPARE(m_services->messages[0].text, u"Internet conexion required! "_s);
        QCOMPARE(m_services->messages[0].icon, Services::Icon::Warning);
    }
    QCOMPARE(m_form->focusWidget(), m_window->newSeekWord());
    QVERIFY(m_services->documentRequests.isEmpty());
}

// The button names the host of the site it leads to.
void TestHelpAndWebPages::seekListButtonNamesTheSite()
{
    const QString host = QUrl(site()).host();
    QVERIFY(!host.isEmpty());
    QCOMPARE(m_window->downloadSeekListButton()->text(), u"Download Seek List:   "_s + host);
}

QTEST_MAIN(TestHelpAndWebPages)
#include "tst_help_and_web_pages.moc"
