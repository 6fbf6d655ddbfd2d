#include "core/documents/html_text.h"

#include "core/common/text_decoding.h"
#include "core/documents/document_kind.h"
#include "core/documents/document_text.h"
#include "core/documents/html_charset.h"
#include "core/documents/libxml_session.h"
#include "core/documents/opened_file.h"

#include <QStringDecoder>

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool IsHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

bool IsHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// The first bytes as characters for the sniff: through the decoder of a UTF-16 or UTF-32 mark,
// else one character per byte, which is enough to find ASCII markup in UTF-8 or a code page.
QString SniffedHead(QByteArrayView bytes)
{
    const QByteArrayView head = bytes.first(std::min(bytes.size(), DocumentSniffBytes));
    const std::optional<QStringConverter::Encoding> marked
        = QStringConverter::encodingForData(head);
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder decoder(*marked, QStringDecoder::Flag::Stateless);
        return decoder(head);
    }
    return QString::fromLatin1(head.startsWith("\xEF\xBB\xBF") ? head.sliced(3) : head);
}

// What an element is to the text of a page.
enum class Role : std::uint8_t {
    Inline,       // its text runs on in the line
    Skipped,      // never shown: neither it nor its content is read
    Block,        // starts and ends a line
    Preformatted, // a block that keeps its white space and line breaks
    Row,          // a table row: one line, its cells separated by tabs
    Cell,         // a table cell
    LineBreak,    // <br>
};

Role RoleOf(const xmlNode *element)
{
    static const std::unordered_map<std::string_view, Role> roles = [] {
        std::unordered_map<std::string_view, Role> table;
        // What a browser does not show: the head, scripts, styles, templates, the fallbacks of
        // embedded content and of scripting, and ruby's parentheses for browsers without ruby.
        for (const char *name :
             {"head", "title", "script", "style", "template", "noscript", "iframe", "noembed",
              "noframes", "datalist", "rp", "audio", "video", "canvas"})
            table.emplace(name, Role::Skipped);
        for (const char *name :
             {"address",  "article",  "aside",      "blockquote", "body",   "caption", "center",
              "colgroup", "dd",       "details",    "dialog",     "dir",    "div",     "dl",
              "dt",       "fieldset", "figcaption", "figure",     "footer", "form",    "frameset",
              "h1",       "h2",       "h3",         "h4",         "h5",     "h6",      "header",
              "hgroup",   "hr",       "html",       "legend",     "li",     "main",    "menu",
              "nav",      "ol",       "optgroup",   "option",     "p",      "search",  "section",
              "select",   "summary",  "table",      "tbody",      "tfoot",  "thead",   "ul"})
            table.emplace(name, Role::Block);
        for (const char *name : {"pre", "listing", "xmp", "plaintext", "textarea"})
            table.emplace(name, Role::Preformatted);
        table.emplace("tr", Role::Row);
        table.emplace("td", Role::Cell);
        table.emplace("th", Role::Cell);
        table.emplace("br", Role::LineBreak);
        return table;
    }();
    const auto found = roles.find(reinterpret_cast<const char *>(element->name));
    return found == roles.end() ? Role::Inline : found->second;
}

// The visible text of a parsed page, in UTF-8 as libxml2 gives it. White space collapses as a
// browser collapses it; ASCII white space never occurs inside a multi-byte character, so the
// bytes can be read one at a time.
class PageText
{
public:
    // Reads the nodes from `first` on, with all that follows it and its siblings. The walk keeps
    // no stack of its own beyond the table rows, so any depth of nesting is read.
    void read(xmlNode *first)
    {
        xmlNode *const top = first->parent;
        for (xmlNode *node = first; node;) {
            if (visit(node) && node->children) {
                node = node->children;
                continue;
            }
            while (!node->next) {
                node = node->parent;
                if (!node || node == top)
                    return;
                leave(node);
            }
            node = node->next;
        }
    }

    // The text, with the C1 controls U+0080 to U+009F read as Windows-1252 characters: they
    // come from references such as &#150;, which browsers read that way too (an en dash).
    QString text() const
    {
        QString text = QString::fromUtf8(m_text);
        for (QChar &c : text)
            if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
                c = DecodeAnsi(QByteArrayView(QByteArray(1, char(c.unicode()))))[0];
        return text;
    }

private:
    bool lineIsEmpty() const { return m_text.size() == m_lineStart; }

