#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Builds the text of a document as document_text.h describes it, from the structure a reader
// meets: each paragraph becomes one line; each table row one line, its cells separated by a tab
// and the paragraphs of one cell joined by a space. Within a table cell tabs and line breaks
// become spaces, so that a row stays one line whose tabs separate its cells; a table nested in
// a cell gives its cells and rows to that cell, joined by spaces (tables nested deeper than
// maxTableNesting count as the paragraphs of the cell around them, so that hostile nesting
// costs no more than flat markup). An aside (a note) sets its
// paragraphs apart: they come after all other lines, in the order their asides began. A
// paragraph inside another (as in a text box) is a line of its own, before the line of the
// paragraph around it.
//
// A reader calls begin... and end... in the nesting of the document; an end... without its
// begin... is ignored. Text outside any paragraph, row or cell is dropped. Every method may
// throw TooLargeDocument once the text grows beyond DocumentLimits::maxDocumentBytes / 2
// characters (the size of the document limit in UTF-16).
class DocumentLines
{
public:
    static constexpr int maxTableNesting = 16;

    void beginParagraph();
    void endParagraph();
    void beginRow();
    void endRow();
    void beginCell();
    void endCell();
    void beginAside();
    void endAside();

    // Text as it stands, white space included.
    void addText(QStringView text);
    // Text under the white-space rule of OpenDocument paragraphs: every run of spaces, tabs,
    // CRs and LFs becomes one space, and none is kept at the start of the paragraph. Text from
    // addText, addTab and addLineBreak ends such a run and is never collapsed. (A space at the
    // end is kept, as word processors keep it: they write a single trailing space as is.)
    void addCollapsingText(QStringView text);
    void addTab();
    void addLineBreak();

    // The lines, each ended by LF: those outside asides, then those of the asides. Open
    // paragraphs, rows and cells are ended first.
    QString text();

private:
    enum class Kind { Paragraph, Row, Cell, Aside };
    struct Frame
    {
        Kind kind;
        QString text;
        QStringList cells;         // a row's finished cells
        bool spaceAllowed = false; // a collapsible space may be added here
        qsizetype enclosing = -1;  // the index of the innermost cell or aside around it
    };

    // How deep rows, or cells, are open: those begun beyond maxTableNesting are ignored, and so
    // are their ends.
    struct TableNesting
    {
        int open = 0;
        int ignored = 0; // begun beyond maxTableNesting and not ended yet
    };

    void begin(Kind kind);
    void beginTablePart(Kind kind, TableNesting &nesting);
    void endTablePart(Kind kind, TableNesting &nesting);
    // The innermost frame text goes to, or nullptr.
    Frame *current();
    // The index of the innermost cell or aside open now, or -1; found without a search, so
    // that deeply nested markup costs no more than flat markup.
    qsizetype innermostCellOrAside() const;
    bool insideCell() const;
    void end(Kind kind);
    // A finished paragraph or row: into the enclosing cell, else one line of the enclosing
    // aside or of the body.
    void deliver(const QString &line);
    void grow(qsizetype added);

    std::vector<Frame> m_frames;
    QString m_body;
    QString m_asides;
    qsizetype m_size = 0;
    TableNesting m_rows;
    TableNesting m_cells;
};
