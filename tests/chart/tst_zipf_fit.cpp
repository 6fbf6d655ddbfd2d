/*
 * Checks FitZipfLine, which fits a least-squares line to log10 frequency against log10 rank, using
 * exact power laws. With one row or none the fit is not valid.
 */
#include "core/chart/zipf_fit.h"

#include <QTest>

#include <cmath>

// The least-squares line of a Zipf plot.
class TestZipfFit : public QObject
{
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
};

void TestZipfFit::fit_data()
{
    QTest::addColumn<std::vector<qint64>>("frequencies");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");

    QTest::newRow("frequency 6 / rank")
        << std::vector<qint64>{6, 3, 2} << true << -1.0 << std::log10(6.0);
    // Rank 3 gives 1111 rather than 1111.1, so the fit only comes near -2 and 4, hence the 1e-3
    // tolerance below.
    QTest::newRow("frequency 10000 / rank squared")
        << std::vector<qint64>{10000, 2500, 1111, 625, 400} << true << -2.0 << 4.0;
    // Equal frequencies give a flat line at log10 of the frequency.
    QTest::newRow("all equal") << std::vector<qint64>{7, 7, 7, 7} << true << 0.0 << std::log10(7.0);
    QTest::newRow("one row: no line") << std::vector<qint64>{5} << false << 0.0 << 0.0;
    QTest::newRow("no rows") << std::vector<qint64>{} << false << 0.0 << 0.0;
}

void TestZipfFit::fit()
{
    QFETCH(std::vector<qint64>, frequencies);
    QFETCH(bool, valid);
    QFETCH(double, slope);
    QFETCH(double, intercept);
    const ZipfLine line = FitZipfLine(frequencies);
    QCOMPARE(line.valid, valid);
    // An invalid line's slope and intercept are not checked.
    if (!valid)
        return;
    QVERIFY2(std::abs(line.slope - slope) < 1e-3, qPrintable(QString::number(line.slope)));
    QVERIFY2(std::abs(line.intercept - intercept) < 1e-3,
             qPrintable(QString::number(line.intercept)));
}

QTEST_GUILESS_MAIN(TestZipfFit)
#include "tst_zipf_fit.moc"
