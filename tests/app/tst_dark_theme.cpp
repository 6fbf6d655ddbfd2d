/*
 * Checks that under a dark application palette each of nine named controls still shows readable
 * text. Each test row fills the window with a short text and lists its words, then counts its
 * letters. It then grabs a picture of one control. The picture's most frequent colour is taken as
 * the background, and its contrast ratio with the pixel differing most in relative luminance must
 * reach 4.5:1.
 */
#include "app/main_window.h"
#include "gui/letters/letter_frequency_page.h"
#include "gui/wordlist/word_list_page.h"
#include "support/window.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

// Under a dark desktop theme, every control that keeps a fixed light background keeps dark text
// on it: the theme's light text colour must not end up on it.
class TestDarkTheme : public QObject
{
    Q_OBJECT

private slots:
    // Setting the palette here, before any window is built, makes every widget the rows create
    // start from it.
    void initTestCase();
    void textContrastsWithItsBackground_data();
    void textContrastsWithItsBackground();
};

namespace {

// The colours of a dark theme: light text on dark backgrounds, pale tips on dark.
QPalette DarkPalette()
{
    QPalette palette;
    const QColor dark(0x2D, 0x2D, 0x2D), darker(0x1E, 0x1E, 0x1E), light(0xEE, 0xEE, 0xEE);
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Button, QPalette::ToolTipBase})
        palette.setColor(role, dark);
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase})
        palette.setColor(role, darker);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        palette.setColor(role, light);
    return palette;
}

// Each sRGB channel is linearised, dividing small values by 12.92 and raising the rest to the
// power 2.4. The weights sum to 1, so white gives 1 and black 0, which makes their contrast (1 +
// 0.05) / (0 + 0.05) = 21.
double Luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel))
        + 0.0722 * channel(qBlue(pixel));
}

// The contrast ratio between a picture's background (its most frequent colour) and the pixel
// that stands out most from it: its text, where the picture shows text and nothing else.
double TextContrast(const QImage &picture)
{
    // RGB32 gives every pixel the same format, so equal colours count as the same map key whatever
    // the grabbed format was.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    // When two colours tie for most frequent, max_element keeps the first, that is the smaller
    // QRgb in map order.
    const QRgb background
        = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
              return a.second < b.second;
          })->first;
    const double backgroundLuminance = Luminance(background);
    // A picture of one colour keeps ratio 1 and so fails the check.
    double ratio = 1;
    for (const auto &[pixel, count] : counts) {
        const double luminance = Luminance(pixel);
        // Example: palette text #EEEEEE has luminance about 0.855 and #2D2D2D about 0.023, so
        // (0.905) / (0.073) gives about 12.4.
        ratio = std::max(ratio,
                         (std::max(luminance, backgroundLuminance) + 0.05)
                             / (std::min(luminance, backgroundLuminance) + 0.05));
    }
    return ratio;
}

} // namespace

void TestDarkTheme::initTestCase()
{
    QApplication::setPalette(DarkPalette());
}

void TestDarkTheme::textContrastsWithItsBackground_data()
{
    QTest::addColumn<QString>("control");
    for (const char *control :
         {"text area", "status panel", "Configure button", "table cell", "table title row",
          "letter list", "concordance line", "concordance word", "chart"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

void TestDarkTheme::textContrastsWithItsBackground()
{
    QFETCH(QString, control);
    Window window;
    QVERIFY(window.exposed);
    // Three distinct words, with beta twice, give the three rows checked below.
    window.textArea()->setPlainText(u"alpha beta beta gamma\n"_s);
    QTest::mouseClick(window.listButton(), Qt::LeftButton);
    QCOMPARE(window.rows().size(), 3);
    // Counting the letters fills the letter list with items to grab, and the word list page is
    // then made current again.
    window.pages()->setCurrentWidget(window.letterPage());
    QTest::mouseClick(window.countButton(), Qt::LeftButton);
    window.pages()->setCurrentWidget(window.wordListPage());

    auto *table = window.resultsView();
    QImage picture;
    if (control == u"text area") {
        picture = window.textArea()->viewport()->grab().toImage();
    } else if (control == u"status panel") {
        QLabel *panel = window.status();
        QVERIFY(!panel->text().isEmpty());
        // The extra inset keeps edge pixels out of the picture, so only the panel's fill and text
        // are compared.
        picture = panel->grab(panel->contentsRect().adjusted(2, 2, -2, -2)).toImage();
    } else if (control == u"Configure button") {
        auto *button = window.configureAllWordsButton();
        picture = button->grab(button->rect().adjusted(4, 4, -4, -4)).toImage();
    } else if (control == u"table cell") {
        const QRect cell = table->visualRect(table->model()->index(1, 0));
        picture = table->viewport()->grab(cell.adjusted(1, 1, -1, -1)).toImage();
    } else if (control == u"table title row") {
        QHeaderView *header = table->horizontalHeader();
        // Trimming 2 pixels off the width and height keeps the section's dividing lines out of the
        // picture.
        const QRect section(header->sectionViewportPosition(0), 0, header->sectionSize(0) - 2,
                            header->height() - 2);
        picture = header->viewport()->grab(section).toImage();
    } else if (control.startsWith(u"concordance"_s)) {
        window.wordListPage()->showInContext(u"beta"_s);
        auto *lines = Child<QTableView>(window.wordListPage(), "lines");
        // "beta" occurs twice in the text, so its concordance has two lines. Column 2 holds the
        // word itself and column 3 the text around it.
        QVERIFY(lines && lines->model()->rowCount() == 2);
        const int column = control == u"concordance word"_s ? 2 : 3;
        const QRect cell = lines->visualRect(lines->model()->index(1, column));
        picture = lines->viewport()->grab(cell.adjusted(1, 1, -1, -1)).toImage();
    } else if (control == u"chart"_s) {
        window.wordListPage()->showChart();
        auto *chart = Child<QWidget>(window.wordListPage(), "chartPicture");
        QVERIFY(chart);
        picture = chart->grab(QRect(0, 0, chart->width(), 40)).toImage();
    } else {
        // Only "letter list" is left for this branch.
        auto *letters = window.frequencyList();
        QVERIFY(letters->count() > 0);
        picture = letters->viewport()->grab(letters->visualItemRect(letters->item(0))).toImage();
    }
    QVERIFY(!picture.isNull());
    const double contrast = TextContrast(picture);
    QVERIFY2(contrast >= 4.5, qPrintable(u"contrast %1:1"_s.arg(contrast, 0, 'f', 2)));
}

QTEST_MAIN(TestDarkTheme)
#include "tst_dark_theme.moc"
