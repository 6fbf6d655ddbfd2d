#include "app/main_menu.h"
#include "app/tform1.h"
#include "letters/letter_frequency_page.h"
#include "support/fake_services.h"
#include "wordlist/word_list_page.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// The Letter Frequency page through the real window: count, select, unselect and clear, from
// the page's buttons and from the "Characters Counter" menu.
class TestLetterFrequencyPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initialCountReadsThePromptWithLettersOnly();
    void selectAllThenCountGivesEveryRow();
    void unselectAllThenCountEmptiesTheList();
    void selectionButtonsRunNoCount();
    void linesFollowTheTableNotTheTickingOrder();
    void countReplacesTheLinesAndKeepsThemAfterEdits();
    void clearEmptiesTheList_data();
    void clearEmptiesTheList();

private:
    LetterFrequencyPage *page() const { return m_form->TabSheet4; }
    QCheckBox *box(const char *name) const
    {
        return page()->findChild<QCheckBox *>(QLatin1StringView(name));
    }
    QStringList lines() const;
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void count() { click(page()->Button14); }

    FakeServices *m_services = nullptr;
    TForm1 *m_form = nullptr;
};

void TestLetterFrequencyPage::init()
{
    m_services = new FakeServices;
    m_form = new TForm1(*m_services);
    m_form->show();
    m_form->PageControl1->setCurrentWidget(page());
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestLetterFrequencyPage::cleanup()
{
    delete m_form;
    delete m_services;
}

QStringList TestLetterFrequencyPage::lines() const
{
    QStringList texts;
    for (int i = 0; i < page()->ListBox2->count(); ++i)
        texts.append(page()->ListBox2->item(i)->text());
    return texts;
}

void TestLetterFrequencyPage::initialCountReadsThePromptWithLettersOnly()
{
    QVERIFY(box("CheckBox4")->isChecked());
    for (const char *name : ClassBoxNames)
        QCOMPARE(box(name)->isChecked(), std::string_view(name) == "CheckBox4");

    // The text area's prompt is ordinary text.
    count();
    const QStringList counted = lines();
    QCOMPARE(counted.size(), 26);
    QCOMPARE(counted.first(), u"a = 2"_s);
    QCOMPARE(counted.at(4), u"e = 7"_s);
    QCOMPARE(counted.last(), u"z = 0"_s);
    QVERIFY(m_services->messages.isEmpty());
}

void TestLetterFrequencyPage::selectAllThenCountGivesEveryRow()
{
    click(page()->Button20);
    count();
    const QStringList counted = lines();
    QCOMPARE(counted.size(), 60);
    QCOMPARE(counted.at(26), u"@ = 0"_s);
    QCOMPARE(counted.at(41), u"Spaces = 7"_s);
    QCOMPARE(counted.last(), u"= = 0"_s);
}

void TestLetterFrequencyPage::unselectAllThenCountEmptiesTheList()
{
    count();
    QVERIFY(!lines().isEmpty());
    click(page()->Button21);
    count();
    QVERIFY(lines().isEmpty());
}

void TestLetterFrequencyPage::selectionButtonsRunNoCount()
{
    count();
    const QStringList before = lines();
    click(page()->Button20);
    for (const char *name : ClassBoxNames)
        QVERIFY(box(name)->isChecked());
    QCOMPARE(lines(), before);
    click(page()->Button21);
    for (const char *name : ClassBoxNames)
        QVERIFY(!box(name)->isChecked());
    QCOMPARE(lines(), before);
}

void TestLetterFrequencyPage::linesFollowTheTableNotTheTickingOrder()
{
    m_form->Memo1->setPlainText(u"Why?"_s);
    click(page()->Button21);
    QTest::mouseClick(box("CheckBox22"), Qt::LeftButton);
    QTest::mouseClick(box("CheckBox4"), Qt::LeftButton);
    count();
    const QStringList counted = lines();
    QCOMPARE(counted.size(), 27);
    QCOMPARE(counted.first(), u"a = 0"_s);
    QCOMPARE(counted.at(22), u"w = 1"_s);
    QCOMPARE(counted.last(), u"? = 1"_s);
}

void TestLetterFrequencyPage::countReplacesTheLinesAndKeepsThemAfterEdits()
{
    m_form->Memo1->setPlainText(u"aa"_s);
    count();
    count();
    QCOMPARE(lines().size(), 26);
    QCOMPARE(lines().first(), u"a = 2"_s);

    m_form->Memo1->setPlainText(u"bbb"_s);
    QTest::mouseClick(box("CheckBox13"), Qt::LeftButton);
    QCOMPARE(lines().first(), u"a = 2"_s);
    QCOMPARE(lines().size(), 26);
}

void TestLetterFrequencyPage::clearEmptiesTheList_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Clear") << false;
    QTest::newRow("Characters Counter, Clear All") << true;
}

void TestLetterFrequencyPage::clearEmptiesTheList()
{
    QFETCH(bool, fromMenu);
    click(page()->Button20);
    count();
    if (fromMenu) {
        m_form->PageControl1->setCurrentWidget(m_form->TabSheet2);
        m_form->mainMenu().MenuItem21->trigger();
    } else {
        click(page()->Button23);
    }
    QVERIFY(lines().isEmpty());
    QVERIFY(box("CheckBox35")->isChecked());
    QVERIFY(m_services->messages.isEmpty());
}

QTEST_MAIN(TestLetterFrequencyPage)
#include "tst_letter_frequency_page.moc"