    // Whether the node's content is read; enters it, and leaves it at once when it is empty.
    bool visit(xmlNode *node)
    {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            if (node->content)
                addText(reinterpret_cast<const char *>(node->content));
            return false;
        }
        if (node->type != XML_ELEMENT_NODE || RoleOf(node) == Role::Skipped
            || xmlHasProp(node, reinterpret_cast<const xmlChar *>("hidden")))
            return false;
        enter(node);
        if (!node->children)
            leave(node);
        return true;
    }

    void enter(const xmlNode *element)
    {
        m_preformattedStart = false;
        switch (RoleOf(element)) {
        case Role::Inline:
        case Role::Skipped:
            break;
        case Role::Block:
            endBlock();
            break;
        case Role::Preformatted:
            endBlock();
            ++m_preformatted;
            m_preformattedStart = true;
            break;
        case Role::Row:
            endBlock();
            m_rowCells.push_back(0);
            break;
        case Role::Cell:
            if (m_rowCells.empty()) {
                endBlock();
            } else {
                if (m_rowCells.back()++ > 0)
                    m_text += '\t';
                m_pendingSpace = false;
                ++m_cellDepth;
            }
            break;
        case Role::LineBreak:
            breakLine();
            break;
        }
    }

    void leave(const xmlNode *element)
    {
        switch (RoleOf(element)) {
        case Role::Inline:
        case Role::Skipped:
        case Role::LineBreak:
            break;
        case Role::Block:
            endBlock();
            break;
        case Role::Preformatted:
            --m_preformatted;
            m_preformattedStart = false;
            endBlock();
            break;
        case Role::Row:
            m_rowCells.pop_back();
            // A row of empty cells shows nothing; its tabs are dropped with it.
            if (m_cellDepth == 0
                && std::all_of(m_text.cbegin() + m_lineStart, m_text.cend(),
                               [](char c) { return c == '\t'; }))
                m_text.truncate(m_lineStart);
            endBlock();
            break;
        case Role::Cell:
            if (m_rowCells.empty()) {
                endBlock();
            } else {
                --m_cellDepth;
                m_pendingSpace = false;
            }
            break;
        }
    }

    // A block begins or ends: the line ends unless it is empty. Inside a table cell the row stays
    // one line, and the block's edge is a space instead.
    void endBlock()
    {
        if (m_cellDepth > 0) {
            m_pendingSpace = !lineIsEmpty();
            return;
        }
        if (!lineIsEmpty())
            breakLine();
        m_pendingSpace = false;
    }

    void breakLine()
    {
        m_text += '\n';
        m_lineStart = m_text.size();
        m_pendingSpace = false;
    }

    // The space a run of white space left, unless the line or the cell has just begun.
    void addPendingSpace()
    {
        if (m_pendingSpace && !lineIsEmpty() && m_text.back() != '\t')
            m_text += ' ';
        m_pendingSpace = false;
    }

    void addText(const char *text)
    {
        if (m_preformatted > 0) {
            // A line feed right after the start tag of <pre> is not part of its text.
            if (m_preformattedStart && *text == '\n')
                ++text;
            m_preformattedStart = false;
            if (*text)
                addPendingSpace();
            for (; *text; ++text) {
                if (*text == '\n')
                    breakLine();
                else
                    m_text += *text;
            }
            return;
        }
        while (*text) {
            if (IsHtmlSpace(*text)) {
                m_pendingSpace = true;
                ++text;
                continue;
            }
            const char *end = text;
            while (*end && !IsHtmlSpace(*end))
                ++end;
            addPendingSpace();
            m_text.append(text, end - text);
            text = end;
        }
    }

    QByteArray m_text;
    qsizetype m_lineStart = 0;
    bool m_pendingSpace = false;
    int m_preformatted = 0;
    bool m_preformattedStart = false;
    int m_cellDepth = 0;
    std::vector<int> m_rowCells; // the cells so far of each open row, the innermost last
};

struct FreeDocument
{
    void operator()(xmlDoc *document) const { xmlFreeDoc(document); }
};

} // namespace

