/*
 * Finds the character set an HTML page declares for itself and decodes the page with it.
 * XmlDeclarationEncoding reads an XML declaration at byte 0. MetaCharset runs a Prescan cursor
 * over the first 1024 bytes to find meta tags, using CharsetInContentType for a content attribute.
 * DeclaredHtmlCharset prefers the XML declaration. DecodeHtmlBytes tries the two in that order,
 * through DecodeAs, only when there is no byte-order mark, and otherwise falls back to
 * DecodeTextBytes.
 */
#include "core/documents/html_charset.h"

#include "core/common/text_decoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// Browsers look for a declaration in the first 1024 bytes only.
constexpr qsizetype PrescanBytes = 1024;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A label as it is compared: lower case, without surrounding white space.
QByteArray Label(QByteArrayView text)
{
    // For example "  UTF-8 " becomes "utf-8", the form the label tables below are compared in.
    return text.toByteArray().trimmed().toLower();
}

// A cursor over the prescanned bytes. Reading past the end yields NUL and ends the scan.
class Prescan
{
public:
    // The view is clipped here, so every later read, search and bound stays within the first
    // PrescanBytes bytes.
    explicit Prescan(QByteArrayView bytes)
        : m_bytes(bytes.first(std::min(bytes.size(), PrescanBytes)))
    {
    }

    bool atEnd() const { return m_position >= m_bytes.size(); }
    char peek(qsizetype ahead = 0) const
    {
        const qsizetype at = m_position + ahead;
        // The NUL fails IsSpace, IsLetter and every quote or '>' test, so loops that peek past the
        // end stop on their own.
        return at < m_bytes.size() ? m_bytes[at] : '\0';
    }
    void advance(qsizetype count = 1) { m_position += count; }

    // Whether the bytes here start with `text`, ignoring the case of ASCII letters.
    bool startsWith(std::string_view text) const
    {
        // Only the page's byte is lowered, so `text` must be given in lower case; "<META" then
        // matches "<meta".
        if (m_position + qsizetype(text.size()) > m_bytes.size())
            return false;
        for (size_t i = 0; i < text.size(); ++i)
            if (Lower(m_bytes[m_position + qsizetype(i)]) != text[i])
                return false;
        return true;
    }

    // Moves just past the next `text`, or to the end.
    void skipPast(std::string_view text)
    {
        const qsizetype found
            = m_bytes.indexOf(QByteArrayView(text.data(), qsizetype(text.size())), m_position);
        // An unterminated comment or tag moves the cursor to the end, which ends the whole scan.
        m_position = found < 0 ? m_bytes.size() : found + qsizetype(text.size());
    }

    void skipSpaces()
    {
        while (!atEnd() && IsSpace(peek()))
            advance();
    }

