#include "core/documents/document_lines.h"

#include "core/documents/document_text.h"
#include "core/documents/opened_file.h"
#include "core/documents/zip_archive.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

bool IsCollapsibleSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

void DocumentLines::begin(Kind kind)
{
    const qsizetype enclosing = innermostCellOrAside();
    m_frames.push_back({kind, {}, {}});
    m_frames.back().enclosing = enclosing;
}

void DocumentLines::beginParagraph()
{
    begin(Kind::Paragraph);
}

void DocumentLines::endParagraph()
{
    end(Kind::Paragraph);
}

void DocumentLines::beginTablePart(Kind kind, TableNesting &nesting)
{
    if (nesting.ignored > 0 || nesting.open == maxTableNesting) {
        ++nesting.ignored;
        return;
    }
    ++nesting.open;
    begin(kind);
}

void DocumentLines::endTablePart(Kind kind, TableNesting &nesting)
{
    if (nesting.ignored > 0) {
        --nesting.ignored;
        return;
    }
    if (!m_frames.empty() && m_frames.back().kind == kind)
        --nesting.open;
    end(kind);
}

void DocumentLines::beginRow()
{
    beginTablePart(Kind::Row, m_rows);
}

void DocumentLines::endRow()
{
    endTablePart(Kind::Row, m_rows);
}

void DocumentLines::beginCell()
{
    beginTablePart(Kind::Cell, m_cells);
}

void DocumentLines::endCell()
{
    endTablePart(Kind::Cell, m_cells);
}

void DocumentLines::beginAside()
{
    begin(Kind::Aside);
}

void DocumentLines::endAside()
{
    end(Kind::Aside);
}

DocumentLines::Frame *DocumentLines::current()
{
    if (m_frames.empty() || m_frames.back().kind == Kind::Row
        || m_frames.back().kind == Kind::Aside)
        return nullptr;
    return &m_frames.back();
}

qsizetype DocumentLines::innermostCellOrAside() const
{
    if (m_frames.empty())
        return -1;
    const Frame &top = m_frames.back();
    return top.kind == Kind::Cell || top.kind == Kind::Aside ? qsizetype(m_frames.size()) - 1
                                                             : top.enclosing;
}

bool DocumentLines::insideCell() const
{
    const qsizetype index = innermostCellOrAside();
    return index >= 0 && m_frames[std::size_t(index)].kind == Kind::Cell;
}

void DocumentLines::grow(qsizetype added)
{
    m_size += added;
    if (m_size > DocumentLimits::maxDocumentBytes / 2)
        throw TooLargeDocument();
}

void DocumentLines::addText(QStringView text)
{
    Frame *frame = current();
    if (!frame || text.isEmpty())
        return;
    grow(text.size());
    frame->text += text;
    frame->spaceAllowed = true;
}

void DocumentLines::addCollapsingText(QStringView text)
{
    Frame *frame = current();
    if (!frame)
        return;
    grow(text.size());
    qsizetype start = 0; // the start of the run of other characters not yet added
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsCollapsibleSpace(text[i]))
            continue;
        if (i > start) {
            frame->text += text.mid(start, i - start);
            frame->spaceAllowed = true;
        }
        if (frame->spaceAllowed) {
            frame->text += u' ';
            frame->spaceAllowed = false;
        }
        start = i + 1;
    }
    if (start < text.size()) {
        frame->text += text.mid(start);
        frame->spaceAllowed = true;
    }
}

void DocumentLines::addTab()
{
    addText(insideCell() ? u" " : u"\t");
}

void DocumentLines::addLineBreak()
{
    addText(insideCell() ? u" " : u"\n");
}

void DocumentLines::end(Kind kind)
{
    if (m_frames.empty() || m_frames.back().kind != kind)
        return;
    Frame frame = std::move(m_frames.back());
    m_frames.pop_back();
    switch (kind) {
    case Kind::Paragraph:
        deliver(frame.text);
        break;
    case Kind::Row:
        deliver(frame.cells.join(insideCell() ? u' ' : u'\t'));
        break;
    case Kind::Cell:
        if (!m_frames.empty() && m_frames.back().kind == Kind::Row)
            m_frames.back().cells.append(frame.text);
        else
            deliver(frame.text);
        break;
    case Kind::Aside:
        break;
    }
}

void DocumentLines::deliver(const QString &line)
{
    grow(1);
    const qsizetype index = innermostCellOrAside();
    if (index >= 0 && m_frames[std::size_t(index)].kind == Kind::Cell) {
        QString &cell = m_frames[std::size_t(index)].text;
        if (!cell.isEmpty() && !line.isEmpty())
            cell += u' ';
        cell += line;
        return;
    }
    QString &lines = index >= 0 ? m_asides : m_body;
    lines += line;
    lines += u'\n';
}

QString DocumentLines::text()
{
    m_rows.ignored = m_cells.ignored = 0;
    while (!m_frames.empty()) {
        switch (m_frames.back().kind) {
        case Kind::Paragraph:
            endParagraph();
            break;
        case Kind::Row:
            endRow();
            break;
        case Kind::Cell:
            endCell();
            break;
        case Kind::Aside:
            endAside();
            break;
        }
    }
    // The body grows by the asides where it lies: a text at the limits is never held twice.
    m_body += m_asides;
    m_asides = QString();
    return std::exchange(m_body, {});
}
