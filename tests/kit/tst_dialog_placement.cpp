/*
 * Checks DialogPosition for the Replace dialog, with its designed top-left (906, 437) and size 278
 * by 52. The designed point is kept when the dialog fits on one screen, and also when there are no
 * screens. Otherwise each row shows where the dialog goes beside or against the main window.
 */
#include "gui/kit/dialog_placement.h"

#include <QTest>

// Where the Replace dialog goes on screens of various sizes.
class TestDialogPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placesDialog_data();
    void placesDialog();
};

void TestDialogPlacement::placesDialog_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<QPoint>("expected");

    const QRect mainWindow(56, 0, 912, 620);
    QTest::newRow("designed position fits")
        << QList<QRect>{{0, 0, 1920, 1040}} << mainWindow << QPoint(906, 437);
    QTest::newRow("fits on the second screen")
        << QList<QRect>{{0, 0, 800, 600}, {800, 0, 1280, 1024}} << QRect(0, 0, 700, 500)
        << QPoint(906, 437);
    // The bottom edge at 437 + 52 = 489 passes the screen's 480, so the dialog goes right of the
    // main window at x 912, and 912 + 278 fits in 1440.
    QTest::newRow("beside, right")
        << QList<QRect>{{0, 0, 1440, 480}} << QRect(0, 0, 912, 400) << QPoint(912, 0);
    QTest::newRow("beside, left") << QList<QRect>{{0, 0, 1600, 480}} << QRect(600, 20, 912, 400)
                                  << QPoint(322, 20);
    QTest::newRow("no room beside")
        << QList<QRect>{{0, 0, 1024, 600}} << mainWindow << QPoint(746, 0);
    QTest::newRow("no screens") << QList<QRect>{} << mainWindow << QPoint(906, 437);
}

void TestDialogPlacement::placesDialog()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, mainWindow);
    QFETCH(QPoint, expected);

    QCOMPARE(DialogPosition({906, 437}, {278, 52}, mainWindow, screens), expected);
}

QTEST_APPLESS_MAIN(TestDialogPlacement)
#include "tst_dialog_placement.moc"
