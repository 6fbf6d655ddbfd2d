#include "core/documents/document_text.h"
#include "core/documents/line_end_hyphens.h"
#include "core/documents/pdf_module.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void IgnorePopplerMessage(const std::string &, void *) { }

// Poppler reports what it finds wrong in a file on the terminal unless told otherwise; the
// reason a document cannot be read reaches the user through DocumentError instead.
void SilencePoppler()
{
    static const bool silenced = [] {
        poppler::set_debug_error_function(IgnorePopplerMessage, nullptr);
        return true;
    }();
    (void)silenced;
}

bool IsBlank(QStringView line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

// Marks in a page's text where Poppler took out a hyphen at the end of a line and ran the line on
// into the next, as it does for most lines that end in '-': its words, laid out once more in the
// same reading order, still end with the hyphen there. Nothing is marked on a page whose words
// and text do not go in step.
void MarkJoinedHyphens(QString &pageText, const poppler::page &page)
{
    std::vector<qsizetype> joins;
    qsizetype at = 0;
    for (const poppler::text_box &box : page.text_list()) {
        const poppler::ustring boxText = box.text();
        const QStringView word(reinterpret_cast<const char16_t *>(boxText.data()),
                               qsizetype(boxText.size()));
        while (at < pageText.size() && pageText[at].isSpace())
            ++at;
        const QStringView rest = QStringView(pageText).sliced(at);
        if (rest.startsWith(word)) {
            at += word.size();
        } else if (word.endsWith(u'-') && rest.startsWith(word.chopped(1))) {
            at += word.size() - 1;
            joins.push_back(at);
        } else {
            return;
        }
    }
    for (auto join = joins.crbegin(); join != joins.crend(); ++join)
        pageText.insert(*join, QChar(JoinedHyphenMark));
}

// Appends a page's lines as Poppler's reading order gives them: in the order they are read,
// columns one after the other, words joined across a hyphen at the end of a line, with
// JoinedHyphenMark where the hyphen was. Each line of the page is a line of the text, followed by
// a line feed; the blank lines Poppler puts between blocks of text are no lines of the page and
// are left out, and so is the form feed that ends it.
void AppendPageLines(QString &text, const poppler::page &page)
{
    const poppler::ustring pageText
        = page.text(poppler::rectf(), poppler::page::non_raw_non_physical_layout);
    // UTF-16 in the machine's byte order.
    QString lines(reinterpret_cast<const QChar *>(pageText.data()), qsizetype(pageText.size()));
    lines.remove(QChar(JoinedHyphenMark));
    MarkJoinedHyphens(lines, page);
    for (const QStringView line : QStringView(lines).tokenize(u'\n'))
        for (const QStringView part : line.tokenize(u'\f'))
            if (!IsBlank(part))
                text.append(part).append(u'\n');
}

// Reads the pages through Poppler in reading order, page after page, each line of a page one
// line of the text, and calls progress after each page.
QString PdfText(QByteArrayView bytes, const OpenProgress &progress)
{
    if (bytes.size() > std::min<qint64>(DocumentLimits::maxDocumentBytes, INT_MAX))
        throw DocumentError(u"the document is too large to open"_s);
    SilencePoppler();
    // Poppler reads the bytes where they are: they outlive the document.
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(bytes.data(), int(bytes.size())));
    if (!document)
        throw DocumentError(u"the document is damaged"_s);
    // Locked means it needs a user password; a PDF encrypted with an owner password alone opens.
    if (document->is_locked())
        throw DocumentError(u"the PDF is protected by a password"_s);
    const int pages = document->pages();
    if (pages <= 0)
        throw DocumentError(u"the document is damaged"_s);

    QString text;
    for (int index = 0; index < pages; ++index) {
        if (const std::unique_ptr<poppler::page> page(document->create_page(index)); page)
            AppendPageLines(text, *page);
        if (text.size() > DocumentLimits::maxPartBytes / qint64(sizeof(QChar)))
            throw DocumentError(u"the document is too large to open"_s);
        if (progress && !progress(index + 1, pages))
            throw OpenCancelled{};
    }
    if (text.isEmpty())
        throw DocumentError(u"the PDF has no text layer (a scanned image?)"_s);
    return text;
}

} // namespace

// The entry the loader looks up (pdf_module.h). Other failures, such as running out of memory,
// are thrown as they are.
extern "C" Q_DECL_EXPORT void QuenbyPdfText(QByteArrayView bytes, const OpenProgress &progress,
                                            PdfModuleResult &result)
{
    try {
        result = {PdfModuleResult::Outcome::Read, PdfText(bytes, progress)};
    } catch (const DocumentError &error) {
        result = {PdfModuleResult::Outcome::Unreadable, error.reason()};
    } catch (const OpenCancelled &) {
        result = {PdfModuleResult::Outcome::Cancelled, {}};
    }
}
