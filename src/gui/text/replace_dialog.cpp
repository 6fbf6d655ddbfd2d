/*
 * Builds the small fixed-size Replace dialog over the main window and drives one round of it.
 * showWord places the dialog on its first showing, shows the chosen word and focuses the
 * replacement box. OK and Cancel both send the focus back to the text area and hide the dialog. OK
 * also emits replaceRequested, but only when ReplacementRebuildsText accepts the word and
 * replacement pair.
 */
#include "gui/text/replace_dialog.h"

#include "core/text/replace_in_line.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/control_layout.h"
#include "gui/kit/dialog_placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {
constexpr QPoint DesignedPosition{906, 437};
constexpr int LabelHeight = 17;
} // namespace

ReplaceDialog::ReplaceDialog(Services &services, QPlainTextEdit &textArea, QWidget &mainWindow)
    : QDialog(&mainWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_textArea(textArea)
{
    setObjectName(u"Form5"_s);
    setWindowTitle(u"Replace"_s);
    setModal(false);
    setFixedSize(278, 52);
    setFont(ArialFont(13));

    PlaceControl<QLabel>(this, "Label1", {8, 8, 48, LabelHeight}, u"Replace"_s);
    // Created with no width; showWord sizes it to each word it shows.
    m_word = PlaceControl<QLabel>(this, "Label2", {64, 8, 0, LabelHeight});
    m_word->setFont(ArialFont(13, true));
    m_word->setTextFormat(Qt::PlainText); // a word is shown as it is, never as markup
    auto *withLabel = PlaceControl<QLabel>(this, "Label3", {8, 30, 32, LabelHeight}, u"With:"_s);
    m_replacement = PlaceControl<QLineEdit>(this, "Edit1", {40, 30, 128, LabelHeight});
    m_replacement->setAccessibleName(u"Replace with"_s);
    withLabel->setBuddy(m_replacement);
    auto *okButton = PlaceControl<QPushButton>(this, "Button1", {168, 30, 56, 19}, u"OK"_s);
    auto *cancelButton = PlaceControl<QPushButton>(this, "Button2", {224, 30, 51, 19}, u"Cancel"_s);
    SetTabOrder({m_replacement, okButton, cancelButton});

    ConnectCommand(services, okButton, &QPushButton::clicked, this, &ReplaceDialog::confirm);
    ConnectCommand(services, cancelButton, &QPushButton::clicked, this, &ReplaceDialog::dismiss);
}

void ReplaceDialog::showWord(const QString &word)
{
    // Placement happens on the first showing only; later showings leave the dialog where it is.
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    show();
    raise();
    activateWindow();
    m_word->setText(word);
    // The width follows the new text's size hint, while the height stays LabelHeight.
    m_word->resize(m_word->sizeHint().width(), LabelHeight);
    m_replacement->setFocus();
}

void ReplaceDialog::confirm()
{
    // Both texts are read before the dialog closes, and the signal goes out after it closes, so
    // the window handles the replacement with the dialog already hidden.
    const QString word = m_word->text();
    const QString replacement = m_replacement->text();
    m_textArea.setFocus();
    close();
    if (ReplacementRebuildsText(word, replacement))
        emit replaceRequested(word, replacement);
}

void ReplaceDialog::dismiss()
{
    m_textArea.setFocus();
    close();
}

void ReplaceDialog::placeOnScreen()
{
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    // Before it is first shown the dialog has no frame yet: the main window's frame stands in.
    const QWidget &mainWindow = *parentWidget();
    // Example: a main window whose frame is 816x639 around an 800x600 client area adds 16x39, so
    // the dialog's 278x52 is counted as 294x91.
    const QSize frame = size() + mainWindow.frameGeometry().size() - mainWindow.size();
    move(DialogPosition(DesignedPosition, frame, mainWindow.frameGeometry(), screens));
}
