#include "app/main_window.h"
#include "core/letters/character_classes.h"
#include "core/text/run_text.h"
#include "core/text/text_file.h"
#include "core/wordlist/results_export.h"
#include "core/wordlist/results_table.h"
#include "gui/kit/run_progress.h"
#include "gui/letters/letter_frequency_page.h"
#include "gui/seeklist/seek_list_page.h"
#include "gui/text/text_area.h"
#include "gui/wordlist/all_words_configure_page.h"
#include "gui/wordlist/word_list_page.h"
#include "support/file_bytes.h"
#include "support/test_locale.h"
#include "support/window_with_files.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Files no one would write on purpose, opened and counted through the window: one giant word,
// a flood of one-letter words, random bytes with NULs, bytes that are not UTF-8 and a very long
// seek list. The window must come through with the results a plain reference gives. The
// full-size runs, timed and measured, are in bench/bench_hostile_input.cpp.
class TestHostileInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneGiantWord();
    void floodOfOneLetterWords();
    void cancelDuringAFlood();
    void openedBytesReachTheWindowWhole_data();
    void openedBytesReachTheWindowWhole();
    void longSeekList();

private:
    void openText(const QString &path);
    void listAllWords(bool lengthFilter);
    QStringList rows() const;

    std::unique_ptr<WindowWithFiles> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

namespace {

// The rows of a run as "word|frequency" in any order, from a plain count of the words.
QStringList ExpectedRows(const QStringList &words)
{
    QMap<QString, int> counts;
    for (const QString &word : words)
        ++counts[word];
    QStringList rows;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        rows.append(it.key() + u'|' + QString::number(it.value()));
    rows.sort();
    return rows;
}

} // namespace

void TestHostileInput::initTestCase()
{
    UseTestLocale();
}

void TestHostileInput::init()
{
    m_window = std::make_unique<WindowWithFiles>();
    QVERIFY(m_window->folder.isValid());
    m_services = &m_window->services;
    m_form = &m_window->form;
    QVERIFY(m_window->exposed);
}

void TestHostileInput::cleanup()
{
    m_window.reset();
}

void TestHostileInput::openText(const QString &path)
{
    m_services->fileAnswers.append(path);
    QTest::mouseClick(m_window->openButton(), Qt::LeftButton);
}

// An "All words" run; without the length filter every word is listed.
void TestHostileInput::listAllWords(bool lengthFilter)
{
    m_window->lengthFilter()->setChecked(lengthFilter);
    m_window->allWordsOption()->setChecked(true);
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
}

// The data rows as "word|frequency", sorted.
QStringList TestHostileInput::rows() const
{
    QStringList rows;
    const QStringList lines = ResultsLines(m_window->wordListPage()->results()->grid(), u"|");
    for (qsizetype row = 1; row < lines.size(); ++row) {
        const QStringList cells = lines[row].split(u'|');
        if (!cells[0].isEmpty())
            rows.append(cells[0] + u'|' + cells[1]);
    }
    rows.sort();
    return rows;
}

void TestHostileInput::oneGiantWord()
{
    // Shown without a space to wrap at: laid out line by line in linear time, not by a search
    // of the whole rest of the word for every screen line.
    const QByteArray word(1'000'000, 'x');
    openText(m_window->writeFile(u"giant.txt"_s, word));
    QCOMPARE(TextAreaContent(*m_window->textArea()).size(), word.size() + 1);

    // Longer than any length filter takes: the table is emptied, and the status says why.
    listAllWords(true);
    QCOMPARE(rows(), QStringList());
    QCOMPARE(m_window->status()->toolTip(),
             u"No word passed the filters: the longest word has 1000000 characters; the length "
             "filter keeps 2 to 50"_s);

    listAllWords(false);
    QCOMPARE(rows(), QStringList{QString::fromLatin1(word) + u"|1"_s});
    QCOMPARE(m_window->wordListPage()->results()->grid().rows()[1][2], u"100.0000"_s);

    // The same word pasted into an emptied area.
    QTest::mouseClick(m_window->clearTextButton(), Qt::LeftButton);
    m_services->clipboard = QString::fromLatin1(word);
    QTest::mouseClick(m_window->pasteButton(), Qt::LeftButton);
    QCOMPARE(TextAreaContent(*m_window->textArea()), QString::fromLatin1(word));
    QVERIFY(m_services->errorBoxes.isEmpty());
    QVERIFY(m_services->messages.isEmpty());
}

void TestHostileInput::floodOfOneLetterWords()
{
    QByteArray bytes;
    QStringList words;
    for (int i = 0; i < 300'000; ++i) {
        const char letter = char('a' + i * 7 % 26);
        bytes += letter;
        bytes += i % 20 == 19 ? '\n' : ' ';
        words.append(QString(QLatin1Char(letter)));
    }
    openText(m_window->writeFile(u"letters.txt"_s, bytes));
    listAllWords(false);
    QCOMPARE(rows(), ExpectedRows(words));
    QCOMPARE(m_window->status()->text(), u"space separated words: 300000"_s);

    QTest::mouseClick(m_window->selectAllButton(), Qt::LeftButton);
    QTest::mouseClick(m_window->countButton(), Qt::LeftButton);
    QCOMPARE(m_window->frequencyList()->item(0)->text(), u"a = 11539"_s);
    QCOMPARE(m_window->frequencyList()->item(41)->text(),
             u"Spaces = 285000"_s); // one line end for every 20 words
}