bool LooksLikeHtml(QByteArrayView bytes)
{
    const QString head = SniffedHead(bytes);
    const QStringView rest(head);
    qsizetype at = 0;
    const auto startsWith
        = [&](QStringView text) { return rest.sliced(at).startsWith(text, Qt::CaseInsensitive); };
    // Whether the character after a name ends it: white space, '>' or (for a tag) '/'.
    const auto endsName = [&](qsizetype position, bool tag) {
        if (position >= rest.size())
            return false;
        const QChar c = rest[position];
        return IsHtmlSpace(c) || c == u'>' || (tag && c == u'/');
    };
    for (;;) {
        while (at < rest.size() && IsHtmlSpace(rest[at]))
            ++at;
        if (startsWith(u"<!--")) {
            const qsizetype end = rest.indexOf(u"-->", at + 4);
            if (end < 0)
                return false;
            at = end + 3;
        } else if (startsWith(u"<?")) {
            const qsizetype end = rest.indexOf(u'>', at + 2);
            if (end < 0)
                return false;
            at = end + 1;
        } else if (startsWith(u"<!doctype") && endsName(at + 9, false)) {
            at += 9;
            while (at < rest.size() && IsHtmlSpace(rest[at]))
                ++at;
            return startsWith(u"html") && endsName(at + 4, false);
        } else {
            return startsWith(u"<html") && endsName(at + 5, true);
        }
    }
}

bool HoldsMarkup(QByteArrayView bytes)
{
    const QString head = SniffedHead(bytes);
    const auto isAsciiLetter
        = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    for (qsizetype at = head.indexOf(u'<'); at >= 0; at = head.indexOf(u'<', at + 1)) {
        const QStringView rest = QStringView(head).sliced(at + 1);
        if (rest.startsWith(u"!--") || rest.startsWith(u"!doctype", Qt::CaseInsensitive)
            || rest.startsWith(u"?xml"))
            return true;
        // A tag's name: a letter, then letters, digits, '-', ':' or '.', ended as a tag ends.
        const qsizetype nameStart = rest.startsWith(u'/') ? 1 : 0;
        if (rest.size() <= nameStart || !isAsciiLetter(rest[nameStart]))
            continue;
        qsizetype end = nameStart + 1;
        while (end < rest.size()
               && (isAsciiLetter(rest[end]) || rest[end].isDigit() || rest[end] == u'-'
                   || rest[end] == u':' || rest[end] == u'.'))
            ++end;
        if (end < rest.size()
            && (IsHtmlSpace(rest[end]) || rest[end] == u'>'
                || (nameStart == 0 && rest[end] == u'/')))
            return true;
    }
    return false;
}

QString HtmlText(QByteArrayView bytes, const TextFileSettings &settings)
{
    const auto tooLarge = [] { return DocumentError(u"the document is too large to open"_s); };
    if (bytes.size() > DocumentLimits::maxPartBytes)
        throw tooLarge();
    QString text = DecodeHtmlBytes(bytes, settings);
    // A NUL is not text on a page; CR LF and a lone CR end a line as LF does.
    text.removeIf([](QChar c) { return c.unicode() == 0; });
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    const QByteArray utf8 = std::exchange(text, {}).toUtf8();
    if (utf8.size() > std::min<qint64>(DocumentLimits::maxPartBytes, INT_MAX))
        throw tooLarge();

    // libxml2 gets UTF-8 and is told so, and ignores the page's own declaration, so it never
    // guesses; it reaches for no network and loads no external entity. XML_PARSE_HUGE lifts its
    // cap on the length of one text, which would otherwise cut a long <pre> short.
    const LibxmlSession session;
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR
        | HTML_PARSE_NOWARNING | HTML_PARSE_IGNORE_ENC | XML_PARSE_HUGE;
    const std::unique_ptr<xmlDoc, FreeDocument> document(
        htmlReadMemory(utf8.constData(), int(utf8.size()), nullptr, "UTF-8", options));
    if (!document) {
        if (std::all_of(utf8.cbegin(), utf8.cend(), [](char c) { return IsHtmlSpace(c); }))
            return {};
        throw DocumentError(u"the document is damaged"_s);
    }
    if (!document->children)
        return {};
    PageText page;
    page.read(document->children);
    return page.text();
}
