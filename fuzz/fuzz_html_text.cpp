// Web pages, two ways. Raw bytes: the sniff against a regular expression of the rule (space,
// comments and declarations, then a doctype or the root element), and a page so recognised holds
// markup; the declared character set really is in the page's first 1024 bytes, and a page that
// declares none is decoded as a text file; the text holds no CR and no NUL, and once finished
// only the characters a reader sees (no no-break space, ligature, control or bidirectional mark).
// Generated pages: a well-nested page of blocks, inline elements, line breaks, hidden content,
// entities and table rows, whose text a reference builds by cutting and trimming instead of
// walking: the walk's text must equal it.
#include "fuzz_support.h"

#include "core/documents/document_text.h"
#include "core/documents/html_charset.h"
#include "core/documents/html_text.h"
#include "core/documents/opened_file.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <array>
#include <vector>

namespace {

bool ReferenceLooksLikeHtml(QByteArrayView bytes)
{
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 64 * 1024));
    QString text;
    const auto marked = QStringConverter::encodingForData(head);
    if (marked && *marked != QStringConverter::Utf8)
        text = QStringDecoder(*marked, QStringDecoder::Flag::Stateless)(head);
    else
        text = QString::fromLatin1(head.startsWith("\xEF\xBB\xBF") ? head.sliced(3) : head);
    // The expression matches nothing in text that is not well-formed UTF-16: a lone surrogate,
    // which the rule's start never holds, stands as U+FFFD.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    static const QRegularExpression rule(
        uR"(^(?>[ \t\n\f\r]|<!--.*?-->|<\?[^>]*>)*(?:<!doctype[ \t\n\f\r]+html[ \t\n\f\r>]|<html[ \t\n\f\r>/]))"_qs,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return rule.match(text).hasMatch();
}

void CheckRawBytes(const QByteArray &bytes)
{
    FUZZ_CHECK(LooksLikeHtml(bytes) == ReferenceLooksLikeHtml(bytes), "looks like HTML");
    // A page a browser knows by its start holds markup, which a file named .html needs.
    FUZZ_CHECK(!LooksLikeHtml(bytes) || HoldsMarkup(bytes), "a page holds markup");

    const QByteArray label = DeclaredHtmlCharset(bytes);
    FUZZ_CHECK(label == label.trimmed().toLower(), "label in lower case, trimmed");
    FUZZ_CHECK(bytes.first(std::min<qsizetype>(bytes.size(), 1024)).toLower().contains(label),
               "label found in the first 1024 bytes");
    if (label.isEmpty() && !QStringConverter::encodingForData(bytes))
        FUZZ_CHECK(DecodeHtmlBytes(bytes, {}) == DecodeTextBytes(bytes), "decoded as a text file");

    QString text;
    try {
        text = HtmlText(bytes);
    } catch (const DocumentError &error) {
        FUZZ_CHECK(error.reason() == QStringLiteral("the document is damaged"), "reason");
        return;
    }
    FUZZ_CHECK(!text.contains(u'\r') && !text.contains(QChar(0)), "no CR or NUL");
    FUZZ_CHECK(HoldsOnlyReadCharacters(FinishDocumentText(text).text), "characters as read");
}

// The reference's marks in a flat text: where a block begins or ends, where <br> stands and
// where one cell of a row ends and the next begins.
constexpr char16_t BlockEdge = 0x1E;
constexpr char16_t Break = 0x1F;
constexpr char16_t CellEdge = 0x1D;

// A generated page and the flat text its content stands for.
struct Page
{
    QByteArray html = "<!DOCTYPE html><html><head><title>t</title></head><body>";
    QString flat;
};

// The text of the flat marks: white space runs become one space; <br> ends a line, an empty one
// too, and the lines it ends are all but the last of each stretch between two of them; within a
// stretch each block edge may end a line, and lines left empty are dropped; cells join by tabs.
QString ReferenceText(const QString &flat)
{
    static const QRegularExpression spaces(u"[ \t\n\f\r]+"_qs);
    QString collapsed = flat;
    collapsed.replace(spaces, u" "_qs);
    QString text;
    const QStringList stretches = collapsed.split(QChar(Break));
    for (qsizetype s = 0; s < stretches.size(); ++s) {
        const QStringList lines = stretches[s].split(QChar(BlockEdge));
        for (qsizetype l = 0; l < lines.size(); ++l) {
            QStringList cells = lines[l].split(QChar(CellEdge));
            // Only the collapsed spaces: a no-break space is text.
            for (QString &cell : cells) {
                while (cell.startsWith(u' '))
                    cell.remove(0, 1);
                while (cell.endsWith(u' '))
                    cell.chop(1);
            }
            QString line = cells.join(u'\t');
            if (line.count(u'\t') == line.size())
                line.clear();
            const bool endedByBreak = s + 1 < stretches.size() && l + 1 == lines.size();
            if (!line.isEmpty() || endedByBreak)
                text += line + u'\n';
        }
    }
    return text;
}

