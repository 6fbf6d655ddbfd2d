#include "app/qt_services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

Q_DECLARE_METATYPE(std::function<void(QMessageBox *)>)

using namespace Qt::StringLiterals;

// The real boxes of the program, answered by the keyboard and the mouse as a user answers them:
// no way of dismissing the general error box ends the program but Cancel itself.
class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void errorBoxAnswers_data();
    void errorBoxAnswers();
    void endNowQuestionAnswers_data();
    void endNowQuestionAnswers();

private:
    // Answers the modal box that the call shows, once it shows, as answer does.
    static void answerNextBox(const std::function<void(QMessageBox *)> &answer);
};

void TestErrorBox::answerNextBox(const std::function<void(QMessageBox *)> &answer)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        // A mnemonic (Alt+C) reaches only the active window.
        box->activateWindow();
        if (QTest::qWaitForWindowActive(box))
            answer(box);
        else
            box->done(-1); // fails the comparison instead of hanging
    });
    poll->start(10);
}

namespace {

using Answer = std::function<void(QMessageBox *)>;

Answer Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [=](QMessageBox *box) { QTest::keyClick(box, key, modifiers); };
}

Answer Click(QMessageBox::StandardButton button)
{
    return [=](QMessageBox *box) { QTest::mouseClick(box->button(button), Qt::LeftButton); };
}

Answer Close()
{
    return [](QMessageBox *box) { box->close(); };
}

} // namespace

void TestErrorBox::errorBoxAnswers_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("Escape") << Key(Qt::Key_Escape) << false;
    QTest::newRow("closed") << Close() << false;
    QTest::newRow("Enter") << Key(Qt::Key_Return) << false;
    QTest::newRow("click on OK") << Click(QMessageBox::Ok) << false;
    QTest::newRow("click on Cancel") << Click(QMessageBox::Cancel) << true;
    QTest::newRow("Alt+C") << Key(Qt::Key_C, Qt::AltModifier) << true;
}

void TestErrorBox::errorBoxAnswers()
{
    QFETCH(Answer, answer);
    QFETCH(bool, cancel);
    QtServices services;
    answerNextBox(answer);
    const Services::ErrorChoice choice = services.showErrorBox(u"Unable to open file \"x\"."_s);
    QCOMPARE(choice, cancel ? Services::ErrorChoice::Cancel : Services::ErrorChoice::Ok);
}

void TestErrorBox::endNowQuestionAnswers_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Escape") << Key(Qt::Key_Escape) << false;
    QTest::newRow("closed") << Close() << false;
    QTest::newRow("Enter, on the default") << Key(Qt::Key_Return) << false;
    QTest::newRow("click on Yes") << Click(QMessageBox::Yes) << true;
}

void TestErrorBox::endNowQuestionAnswers()
{
    QFETCH(Answer, answer);
    QFETCH(bool, yes);
    QtServices services;
    answerNextBox(answer);
    QCOMPARE(services.askYesNo(u"End Quenby now? The text and results are lost."_s), yes);
}

QTEST_MAIN(TestErrorBox)
#include "tst_error_box.moc"