    // The next attribute of a tag as the prescan reads it: name and value in lower case. Empty
    // name once the tag ends at '>' (or the bytes end).
    std::pair<QByteArray, QByteArray> attribute()
    {
        // Skipping '/' lets "<meta/charset=x>" read its attribute.
        while (!atEnd() && (IsSpace(peek()) || peek() == '/'))
            advance();
        if (atEnd() || peek() == '>')
            return {};
        QByteArray name;
        QByteArray value;
        for (;;) {
            if (atEnd())
                return {};
            const char c = peek();
            // An '=' that comes first is taken into the name rather than ending it, so the name is
            // never empty when a value follows.
            if (c == '=' && !name.isEmpty()) {
                advance();
                break;
            }
            if (IsSpace(c)) {
                skipSpaces();
                // This allows spaces around '=', as in "charset = utf-8". A name followed by
                // anything else returns with an empty value, and the next attribute starts at that
                // character.
                if (peek() != '=')
                    return {name, value};
                advance();
                break;
            }
            if (c == '/' || c == '>')
                return {name, value};
            name += Lower(c);
            advance();
        }
        skipSpaces();
        if (atEnd())
            return {};
        const char first = peek();
        if (first == '"' || first == '\'') {
            advance();
            for (;;) {
                if (atEnd())
                    return {};
                // Only the opening quote character closes the value, so the other kind of quote
                // may appear inside it.
                if (peek() == first) {
                    advance();
                    return {name, value};
                }
                value += Lower(peek());
                advance();
            }
        }
        // In "charset=>" the value is empty, and the '>' is left for the next call, which then
        // returns an empty name.
        if (first == '>')
            return {name, value};
        while (!atEnd() && !IsSpace(peek()) && peek() != '>') {
            value += Lower(peek());
            advance();
        }
        return {name, value};
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

// The charset named in a Content-Type value such as "text/html; charset=utf-8".
QByteArray CharsetInContentType(const QByteArray &content)
{
    qsizetype position = 0;
    for (;;) {
        // The search is case-sensitive, and the value reaches this function already lowered by
        // Prescan::attribute.
        const qsizetype found = content.indexOf("charset", position);
        if (found < 0)
            return {};
        // 7 is the length of "charset".
        position = found + 7;
        while (position < content.size() && IsSpace(content[position]))
            ++position;
        // A "charset" that is not followed by '=' is skipped, and the search resumes after it.
        if (position >= content.size() || content[position] != '=')
            continue;
        ++position;
        while (position < content.size() && IsSpace(content[position]))
            ++position;
        if (position >= content.size())
            return {};
        const char quote = content[position];
        if (quote == '"' || quote == '\'') {
            const qsizetype close = content.indexOf(quote, position + 1);
            // An unclosed quote yields no charset.
            return close < 0 ? QByteArray() : content.sliced(position + 1, close - position - 1);
        }
        qsizetype end = position;
        // For example, in "text/html; charset=utf-8; x" the value ends at the ';' and the result
        // is "utf-8".
        while (end < content.size() && !IsSpace(content[end]) && content[end] != ';')
            ++end;
        return content.sliced(position, end - position);
    }
}

// The encoding of an XML declaration that opens the bytes.
QByteArray XmlDeclarationEncoding(QByteArrayView bytes)
{
    // This check is case-sensitive and only at the very first byte, so a byte-order mark or
    // leading white space before "<?xml" means no declaration.
    if (!bytes.startsWith("<?xml"))
        return {};
    const QByteArrayView head = bytes.first(std::min(bytes.size(), PrescanBytes));
    const qsizetype end = head.indexOf("?>");
    if (end < 0)
        return {};
    // The encoding is looked for only inside the declaration, before its "?>".
    const QByteArrayView declaration = head.first(end);
    const qsizetype found = declaration.indexOf("encoding");
    if (found < 0)
        return {};
    // 8 is the length of "encoding".
    qsizetype position = found + 8;
    while (position < declaration.size() && IsSpace(declaration[position]))
        ++position;
    if (position >= declaration.size() || declaration[position] != '=')
        return {};
    ++position;
    while (position < declaration.size() && IsSpace(declaration[position]))
        ++position;
    if (position >= declaration.size())
        return {};
    const char quote = declaration[position];
    // An unquoted value is not accepted.
    if (quote != '"' && quote != '\'')
        return {};
    const qsizetype close = declaration.indexOf(quote, position + 1);
    if (close < 0)
        return {};
    return Label(declaration.sliced(position + 1, close - position - 1));
}

// The charset of the first <meta> that declares one, by the prescan browsers run.
QByteArray MetaCharset(QByteArrayView bytes)
{
    Prescan scan(bytes);
    while (!scan.atEnd()) {
        if (scan.startsWith("<!--")) {
            // "<!-->" closes itself: the dashes of the opening count for the closing.
            scan.advance(2);
            scan.skipPast("-->");
        } else if (scan.startsWith("<meta") && (IsSpace(scan.peek(5)) || scan.peek(5) == '/')) {
            // This moves past "<meta" and the space or '/' that was checked after it.
            scan.advance(6);
            std::vector<QByteArray> seen;
            bool gotPragma = false;
            std::optional<bool> needPragma;
            QByteArray charset;
            for (auto [name, value] = scan.attribute(); !name.isEmpty();
                 std::tie(name, value) = scan.attribute()) {
                // When a name repeats, only its first occurrence counts.
                if (std::find(seen.begin(), seen.end(), name) != seen.end())
                    continue;
                seen.push_back(name);
                if (name == "http-equiv") {
                    gotPragma = gotPragma || value == "content-type";
                } else if (name == "content" && charset.isEmpty()) {
                    charset = CharsetInContentType(value);
                    if (!charset.isEmpty())
                        needPragma = true;
                } else if (name == "charset") {
                    charset = value;
                    needPragma = false;
                }
            }
            // A charset taken from content needs http-equiv="content-type" on the same tag, and a
            // charset attribute needs nothing. So <meta content="text/html; charset=utf-8"> alone
            // declares nothing.
            if (needPragma.has_value() && (!*needPragma || gotPragma)) {
                charset = Label(charset);
                // A charset that is empty once trimmed does not end the scan; the next meta is
                // tried.
                if (!charset.isEmpty())
                    return charset;
            }
        } else if ((scan.peek() == '<' && IsLetter(scan.peek(1)))
                   || (scan.peek() == '<' && scan.peek(1) == '/' && IsLetter(scan.peek(2)))) {
            // Another tag: its attributes are read past, so a '>' inside a value ends nothing.
            while (!scan.atEnd() && !IsSpace(scan.peek()) && scan.peek() != '>')
                scan.advance();
            // All attributes are consumed up to the tag's '>', and the advance below steps over
            // that '>'.
            while (!scan.attribute().first.isEmpty()) { }
            scan.advance();
        } else if (scan.startsWith("<!") || scan.startsWith("</") || scan.startsWith("<?")) {
            // Doctypes, end tags that do not start with a letter, and processing instructions are
            // skipped to the next '>'.
            scan.skipPast(">");
        } else {
            scan.advance();
        }
    }
    return {};
}

// Labels here are handed to DecodeAnsi instead of Qt's decoder.
constexpr std::array<std::string_view, 18> Windows1252Labels = {
    "ansi_x3.4-1968",
    "ascii",
    "cp1252",
    "cp819",
    "csisolatin1",
    "ibm819",
    "iso-8859-1",
    "iso-ir-100",
    "iso8859-1",
    "iso88591",
    "iso_8859-1",
    "iso_8859-1:1987",
    "l1",
    "latin1",
    "us-ascii",
    "windows-1252",
    "x-cp1252",
    "x-user-defined",
};

// Every one of these labels, including the UTF-16 ones, is decoded with Qt's UTF-8 decoder.
constexpr std::array<std::string_view, 7> Utf8Labels = {
    "utf-8", "utf8", "unicode-1-1-utf-8", "utf-16", "utf-16le", "utf-16be", "unicode",
};

// The comparison is exact, so the label must already be in the lower-case, trimmed form that Label
// gives.
bool IsOneOf(const QByteArray &label, auto labels)
{
    const std::string_view text(label.constData(), size_t(label.size()));
    return std::find(labels.begin(), labels.end(), text) != labels.end();
}

// The text in the named character set, or nothing when Qt does not know the name.
std::optional<QString> DecodeAs(QByteArrayView bytes, const QByteArray &label)
{
    if (IsOneOf(label, Windows1252Labels))
        return DecodeAnsi(bytes);
    // Any other label is looked up by name in Qt. Stateless decodes the bytes as one whole.
    QStringDecoder decoder = IsOneOf(label, Utf8Labels)
        ? QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
        : QStringDecoder(label.constData(), QStringDecoder::Flag::Stateless);
    // An unknown name gives nothing, so the caller can go on to the next declaration or fall back.
    if (!decoder.isValid())
        return std::nullopt;
    return QString(decoder(bytes));
}

} // namespace

QByteArray DeclaredHtmlCharset(QByteArrayView bytes)
{
    QByteArray label = XmlDeclarationEncoding(bytes);
    // An XML declaration wins, and the meta prescan runs only when there is none.
    return label.isEmpty() ? MetaCharset(bytes) : label;
}

QString DecodeHtmlBytes(QByteArrayView bytes, const TextFileSettings &settings)
{
    // With a byte-order mark the declarations are not consulted at all, and the bytes go straight
    // to DecodeTextBytes.
    if (!QStringConverter::encodingForData(bytes)) {
        // A declaration Qt cannot read gives way to the next one, then to the text file rules.
        for (const QByteArray &label : {XmlDeclarationEncoding(bytes), MetaCharset(bytes)})
            if (!label.isEmpty())
                if (std::optional<QString> text = DecodeAs(bytes, label))
                    return *std::move(text);
    }
    return DecodeTextBytes(bytes, settings);
}
