/*
 * Shows a run's results as a chart: a ChartCanvas in a scroll area draws the window's
 * ChartContent, under a tab bar for the view, a "Number of words" box and Save and Copy buttons.
 * Results come in through setResults, or showCorpus over a corpus. The dispersion is found only
 * while its view is shown and no run is going on: refreshDispersion runs an OccurrenceSearch on a
 * worker under the shared RunProgress and keeps the words it found for, so it does not search
 * again for the same words. The canvas reads m_content by reference, so each change to it is
 * followed by contentChanged. Save and Copy draw the view again off screen with DrawChart.
 */
#include "gui/chart/chart_window.h"

#include "core/concordance/occurrence_search.h"
#include "core/wordlist/results_export.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/file_dialogs.h"
#include "gui/kit/named_control.h"
#include "gui/kit/occurrence_text.h"
#include "gui/kit/run_progress.h"
#include "gui/kit/services.h"
#include "gui/kit/worker_run.h"

#include <QBuffer>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The view drawn to fit the window's width, as tall as it needs (the scroll area scrolls a tall
// one).
class ChartCanvas final : public QWidget
{
public:
    // The canvas keeps a reference to the window's content and reads it on every paint; it must
    // not outlive the window that owns it.
    ChartCanvas(const ChartContent &content, QWidget *parent)
        : QWidget(parent)
        , m_content(content)
    {
        Named(this, "chartPicture", u"Chart picture"_s);
        // DrawChart fills the whole widget, so Qt need not clear it before painting.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    ChartView view() const { return m_view; }
    void setView(ChartView view)
    {
        m_view = view;
        contentChanged();
    }

    // The content changed: the canvas takes the height it needs, and screen readers a summary
    // of what it shows.
    void contentChanged()
    {
        // The scroll area gives the canvas its width; the height the view needs at that width
        // becomes the minimum, and a taller view scrolls.
        setMinimumHeight(int(std::ceil(ChartHeight(m_view, m_content, width(), font()))));
        setAccessibleDescription(summary());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        DrawChart(painter, size(), m_view, m_content, font());
    }

private:
    // For screen readers, e.g. "the: 120; of: 80" for the top words, or the row count for the Zipf
    // plot.
    QString summary() const
    {
        QStringList parts;
        switch (m_view) {
        case ChartView::TopWords:
            for (std::size_t i = 0;
                 i < m_content.rows.size() && i < std::size_t(m_content.topWords); ++i)
                parts.append(u"%1: %2"_s.arg(m_content.rows[i].word,
                                             QString::number(m_content.rows[i].frequency)));
            break;
        case ChartView::Zipf:
            parts.append(u"%1 rows"_s.arg(m_content.rows.size()));
            break;
        case ChartView::Dispersion:
            for (const DispersionRow &row : m_content.dispersion)
                parts.append(row.label + u": "_s
                             + OccurrenceCountText(qint64(row.occurrences.size())));
            break;
        }
        return parts.join(u"; "_s);
    }

    const ChartContent &m_content;
    ChartView m_view = ChartView::TopWords;
};

namespace {

// The choices of "Number of words"; the second, 20, equals ChartContent's default topWords.
constexpr int NumbersOfWords[] = {10, 20, 50};

} // namespace

ChartWindow::ChartWindow(Services &services, RunProgress &progress, Sources sources,
                         QWidget *parent)
    : SecondaryWindow(u"Chart"_s, parent)
    , m_services(services)
    , m_progress(progress)
    , m_sources(std::move(sources))
{
    setObjectName(u"chartWindow"_s);
    createControls();
    resize(760, 620);
}

// Built with empty Sources: m_corpus is set (empty) from the start, so the window works in corpus
// mode and shows nothing until showCorpus gives it files, a run and rows.
ChartWindow::ChartWindow(Services &services, RunProgress &progress,
                         std::function<QString()> pickedWord, QWidget *parent)
    : ChartWindow(services, progress, Sources{}, parent)
{
    setObjectName(u"corpusChartWindow"_s);
    m_corpus.emplace();
    m_corpusRun = WordListRun::AllWords({});
    m_pickedWord = std::move(pickedWord);
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::createControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *controls = new QHBoxLayout;
    m_views = Named(new QTabBar(this), "chartView", u"Chart view"_s);
    m_views->addTab(u"Top words"_s);
    m_views->addTab(u"Zipf plot"_s);
    m_views->addTab(u"Dispersion"_s);
    m_views->setExpanding(false);
    controls->addWidget(m_views);
    controls->addSpacing(12);
    auto *numberLabel = new QLabel(u"&Number of words:"_s, this);
    m_numberOfWords = Named(new QComboBox(this), "numberOfWords", u"Number of words"_s);
    for (const int number : NumbersOfWords)
        m_numberOfWords->addItem(QString::number(number), number);
    // Set before the combo box is connected, so it changes no content; it matches the default of
    // 20 already there.
    m_numberOfWords->setCurrentIndex(1);
    numberLabel->setBuddy(m_numberOfWords);
    controls->addWidget(numberLabel);
    controls->addWidget(m_numberOfWords);
    controls->addStretch(1);
    m_saveButton
        = Named(new QPushButton(u"Save Picture"_s, this), "savePicture", u"Save Picture"_s);
    m_copyButton
        = Named(new QPushButton(u"Copy Picture"_s, this), "copyPicture", u"Copy Picture"_s);
    controls->addWidget(m_saveButton);
    controls->addWidget(m_copyButton);
    layout->addLayout(controls);

    m_staleNote = new QLabel(u"The text has changed since this chart was made: it shows the text "
                             "of the last run."_s,
                             this);
    m_staleNote->setObjectName(u"staleNote"_s);
    m_staleNote->setWordWrap(true);
    m_staleNote->hide();
    layout->addWidget(m_staleNote);

    m_scroll = Named(new QScrollArea(this), "chartArea", u"Chart"_s);
    // A resizable widget with no horizontal scroll bar keeps the canvas exactly as wide as the
    // view; only its height scrolls.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_canvas = new ChartCanvas(m_content, m_scroll);
    m_scroll->setWidget(m_canvas);
    layout->addWidget(m_scroll, 1);

    ConnectCommand(m_services, m_views, &QTabBar::currentChanged, this, &ChartWindow::viewChanged);
    ConnectCommand(m_services, m_saveButton, &QPushButton::clicked, this,
                   &ChartWindow::savePicture);
    ConnectCommand(m_services, m_copyButton, &QPushButton::clicked, this,
                   &ChartWindow::copyPicture);
    ConnectCommand(m_services, addShortcut(QKeySequence::Save), &QShortcut::activated, this,
                   &ChartWindow::savePicture);
    ConnectCommand(m_services, addShortcut(QKeySequence::Copy), &QShortcut::activated, this,
                   &ChartWindow::copyPicture);
    // The canvas reads topWords from m_content, so it only needs redrawing and resizing.
    connect(m_numberOfWords, &QComboBox::currentIndexChanged, this, [this] {
        m_content.topWords = m_numberOfWords->currentData().toInt();
        m_canvas->contentChanged();
    });
}

ChartView ChartWindow::view() const
{
    return m_canvas->view();
}

// The stale note is checked against the new rows, and the dispersion is dropped along with its
// words, so the next refresh searches again; a visible window searches at once if it shows the
// dispersion.
void ChartWindow::setResults(std::vector<WordCount> rows)
{
    m_content.rows = std::move(rows);
    checkText();
    m_dispersionCurrent = false;
    m_content.dispersion.clear();
    m_dispersionWords.clear();
    m_canvas->contentChanged();
    if (isVisible())
        refreshDispersion(false);
}

// While a run is going on, the new corpus and rows are dropped, but the window still comes to the
// front.
void ChartWindow::showCorpus(ReadCorpus corpus, const WordListRun &run, std::vector<WordCount> rows)
{
    // While a run goes on the window keeps what it shows.
    if (!m_progress.running()) {
        m_corpus = std::move(corpus);
        m_corpusRun = run;
        setResults(std::move(rows));
    }
    showChart();
}

void ChartWindow::showChart()
{
    show();
    raise();
    activateWindow();
    // Finds the dispersion if the view shows it and it is out of date.
    refreshDispersion(false);
}

void ChartWindow::noteTextChanged()
{
    // Several changes before the check runs lead to one check.
    if (m_textCheckPending)
        return;
    // The text area drops the bytes it keeps once it has handled the change.
    m_textCheckPending = true;
    // A zero timeout runs the check after the current event has been handled.
    QTimer::singleShot(0, this, [this] { checkText(); });
}

// The note shows only when there are rows and the text area no longer holds the text the run was
// made from.
void ChartWindow::checkText()
{
    m_textCheckPending = false;
    // The files of a corpus stay as they were read.
    if (!m_corpus)
        m_staleNote->setVisible(!m_content.rows.empty()
                                && !m_sources.holdsText(m_sources.textBytes()));
}

void ChartWindow::viewChanged()
{
    // The tab index is cast straight to ChartView, so the tabs must stay in the enum's order:
    // TopWords, Zipf, Dispersion.
    const auto view = ChartView(m_views->currentIndex());
    m_numberOfWords->setEnabled(view == ChartView::TopWords);
    m_canvas->setView(view);
    refreshDispersion(false);
}

void ChartWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Back in the chart after picking rows in the results: the dispersion shows those rows.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        RunCommand(m_services, [this] { refreshDispersion(false); });
}

