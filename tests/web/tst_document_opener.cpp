#include "web/web_platform.h"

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
    void registeredViewerOpensTheDocument();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static QByteArray read(const QString &file);
    void writeScript(const QString &name, const QByteArray &body);
    QString helpFile();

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
    script.write("#!/bin/sh\n" + body);
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString TestDocumentOpener::helpFile()
{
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
    // xdg-mime logs its question and answers with the viewer named in the file "viewer".
    writeScript(u"xdg-mime"_s,
                "echo \"$@\" >> '" + dir + "/mime.log'\ncat '" + dir
                    + "/viewer' 2>/dev/null\nexit 0\n");
    writeScript(u"xdg-open"_s, "echo \"$@\" >> '" + dir + "/open.log'\n");
    qputenv("PATH", dir + ":/usr/bin:/bin");
}

void TestDocumentOpener::init()
{
    for (const QString &name : {u"mime.log"_s, u"open.log"_s, u"viewer"_s})
        QFile::remove(path(name));
}

void TestDocumentOpener::missingFileOpensNothing()
{
    QVERIFY(!OpenWithRegisteredViewer(path(u"absent.chm"_s)));
    QVERIFY(!QFile::exists(path(u"open.log"_s)));
}

void TestDocumentOpener::typeWithoutViewerOpensNothing()
{
    QVERIFY(!OpenWithRegisteredViewer(helpFile()));
    QCOMPARE(read(path(u"mime.log"_s)), "query default application/vnd.ms-htmlhelp\n");
    QTest::qWait(200);
    QVERIFY(!QFile::exists(path(u"open.log"_s)));
}

void TestDocumentOpener::registeredViewerOpensTheDocument()
{
    QFile viewer(path(u"viewer"_s));
    QVERIFY(viewer.open(QIODevice::WriteOnly));
    viewer.write("chm-viewer.desktop\n");
    viewer.close();

    const QString file = helpFile();
    QVERIFY(OpenWithRegisteredViewer(file));
    QTRY_VERIFY(QFile::exists(path(u"open.log"_s)));
    QTRY_VERIFY(read(path(u"open.log"_s)).contains(QFile::encodeName(file)));
}

QTEST_MAIN(TestDocumentOpener)
#include "tst_document_opener.moc"
