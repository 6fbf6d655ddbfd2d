/*
 * Builds the Letter Frequency page from controls at fixed positions and wires its five buttons as
 * commands. Each class check box is stored at its CharacterGroup's index in m_classBoxes. count()
 * reads the ticks in that order into a ClassSelection and fills the list with LetterFrequencyLines
 * for the text area's bytes. Saving writes the list's current lines to a chosen text file;
 * clearing and holdsLines work on the same list.
 */
#include "gui/letters/letter_frequency_page.h"

#include "core/common/file_io.h"
#include "core/common/line_ends.h"
#include "gui/kit/busy_cursor.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/control_layout.h"
#include "gui/kit/file_dialogs.h"
#include "gui/text/text_area_widget.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using enum CharacterGroup;

// One class box: its object name, the group it counts, its caption, its place on the page and, for
// punctuation, the name screen readers announce.
struct ClassBoxPlace
{
    const char *name;
    CharacterGroup group;
    QString caption;
    // In page coordinates; the width is only a minimum, widened to the whole caption when the box
    // is created.
    QRect geometry;
    // The punctuation boxes show little more than their character, which screen readers
    // often skip: they get a spoken name, and a larger font than the others.
    QString spokenName;
};

// Two columns inside the frame; the letter, digit and space boxes come first.
const ClassBoxPlace ClassBoxPlaces[] = {
    {"CheckBox4", Letters, u"Characters (A...Z)"_s, {35, 66, 107, 18}, {}},
    {"CheckBox5", Digits, u"Dígits (0...9)"_s, {35, 90, 76, 18}, {}},
    {"CheckBox13", Spaces, u"Spaces"_s, {35, 114, 55, 18}, {}},
    {"CheckBox8", Exclamation, u" !"_s, {35, 135, 27, 22}, u"Exclamation mark"_s},
    {"CheckBox22", Question, u" ?"_s, {35, 160, 31, 22}, u"Question mark"_s},
    {"CheckBox10", Hash, u" #"_s, {35, 184, 31, 22}, u"Number sign"_s},
    {"CheckBox11", Dollar, u" $"_s, {35, 208, 31, 22}, u"Dollar sign"_s},
    {"CheckBox12", Percent, u" %"_s, {35, 232, 36, 22}, u"Percent sign"_s},
    {"CheckBox30", Quote, u" \""_s, {35, 256, 28, 22}, u"Quotation mark"_s},
    {"CheckBox27", Tilde, u" ~"_s, {35, 280, 31, 22}, u"Tilde"_s},
    {"CheckBox23",
     AngleBrackets,
     u"<>"_s,
     {35, 304, 36, 22},
     u"Less-than and greater-than signs"_s},
    {"CheckBox16", Plus, u" +"_s, {36, 332, 31, 22}, u"Plus sign"_s},
    {"CheckBox15", Asterisk, u" *"_s, {35, 356, 28, 22}, u"Asterisk"_s},
    {"CheckBox18", Hyphen, u" -"_s, {36, 384, 27, 22}, u"Hyphen"_s},
    {"CheckBox7", At, u" @"_s, {115, 115, 38, 22}, u"At sign"_s},
    {"CheckBox20", Slashes, u"/ \\"_s, {115, 140, 30, 22}, u"Slash and backslash"_s},
    {"CheckBox24", SquareBrackets, u" [ ]"_s, {115, 164, 34, 22}, u"Square brackets"_s},
    {"CheckBox25", Braces, u" { }"_s, {115, 188, 36, 22}, u"Curly brackets"_s},
    {"CheckBox14", Parentheses, u" ( )"_s, {115, 212, 36, 22}, u"Parentheses"_s},
    {"CheckBox26", Underscore, u" _"_s, {115, 236, 31, 22}, u"Underscore"_s},
    {"CheckBox17", Comma, u" ,"_s, {115, 260, 26, 22}, u"Comma"_s},
    {"CheckBox33", Semicolon, u" ;"_s, {115, 284, 26, 22}, u"Semicolon"_s},
    {"CheckBox19", FullStop, u" ."_s, {115, 308, 26, 22}, u"Full stop"_s},
    {"CheckBox34", Bar, u" |"_s, {115, 332, 25, 22}, u"Vertical bar"_s},
    {"CheckBox21", Colon, u" :"_s, {115, 356, 26, 22}, u"Colon"_s},
    {"CheckBox35", Equals, u" ="_s, {115, 384, 31, 22}, u"Equals sign"_s},
};

} // namespace