void TestHostileInput::cancelDuringAFlood()
{
    QByteArray bytes;
    QStringList words;
    for (int i = 0; i < 200'000; ++i) {
        const char letter = char('a' + i % 26);
        bytes += letter;
        bytes += ' ';
        words.append(QString(QLatin1Char(letter)));
    }
    openText(m_window->writeFile(u"letters.txt"_s, bytes));
    // Blocks of about 1000 words; Cancel is clicked once more than 123,456 words are counted.
    m_window->wordListPage()->setRunBlockBytes(2000);
    RunProgress &progress = m_form->runProgress();
    progress.setTimeSlice(std::chrono::milliseconds(0));
    qint64 stoppedAt = 0;
    progress.setStepObserver([&](qint64 counted) {
        if (stoppedAt == 0 && counted > 2 * 123'456) {
            stoppedAt = counted;
            QTest::mouseClick(m_window->cancelButton(), Qt::LeftButton);
        }
    });
    listAllWords(false);
    // The words of the text up to where the count stood when Cancel was clicked.
    QVERIFY(stoppedAt < bytes.size());
    QCOMPARE(rows(), ExpectedRows(words.first(stoppedAt / 2)));
    QVERIFY(!m_window->cancelButton()->isVisible());
    QVERIFY(m_window->listButton()->isEnabled());
}

void TestHostileInput::openedBytesReachTheWindowWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cutAtNul");

    // Random bytes, a NUL among them two thirds in; no byte is left out, control characters
    // and the bytes Windows-1252 leaves unassigned included.
    QRandomGenerator random(20260101);
    QByteArray binary(1'500'000, Qt::Uninitialized);
    for (char &byte : binary)
        byte = char(1 + random.bounded(255));
    binary[1'000'000] = '\0';
    QTest::newRow("random bytes with NULs") << binary << true;

    // Words whose letters are UTF-8 cut short, stray continuation bytes and bytes that never
    // occur in UTF-8.
    QByteArray invalid;
    const QByteArray pieces[] = {"caf\xc3",           "\xa9t\xa9", "\xff\xfe", "na\xefve",
                                 "\xc3\xa9t\xc3\xa9", "\xe2\x80",  "\x80\x9f", "ok"};
    for (int i = 0; i < 100'000; ++i) {
        invalid += pieces[random.bounded(int(std::size(pieces)))];
        invalid += i % 10 == 9 ? "\r\n" : " ";
    }
    QTest::newRow("invalid UTF-8") << invalid << false;
}

void TestHostileInput::openedBytesReachTheWindowWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cutAtNul);
    const QString expected = DecodeTextFile(bytes).text;

    openText(m_window->writeFile(u"hostile.txt"_s, bytes));
    QCOMPARE(m_services->messageTexts(),
             cutAtNul ? QStringList{u"invalid characters in text"_s} : QStringList());
    const QString text = TextAreaContent(*m_window->textArea());
    QCOMPARE(text.size(), expected.size());
    QVERIFY(text == expected);

    listAllWords(false);
    QCOMPARE(m_window->status()->text(),
             u"space separated words: "_s + QString::number(SpaceSeparatedWordCount(expected)));
    QVERIFY(!rows().isEmpty());
    QTest::mouseClick(m_window->selectAllButton(), Qt::LeftButton);
    QTest::mouseClick(m_window->countButton(), Qt::LeftButton);
    ClassSelection all;
    all.fill(true);
    QStringList lines;
    for (int row = 0; row < m_window->frequencyList()->count(); ++row)
        lines.append(m_window->frequencyList()->item(row)->text());
    QCOMPARE(lines, LetterFrequencyLines(RunTextBytes(expected), all));

    // Saved again, the text is valid UTF-8 that reads back as it was.
    const QString saved = m_window->path(u"saved.txt"_s);
    m_services->fileAnswers.append(saved);
    QTest::mouseClick(m_window->saveTextButton(), Qt::LeftButton);
    const QByteArray savedBytes = FileBytes(saved);
    QVERIFY(QByteArrayView(savedBytes).isValidUtf8());
    // A text cut at a NUL gets its last line end when it is read again.
    QVERIFY(DecodeTextFile(savedBytes).text == (cutAtNul ? expected + u'\n' : expected));
    QVERIFY(m_services->errorBoxes.isEmpty());
}

void TestHostileInput::longSeekList()
{
    QByteArray list;
    QStringList entries;
    for (int i = 0; i < 100'000; ++i) {
        const QString entry = u"w"_s + QString::number(i * 7919 % 100'000);
        list += entry.toUtf8() + "\r\n";
        entries.append(entry);
    }
    const QString path = m_window->writeFile(u"long.seek"_s, list);
    m_services->fileAnswers.append(path);
    QTest::mouseClick(m_window->openSeekListButton(), Qt::LeftButton);
    QCOMPARE(m_window->seekList()->count(), 100'000);
    QCOMPARE(m_window->seekListPage()->seekItems(), entries);

    // A text with every tenth seek word, some twice, and words of no seek list.
    QString text;
    QStringList found;
    for (int i = 0; i < 100'000; i += 10) {
        const QString word = u"W"_s + QString::number(i);
        text += word + u" other "_s;
        found.append(u"W"_s + QString::number(i));
        if (i % 1000 == 0) {
            text += word + u'\n';
            found.append(word);
        }
    }
    m_window->textArea()->setPlainText(text);
    m_window->seekListOption()->setChecked(true);
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
    QCOMPARE(rows(), ExpectedRows(found));
    QVERIFY(m_services->errorBoxes.isEmpty());
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