void ChartWindow::refreshDispersion(bool always)
{
    // The search uses the shared progress, so it never starts while a run is going on, nor in any
    // other view.
    if (view() != ChartView::Dispersion || m_progress.running())
        return;
    QStringList words = wordsToShow();
    // always forces a new search even when the same words are shown and current.
    if (!always && m_dispersionCurrent && words == m_dispersionWords)
        return;
    std::optional<std::vector<DispersionRow>> rows = findDispersion(words);
    // A stopped search keeps the strips shown before.
    if (!rows)
        return;
    m_content.dispersion = std::move(*rows);
    // Set only over a corpus, which makes DrawDispersion draw a strip for each file with the
    // corpus titles.
    m_content.corpusWord = m_corpus && !words.isEmpty() ? words.front() : QString();
    m_dispersionWords = std::move(words);
    m_dispersionCurrent = true;
    m_canvas->contentChanged();
}

QStringList ChartWindow::wordsToShow() const
{
    // No rows means no words, so findDispersion gives no strips and the view shows the no-results
    // message.
    if (m_content.rows.empty())
        return {};
    if (!m_corpus)
        return m_sources.dispersionWords();
    const QString picked = m_pickedWord ? m_pickedWord() : QString();
    // Over a corpus there is a single word: the picked one, or the most frequent row's when none
    // is picked.
    return {picked.isEmpty() ? m_content.rows.front().word : picked};
}

