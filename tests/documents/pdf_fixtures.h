#pragma once

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextDocument>

// PDF files written by Qt's own PDF writer, with the Liberation fonts embedded as subsets that
// map their glyphs back to characters, as any program that prints to PDF writes them. They need
// a QGuiApplication.

// The text laid out as a book: QTextDocument wraps each line of the text as a paragraph and
// breaks the pages, on A5 with 11-point type.
inline QByteArray BookPdf(const QString &text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setResolution(300);
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 11));
    document.setPlainText(text);
    // A page size of its own, in points, keeps print() from numbering the pages.
    document.setPageSize(writer.pageLayout().paintRect(QPageLayout::Point).size());
    document.print(&writer);
    return bytes;
}

// One page for each entry, each line of it drawn at its own height on the page, in Liberation
// Sans or another family.
inline QByteArray PagesPdf(const QList<QStringList> &pages,
                           const QString &family = QStringLiteral("Liberation Sans"))
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    QPainter painter(&writer);
    painter.setFont(QFont(family, 12));
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        int y = 200;
        for (const QString &line : pages[page]) {
            painter.drawText(150, y, line);
            y += 100;
        }
    }
    painter.end();
    return bytes;
}

// A page that holds a picture and no text, as a scanner writes it.
inline QByteArray ImagePdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QImage scan(200, 100, QImage::Format_RGB32);
    scan.fill(Qt::white);
    QPainter onScan(&scan);
    onScan.fillRect(20, 20, 160, 10, Qt::black);
    onScan.end();
    QPainter painter(&writer);
    painter.drawImage(QRect(100, 100, 4000, 2000), scan);
    painter.end();
    return bytes;
}
