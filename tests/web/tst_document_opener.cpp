/*
 * Tests OpenWithRegisteredViewer against shell scripts named xdg-mime and xdg-open, written into a
 * temporary folder that is put first on PATH. The xdg-mime script appends its arguments to
 * mime.log and prints the viewer that the file viewers lists for the asked type. The xdg-open
 * script appends its arguments to open.log, so the presence of open.log shows whether a document
 * was opened. init deletes the logs and control files before each test, so no answer or delay
 * carries over from one test to the next.
 */
#include "gui/web/web_platform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The desktop's document opener, with stand-ins for xdg-mime and xdg-open on the PATH: a viewer
// opens the document only when the desktop names one for its type.
class TestDocumentOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void missingFileOpensNothing();
    void typeWithoutViewerOpensNothing();
    void registeredViewerOpensTheDocument_data();
    void registeredViewerOpensTheDocument();
    void slowQueryCountsAsNoViewer();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static QByteArray read(const QString &file);
    void writeScript(const QString &name, const QByteArray &body);
    void writeFile(const QString &name, const QByteArray &content);
    QString helpFile();

    // Holds the scripts, logs and documents, and lives as long as the test object, so the PATH
    // entry stays valid for every test.
    QTemporaryDir m_dir;
};

QByteArray TestDocumentOpener::read(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void TestDocumentOpener::writeScript(const QString &name, const QByteArray &body)
{
    QFile script(path(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The shebang line lets the script run directly when it is found on PATH.
    script.write("#!/bin/sh\n" + body);
    script.close();
    // Without the owner's execute bit, the scripts could not be run by name.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestDocumentOpener::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QString TestDocumentOpener::helpFile()
{
    // Writes a small file with the .chm ending and returns its path. If the file cannot be opened,
    // the path is still returned and the opener's checks then fail.
    const QString file = path(u"Quenby Help.chm"_s);
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write("ITSF");
    return file;
}

void TestDocumentOpener::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QByteArray dir = QFile::encodeName(m_dir.path());
    // xdg-mime logs its question and answers with the viewer the file "viewers" names for the
    // type, in lines "type viewer", after the seconds the file "delay" holds, if any.
    writeScript(u"xdg-mime"_s,
                "echo \"$@\" >> '" + dir + "/mime.log'\n[ -f '" + dir + "/delay' ] && sleep $(cat '"
                    + dir + "/delay')\ngrep \"^$3 \" '" + dir
                    + "/viewers' 2>/dev/null | cut -d' ' -f2\nexit 0\n");
    writeScript(u"xdg-open"_s, "echo \"$@\" >> '" + dir + "/open.log'\n");
    // With the folder first, these scripts are found before any installed xdg tools, while the
    // shell tools the scripts use still resolve from /usr/bin and /bin.
    qputenv("PATH", dir + ":/usr/bin:/bin");
}

void TestDocumentOpener::init()
{
    // Removing viewers and delay resets xdg-mime to answering at once with no viewer.
    for (const QString &name : {u"mime.log"_s, u"open.log"_s, u"viewers"_s, u"delay"_s})
        QFile::remove(path(name));
}

void TestDocumentOpener::missingFileOpensNothing()
{
    QVERIFY(!OpenWithRegisteredViewer(path(u"absent.chm"_s)));
    // open.log does not exist, which shows that xdg-open never ran.
    QVERIFY(!QFile::exists(path(u"open.log"_s)));
}

void TestDocumentOpener::typeWithoutViewerOpensNothing()
{
    QVERIFY(!OpenWithRegisteredViewer(helpFile()));
    QVERIFY(read(path(u"mime.log"_s)).startsWith("query default application/vnd.ms-htmlhelp\n"));
    // The wait gives a late xdg-open time to write open.log before the check.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(path(u"open.log"_s)));
}

void TestDocumentOpener::registeredViewerOpensTheDocument_data()
{
    QTest::addColumn<QByteArray>("registeredType");
    QTest::newRow("under the type's name") << QByteArray("application/vnd.ms-htmlhelp");
    // The script answers only for the exact type it is asked about, so this row passes only if the
    // opener also asks under application/x-chm.
    QTest::newRow("under its other name") << QByteArray("application/x-chm");
}

void TestDocumentOpener::registeredViewerOpensTheDocument()
{
    QFETCH(QByteArray, registeredType);
    writeFile(u"viewers"_s, registeredType + " chm-viewer.desktop\n");

    const QString file = helpFile();
    QVERIFY(OpenWithRegisteredViewer(file));
    // QTRY_VERIFY polls, because xdg-open may run after OpenWithRegisteredViewer has returned.
    QTRY_VERIFY(QFile::exists(path(u"open.log"_s)));
    QTRY_VERIFY(read(path(u"open.log"_s)).contains(QFile::encodeName(file)));
}

// The window waits for the desktop's answer only briefly: a viewer named too late is not used.
void TestDocumentOpener::slowQueryCountsAsNoViewer()
{
    writeFile(u"viewers"_s, "application/vnd.ms-htmlhelp chm-viewer.desktop\n");
    // xdg-mime sleeps three seconds before answering; the opener must give up and return false
    // before then.
    writeFile(u"delay"_s, "3\n");
    QVERIFY(!OpenWithRegisteredViewer(helpFile()));
    QTest::qWait(200);
    QVERIFY(!QFile::exists(path(u"open.log"_s)));
}

QTEST_MAIN(TestDocumentOpener)
#include "tst_document_opener.moc"
