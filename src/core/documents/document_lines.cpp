#include "core/documents/document_lines.h"

#include "core/documents/document_text.h"
#include "core/documents/opened_file.h"
#include "core/documents/zip_archive.h"

using namespace Qt::StringLiterals;

namespace {

bool IsCollapsibleSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

void DocumentLines::beginParagraph()
{
    m_frames.push_back({Kind::Paragraph, {}, {}});
}

void DocumentLines::endParagraph()
{
    end(Kind::Paragraph);
}

void DocumentLines::beginRow()
{
    m_frames.push_back({Kind::Row, {}, {}});
}

void DocumentLines::endRow()
{
    end(Kind::Row);
}

void DocumentLines::beginCell()
{
    m_frames.push_back({Kind::Cell, {}, {}});
}

void DocumentLines::endCell()
{
    end(Kind::Cell);
}

void DocumentLines::beginAside()
{
    m_frames.push_back({Kind::Aside, {}, {}});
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

bool DocumentLines::insideCell() const
{
    for (auto frame = m_frames.rbegin(); frame != m_frames.rend(); ++frame) {
        if (frame->kind == Kind::Cell)
            return true;
        if (frame->kind == Kind::Aside)
            return false;
    }
    return false;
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
    for (auto frame = m_frames.rbegin(); frame != m_frames.rend(); ++frame) {
        if (frame->kind == Kind::Cell) {
            if (!frame->text.isEmpty() && !line.isEmpty())
                frame->text += u' ';
            frame->text += line;
            return;
        }
        if (frame->kind == Kind::Aside) {
            m_asides += line;
            m_asides += u'\n';
            return;
        }
    }
    m_body += line;
    m_body += u'\n';
}

QString DocumentLines::text()
{
    while (!m_frames.empty())
        end(m_frames.back().kind);
    return m_body + m_asides;
}
