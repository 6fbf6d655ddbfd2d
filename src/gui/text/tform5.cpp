/*
 * Builds the modeless Replace dialog and drives it. showWord places it on screen on its first
 * showing only, shows the word in a bold plain-text label and puts the focus in the replacement
 * box. OK reads both texts, returns the focus to the text area and closes the dialog. It then
 * emits replaceRequested only when ReplacementRebuildsText answers true for the pair. Cancel only
 * returns the focus and closes.
 */
#include "gui/text/tform5.h"

#include "core/text/dialog_placement.h"
#include "core/text/replace_in_line.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/control_layout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {
// Handed to DialogPosition as the designed top-left point, together with the frame size, the main
// window's frame and each screen's available area.
constexpr QPoint DesignedPosition{906, 437};
// Used by every label and again when showWord resizes Label2, so the word label keeps this height
// whatever its width.
constexpr int LabelHeight = 17;
} // namespace

TForm5::TForm5(Services &services, QPlainTextEdit &memo, QWidget &mainWindow)
    : QDialog(&mainWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_memo(memo)
{
    setObjectName(u"Form5"_s);
    setWindowTitle(u"Replace"_s);
    setModal(false);
    setFixedSize(278, 52);
    setFont(ArialFont(13));

    Label1 = PlaceControl<QLabel>(this, "Label1", {8, 8, 48, LabelHeight}, u"Replace"_s);
    Label2 = PlaceControl<QLabel>(this, "Label2", {64, 8, 0, LabelHeight});
    Label2->setFont(ArialFont(13, true));
    Label2->setTextFormat(Qt::PlainText); // a word is shown as it is, never as markup
    Label3 = PlaceControl<QLabel>(this, "Label3", {8, 30, 32, LabelHeight}, u"With:"_s);
    Edit1 = PlaceControl<QLineEdit>(this, "Edit1", {40, 30, 128, LabelHeight});
    Edit1->setAccessibleName(u"Replace with"_s);
    Label3->setBuddy(Edit1);
    Button1 = PlaceControl<QPushButton>(this, "Button1", {168, 30, 56, 19}, u"OK"_s);
    Button2 = PlaceControl<QPushButton>(this, "Button2", {224, 30, 51, 19}, u"Cancel"_s);
    SetTabOrder({Edit1, Button1, Button2});

    ConnectCommand(services, Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    ConnectCommand(services, Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
}

void TForm5::showWord(const QString &word)
{
    // Placement happens once: later showings keep wherever the dialog was left, since closing only
    // hides it.
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    show();
    raise();
    activateWindow();
    Label2->setText(word);
    // Label2 was placed with width 0, so it is widened to the word's own width here; without this
    // the word would not show.
    Label2->resize(Label2->sizeHint().width(), LabelHeight);
    Edit1->setFocus();
}

void TForm5::Button1Click()
{
    // Both texts are read first; the focus then goes back to the text area before the dialog
    // hides.
    const QString word = Label2->text();
    const QString replacement = Edit1->text();
    m_memo.setFocus();
    close();
    if (ReplacementRebuildsText(word, replacement))
        emit replaceRequested(word, replacement);
}

void TForm5::Button2Click()
{
    m_memo.setFocus();
    close();
}

void TForm5::placeOnScreen()
{
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    // Before it is first shown the dialog has no frame yet: the main window's frame stands in.
    const QWidget &mainWindow = *parentWidget();
    // For example, a 278x52 dialog beside a main window whose frame adds 16x39 counts as 294x91.
    const QSize frame = size() + mainWindow.frameGeometry().size() - mainWindow.size();
    move(DialogPosition(DesignedPosition, frame, mainWindow.frameGeometry(), screens));
}
