#include "gui/text/text_commands.h"

#include "core/common/file_io.h"
#include "core/documents/opened_file.h"
#include "gui/kit/busy_cursor.h"
#include "gui/kit/file_dialogs.h"
#include "gui/kit/services.h"
#include "gui/text/text_area.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

void OpenTextFile(Services &services, QPlainTextEdit &memo, QLineEdit &pathBox)
{
    const std::optional<QString> path = AskOpenFileName(services, TextFileKind);
    if (!path)
        return;
    bool invalidCharacters = false;
    {
        // The file is read before anything changes; its text goes into the area in one step.
        const BusyCursor busy;
        const TextFileContent content = ReadOpenedFile(*path);
        invalidCharacters = content.text.isEmpty() || content.cutAtNul;
        SetTextAreaContent(memo, content.text);
    }
    pathBox.setText(*path);
    pathBox.show();
    if (invalidCharacters)
        services.showPlainMessage(u"invalid characters in text"_s);
}

void PasteClipboardText(Services &services, QPlainTextEdit &memo)
{
    std::optional<QString> text = services.clipboardText();
    if (!text)
        return;
    // The text area cannot hold a NUL: the text ends before it, as an opened file does.
    const qsizetype nul = text->indexOf(QChar(0));
    if (nul >= 0)
        text->truncate(nul);
    PrepareWrapForInsert(memo, *text);
    memo.insertPlainText(*text);
    if (nul >= 0)
        services.showPlainMessage(u"invalid characters in text"_s);
}

void SaveTextAs(Services &services, const QPlainTextEdit &memo)
{
    SaveToChosenFile(services, TextFileKind, [&](const QString &path) {
        SaveFile(path, EncodeTextFile(TextAreaContent(memo)));
    });
}