Page GeneratedPage(FuzzInput &input)
{
    static const std::array<const char *, 6> words
        = {"a", "Bc", "d\xC3\xA9j\xC3\xA0", "\xE6\x97\xA5", "x1", "&"};
    static const std::array<const char *, 4> spaces = {" ", "\t", "\n", "  \r\n "};
    struct Entity
    {
        const char *html;
        const char16_t *text;
    };
    static const std::array<Entity, 4> entities
        = {{{"&amp;", u"&"}, {"&lt;", u"<"}, {"&#233;", u"\u00E9"}, {"&nbsp;", u"\u00A0"}}};
    static const std::array<const char *, 4> blocks = {"div", "section", "li", "article"};
    static const std::array<const char *, 3> inlines = {"span", "em", "b"};

    Page page;
    struct Open
    {
        const char *name;
        bool block;
    };
    std::vector<Open> open;
    const auto word = [&] {
        const char *chosen = words[input.byte() % words.size()];
        page.html += QByteArray(chosen) == "&" ? QByteArray("&amp;") : QByteArray(chosen);
        page.flat += QString::fromUtf8(chosen);
    };
    const auto space = [&] {
        const char *chosen = spaces[input.byte() % spaces.size()];
        page.html += chosen;
        page.flat += QString::fromUtf8(chosen);
    };
    for (int ops = 0; ops < 200 && input.remaining() > 0; ++ops) {
        const bool insideInline = !open.empty() && !open.back().block;
        switch (input.byte() % 11) {
        case 0:
            word();
            break;
        case 1:
            space();
            break;
        case 2:
        case 3:
            if (open.size() < 40 && !insideInline) {
                const char *name = blocks[input.byte() % blocks.size()];
                // A list item closes an open one, so list items are never nested.
                if (QByteArray(name) == "li"
                    && std::any_of(open.begin(), open.end(),
                                   [](const Open &o) { return QByteArray(o.name) == "li"; }))
                    break;
                open.push_back({name, true});
                page.html += QByteArray("<") + name + ">";
                page.flat += QChar(BlockEdge);
            }
            break;
        case 4:
            if (open.size() < 40) {
                const char *name = inlines[input.byte() % inlines.size()];
                open.push_back({name, false});
                page.html += QByteArray("<") + name + ">";
            }
            break;
        case 5:
            if (!open.empty()) {
                page.html += QByteArray("</") + open.back().name + ">";
                if (open.back().block)
                    page.flat += QChar(BlockEdge);
                open.pop_back();
            }
            break;
        case 6:
            page.html += "<br>";
            page.flat += QChar(Break);
            break;
        case 7:
            page.html += input.byte() % 2 ? "<script>a<b</script>" : "<span hidden>a b</span>";
            break;
        case 8: {
            const Entity &entity = entities[input.byte() % entities.size()];
            page.html += entity.html;
            page.flat += QString::fromUtf16(entity.text);
            break;
        }
        case 9:
        case 10:
            if (!insideInline) {
                page.html += "<table><tr>";
                page.flat += QChar(BlockEdge);
                const int cells = 1 + input.byte() % 4;
                for (int cell = 0; cell < cells; ++cell) {
                    page.html += "<td>";
                    if (cell > 0)
                        page.flat += QChar(CellEdge);
                    for (int item = input.byte() % 4; item > 0; --item)
                        input.byte() % 2 ? word() : space();
                    page.html += "</td>";
                }
                page.html += "</tr></table>";
                page.flat += QChar(BlockEdge);
            }
            break;
        }
    }
    while (!open.empty()) {
        page.html += QByteArray("</") + open.back().name + ">";
        if (open.back().block)
            page.flat += QChar(BlockEdge);
        open.pop_back();
    }
    page.html += "</body></html>";
    return page;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    if (input.byte() % 2 == 0) {
        CheckRawBytes(input.rest());
        return 0;
    }
    const Page page = GeneratedPage(input);
    const QString text = FinishDocumentText(HtmlText(page.html)).text;
    const QString expected = FinishDocumentText(ReferenceText(page.flat)).text;
    if (text != expected)
        std::fprintf(stderr, "page: %s\nwalk: %s\nreference: %s\n", page.html.constData(),
                     qPrintable(text), qPrintable(expected));
    FUZZ_CHECK(text == expected, "text of a generated page");
    return 0;
}