// The tab order is set only after every control exists, the class boxes included, so all of them
// take part in it.
LetterFrequencyPage::LetterFrequencyPage(Services &services, TextAreaWidget &textArea,
                                         QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_textArea(textArea)
{
    setObjectName(u"TabSheet4"_s);

    // An outline in the page's own background colour, behind everything else.
    auto *outline = PlaceControl<QFrame>(this, "Shape1", {20, 18, 161, 448});
    outline->setFrameStyle(QFrame::Box | QFrame::Plain);
    outline->setLineWidth(1);
    QPalette colours = outline->palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Window));
    outline->setPalette(colours);

    auto *selectLabel = PlaceControl<QLabel>(this, "Label6", {76, 33, 40, 16}, u"Select:"_s);
    selectLabel->setFont(ArialFont(12, true));

    m_countButton
        = PlaceControl<QPushButton>(this, "Button14", {228, 25, 120, 24}, u"<< Count! >>"_s);
    m_countButton->setFont(ArialFont(13, true));

    m_frequencyList = SmallControl<QListWidget>(this, "ListBox2", {212, 72, 163, 385});
    m_frequencyList->setAccessibleName(u"Letter frequency"_s);
    m_frequencyList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The desktop's information-tip colours: black on pale yellow in the usual light scheme, and
    // still readable under a dark theme, whose tips are light on dark.
    const QPalette theme = m_frequencyList->palette();
    SetColours(m_frequencyList, theme.color(QPalette::ToolTipBase),
               theme.color(QPalette::ToolTipText));

    createClassBoxes();

    auto *selectAllButton
        = SmallControl<QPushButton>(this, "Button20", {35, 408, 116, 22}, u"Select All"_s);
    auto *unselectAllButton
        = SmallControl<QPushButton>(this, "Button21", {36, 435, 115, 22}, u"Unselect All"_s);
    auto *saveButton
        = SmallControl<QPushButton>(this, "Button22", {212, 464, 75, 24}, u"Save List as"_s);
    auto *clearButton = SmallControl<QPushButton>(this, "Button23", {300, 464, 75, 24}, u"Clear"_s);

    SetReadingTabOrder(this);

    // Each button runs its member handler through ConnectCommand; only the Count button is also
    // handed out by textCommands.
    for (const auto &[button, handler] :
         {std::pair{m_countButton, &LetterFrequencyPage::count},
          std::pair{selectAllButton, &LetterFrequencyPage::selectAll},
          std::pair{unselectAllButton, &LetterFrequencyPage::unselectAll},
          std::pair{saveButton, &LetterFrequencyPage::saveList},
          std::pair{clearButton, &LetterFrequencyPage::clearList}})
        ConnectCommand(m_services, button, &QPushButton::clicked, this, handler);
}

// Only Count reads the text area; the other commands work on the list or the boxes, so they are
// not returned here.
QList<QObject *> LetterFrequencyPage::textCommands() const
{
    return {m_countButton};
}

void LetterFrequencyPage::createClassBoxes()
{
    // m_classBoxes is filled only by this loop, so every group needs a row in the table; the row
    // order decides the creation order, not the slot.
    for (const ClassBoxPlace &place : ClassBoxPlaces) {
        auto *box = PlaceControl<QCheckBox>(this, place.name, place.geometry, place.caption);
        // A non-empty spokenName marks a punctuation box: it gets 16 point and its own accessible
        // name, the others 11 point.
        box->setFont(ArialFont(place.spokenName.isEmpty() ? 11 : 16));
        if (!place.spokenName.isEmpty())
            box->setAccessibleName(place.spokenName);
        // This style's indicator and gap are wider than the layout's widths allow for: a box
        // grows to show its whole caption, which still fits its column.
        box->resize(std::max(place.geometry.width(), box->sizeHint().width()),
                    place.geometry.height());
        // For example, the Digits row lands at index size_t(Digits), whatever its place in the
        // table.
        m_classBoxes[std::size_t(place.group)] = box;
    }
    // Only Letters starts ticked; every other box starts clear.
    m_classBoxes[std::size_t(Letters)]->setChecked(true); // "Characters (A...Z)"
}

void LetterFrequencyPage::setAllClassBoxes(bool ticked)
{
    for (QCheckBox *box : m_classBoxes)
        box->setChecked(ticked);
}

void LetterFrequencyPage::count()
{
    ClassSelection ticked{};
    // transform walks m_classBoxes in index order, so ticked[i] holds the box of CharacterGroup i,
    // the order LetterFrequencyLines receives.
    std::ranges::transform(m_classBoxes, ticked.begin(),
                           [](const QCheckBox *box) { return box->isChecked(); });
    // The busy cursor lasts to the end of the method, over both clearing and filling the list.
    const BusyCursor busy;
    // Clearing first makes each count replace the list instead of adding to it.
    m_frequencyList->clear();
    m_frequencyList->addItems(LetterFrequencyLines(m_textArea.runBytes(), ticked));
}

void LetterFrequencyPage::selectAll()
{
    setAllClassBoxes(true);
}

void LetterFrequencyPage::unselectAll()
{
    setAllClassBoxes(false);
}

void LetterFrequencyPage::saveList()
{
    // The lambda runs only after a file name was chosen; if the write throws, SaveToChosenFile
    // confirms nothing.
    SaveToChosenFile(m_services, TextFileKind, [this](const QString &path) {
        QStringList lines;
        // Copies each item's text in the list's display order as it stands now.
        for (int row = 0; row < m_frequencyList->count(); ++row)
            lines.append(m_frequencyList->item(row)->text());
        SaveFile(path, LinesWithCrLf(lines));
    });
}

void LetterFrequencyPage::clearList()
{
    // After this holdsLines() returns false until the next count.
    m_frequencyList->clear();
}

bool LetterFrequencyPage::holdsLines() const
{
    // True for any line, also one left from an earlier count of another text.
    return m_frequencyList->count() > 0;
}