std::optional<std::vector<DispersionRow>> ChartWindow::findDispersion(const QStringList &words)
{
    if (words.isEmpty())
        return std::vector<DispersionRow>();
    const WordListRun run = m_corpus ? *m_corpusRun : m_sources.run();
    // text must outlive the search: texts holds views into it, or into the corpus's files.
    const QByteArray text = m_corpus ? QByteArray() : m_sources.textBytes();
    std::vector<QByteArrayView> texts{text};
    if (m_corpus) {
        texts.clear();
        for (const CorpusFile &file : *m_corpus)
            texts.emplace_back(file.text);
    }
    // As used here, offsets has one entry more than texts: offsets[file] is where that file starts
    // in the joined text, and the last entry is the total length, which sizes the progress.
    const std::vector<qsizetype> offsets = CorpusOffsets(texts);
    const OccurrenceSearch search(run, words, run.counting().phraseWords);
    std::optional<std::vector<std::vector<Occurrence>>> found;
    {
        const RunProgressScope scope(m_progress, search.steps(offsets.back()));
        const bool finished = RunOnWorker(m_progress, [&](const WorkerReport &report) {
            // A stop reported through the progress ends the find early; an unfinished worker or an
            // empty result returns nothing, so the old strips stay.
            found = search.find(texts, [&](qint64 done) { return !report(done); });
        });
        if (!finished || !found)
            return std::nullopt;
    }
    std::vector<DispersionRow> rows;
    if (!m_corpus) {
        // One strip per word, each over the whole text; found holds one list of occurrences per
        // word, in the order of words.
        for (qsizetype i = 0; i < words.size(); ++i)
            rows.push_back({words[i], std::move((*found)[std::size_t(i)]), text.size()});
        return rows;
    }
    // A strip for each file, its occurrences counted from the file's start.
    for (std::size_t file = 0; file < m_corpus->size(); ++file)
        rows.push_back({(*m_corpus)[file].name(), {}, texts[file].size()});
    // file only moves forward, so this relies on the occurrences coming in order of their start.
    // With files of 100 and 50 bytes, offsets are 0, 100, 150, and an occurrence at 120 lands in
    // the second file at 20.
    std::size_t file = 0;
    for (Occurrence occurrence : found->front()) {
        while (occurrence.start >= offsets[file + 1])
            ++file;
        occurrence.start -= offsets[file];
        rows[file].occurrences.push_back(occurrence);
    }
    return rows;
}

QSizeF ChartWindow::pictureSize() const
{
    // Pictures are at least 480 wide, and at least as tall as the view needs at that width, so a
    // narrow window still saves a full chart.
    const qreal width = std::max(m_canvas->width(), 480);
    const qreal height = std::max<qreal>(m_canvas->height(),
                                         ChartHeight(view(), m_content, width, m_canvas->font()));
    return {width, height};
}

QImage ChartWindow::picture() const
{
    const QSizeF size = pictureSize();
    const qreal ratio = m_canvas->devicePixelRatioF();
    // The image has ratio times as many pixels, and with its ratio set, DrawChart still draws in
    // the canvas's logical units.
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawChart(painter, size, view(), m_content, m_canvas->font());
    return image;
}

QByteArray ChartWindow::svgPicture() const
{
    return ChartSvg(pictureSize(), view(), m_content, m_canvas->font(),
                    u"Quenby chart: "_s + m_views->tabText(m_views->currentIndex()));
}

void ChartWindow::savePicture()
{
    SaveToChosenFile(m_services, PictureFileKind, [&](const QString &path) {
        // A name ending in .svg, in any case, gets SVG; any other name gets PNG, encoded in memory
        // first.
        if (QFileInfo(path).suffix().compare(u"svg"_s, Qt::CaseInsensitive) == 0) {
            SaveResultsFile(path, svgPicture());
            return;
        }
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture().save(&png, "PNG");
        SaveResultsFile(path, png.data());
    });
}

void ChartWindow::copyPicture()
{
    m_services.setClipboardImage(picture());
}
