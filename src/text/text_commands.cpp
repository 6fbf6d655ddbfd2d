/*
 * Implements the text area's file and clipboard commands. Opening and saving ask Services for a
 * path and do nothing when none is chosen. Pasting inserts clipboard text only when Services
 * returns some.
 */
#include "text/text_commands.h"

#include "app/busy_cursor.h"
#include "app/file_dialogs.h"
#include "app/file_io.h"
#include "app/services.h"
#include "text/text_area.h"
#include "text/text_file.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

FileKind textFile()
{
    return {u"Text file"_s, u"txt"_s};
}

} // namespace

void OpenTextFile(Services &services, QPlainTextEdit &memo, QLineEdit &pathBox)
{
    const std::optional<QString> path = AskOpenFileName(services, textFile());
    if (!path)
        return;
    // This is set inside the busy scope but used after it, so the message shows only once the busy
    // cursor is gone.
    bool invalidCharacters = false;
    {
        // The file is read before anything changes; its text goes into the area in one step.
        const BusyCursor busy;
        const TextFileContent content = ReadTextFile(*path);
        // The warning covers two cases: an empty result, which includes an empty file, and text
        // cut short at a NUL.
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
    if (const std::optional<QString> text = services.clipboardText()) {
        // The text is handed to PrepareWrapForInsert before it is inserted.
        PrepareWrapForInsert(memo, *text);
        memo.insertPlainText(*text);
    }
}

void SaveTextAs(Services &services, const QPlainTextEdit &memo)
{
    const std::optional<QString> path = AskSaveFileName(services, textFile());
    if (!path)
        return;
    {
        const BusyCursor busy;
        // TextAreaContent keeps every character as typed, so what is saved is exactly the area's
        // text, with line feeds between lines.
        SaveFile(*path, EncodeTextFile(TextAreaContent(memo)));
    }
    ShowFileSaved(services, *path);
}
