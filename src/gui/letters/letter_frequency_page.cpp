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
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

struct ClassBoxPlace
{
    const char *name;
    QString caption;
    QRect geometry;
    // The punctuation boxes show little more than their character, which screen readers
    // often skip: they get a spoken name, and a larger font than the others.
    QString spokenName;
};

// Two columns inside the frame; the letter, digit and space boxes come first.
const ClassBoxPlace ClassBoxPlaces[] = {
    {"CheckBox4", u"Characters (A...Z)"_s, {35, 66, 107, 18}, {}},
    {"CheckBox5", u"Dígits (0...9)"_s, {35, 90, 76, 18}, {}},
    {"CheckBox13", u"Spaces"_s, {35, 114, 55, 18}, {}},
    {"CheckBox8", u" !"_s, {35, 135, 27, 22}, u"Exclamation mark"_s},
    {"CheckBox22", u" ?"_s, {35, 160, 31, 22}, u"Question mark"_s},
    {"CheckBox10", u" #"_s, {35, 184, 31, 22}, u"Number sign"_s},
    {"CheckBox11", u" $"_s, {35, 208, 31, 22}, u"Dollar sign"_s},
    {"CheckBox12", u" %"_s, {35, 232, 36, 22}, u"Percent sign"_s},
    {"CheckBox30", u" \""_s, {35, 256, 28, 22}, u"Quotation mark"_s},
    {"CheckBox27", u" ~"_s, {35, 280, 31, 22}, u"Tilde"_s},
    {"CheckBox23", u"<>"_s, {35, 304, 36, 22}, u"Less-than and greater-than signs"_s},
    {"CheckBox16", u" +"_s, {36, 332, 31, 22}, u"Plus sign"_s},
    {"CheckBox15", u" *"_s, {35, 356, 28, 22}, u"Asterisk"_s},
    {"CheckBox18", u" -"_s, {36, 384, 27, 22}, u"Hyphen"_s},
    {"CheckBox7", u" @"_s, {115, 115, 38, 22}, u"At sign"_s},
    {"CheckBox20", u"/ \\"_s, {115, 140, 30, 22}, u"Slash and backslash"_s},
    {"CheckBox24", u" [ ]"_s, {115, 164, 34, 22}, u"Square brackets"_s},
    {"CheckBox25", u" { }"_s, {115, 188, 36, 22}, u"Curly brackets"_s},
    {"CheckBox14", u" ( )"_s, {115, 212, 36, 22}, u"Parentheses"_s},
    {"CheckBox26", u" _"_s, {115, 236, 31, 22}, u"Underscore"_s},
    {"CheckBox17", u" ,"_s, {115, 260, 26, 22}, u"Comma"_s},
    {"CheckBox33", u" ;"_s, {115, 284, 26, 22}, u"Semicolon"_s},
    {"CheckBox19", u" ."_s, {115, 308, 26, 22}, u"Full stop"_s},
    {"CheckBox34", u" |"_s, {115, 332, 25, 22}, u"Vertical bar"_s},
    {"CheckBox21", u" :"_s, {115, 356, 26, 22}, u"Colon"_s},
    {"CheckBox35", u" ="_s, {115, 384, 31, 22}, u"Equals sign"_s},
};

} // namespace

LetterFrequencyPage::LetterFrequencyPage(Services &services, TextAreaWidget &textArea,
                                         QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_textArea(textArea)
{
    setObjectName(u"TabSheet4"_s);

    // An outline in the page's own background colour, behind everything else.
    Shape1 = PlaceControl<QFrame>(this, "Shape1", {20, 18, 161, 448});
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(1);
    QPalette outline = Shape1->palette();
    outline.setColor(QPalette::WindowText, outline.color(QPalette::Window));
    Shape1->setPalette(outline);

    Label6 = PlaceControl<QLabel>(this, "Label6", {76, 33, 40, 16}, u"Select:"_s);
    Label6->setFont(ArialFont(12, true));

    Button14 = PlaceControl<QPushButton>(this, "Button14", {228, 25, 120, 24}, u"<< Count! >>"_s);
    Button14->setFont(ArialFont(13, true));

    ListBox2 = SmallControl<QListWidget>(this, "ListBox2", {212, 72, 163, 385});
    ListBox2->setAccessibleName(u"Letter frequency"_s);
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    // The desktop's information-tip colours: black on pale yellow in the usual light scheme, and
    // still readable under a dark theme, whose tips are light on dark.
    const QPalette theme = ListBox2->palette();
    SetColours(ListBox2, theme.color(QPalette::ToolTipBase), theme.color(QPalette::ToolTipText));

    createClassBoxes();

    Button20 = SmallControl<QPushButton>(this, "Button20", {35, 408, 116, 22}, u"Select All"_s);
    Button21 = SmallControl<QPushButton>(this, "Button21", {36, 435, 115, 22}, u"Unselect All"_s);
    Button22 = SmallControl<QPushButton>(this, "Button22", {212, 464, 75, 24}, u"Save List as"_s);
    Button23 = SmallControl<QPushButton>(this, "Button23", {300, 464, 75, 24}, u"Clear"_s);

    const auto box
        = [this](const char *name) { return findChild<QCheckBox *>(QLatin1StringView(name)); };
    SetTabOrder({ListBox2,          box("CheckBox4"),  box("CheckBox5"),  box("CheckBox7"),
                 box("CheckBox8"),  box("CheckBox10"), box("CheckBox11"), box("CheckBox12"),
                 box("CheckBox13"), box("CheckBox14"), box("CheckBox15"), box("CheckBox16"),
                 box("CheckBox17"), box("CheckBox18"), box("CheckBox19"), box("CheckBox20"),
                 box("CheckBox21"), Button14,          box("CheckBox22"), box("CheckBox23"),
                 box("CheckBox24"), box("CheckBox25"), box("CheckBox26"), box("CheckBox27"),
                 box("CheckBox30"), box("CheckBox33"), box("CheckBox34"), box("CheckBox35"),
                 Button20,          Button21,          Button22,          Button23});

    for (const auto &[button, handler] : {std::pair{Button14, &LetterFrequencyPage::Button14Click},
                                          std::pair{Button20, &LetterFrequencyPage::Button20Click},
                                          std::pair{Button21, &LetterFrequencyPage::Button21Click},
                                          std::pair{Button22, &LetterFrequencyPage::Button22Click},
                                          std::pair{Button23, &LetterFrequencyPage::Button23Click}})
        ConnectCommand(m_services, button, &QPushButton::clicked, this, handler);
}

void LetterFrequencyPage::createClassBoxes()
{
    for (const ClassBoxPlace &place : ClassBoxPlaces) {
        auto *box = PlaceControl<QCheckBox>(this, place.name, place.geometry, place.caption);
        box->setFont(ArialFont(place.spokenName.isEmpty() ? 11 : 16));
        if (!place.spokenName.isEmpty())
            box->setAccessibleName(place.spokenName);
        // This style's indicator and gap are wider than the layout's widths allow for: a box
        // grows to show its whole caption, which still fits its column.
        box->resize(std::max(place.geometry.width(), box->sizeHint().width()),
                    place.geometry.height());
        const auto index = std::ranges::find(ClassBoxNames, std::string_view(place.name));
        m_classBoxes[std::distance(ClassBoxNames.begin(), index)] = box;
    }
    m_classBoxes.front()->setChecked(true); // "Characters (A...Z)"
}

void LetterFrequencyPage::setAllClassBoxes(bool ticked)
{
    for (QCheckBox *box : m_classBoxes)
        box->setChecked(ticked);
}

void LetterFrequencyPage::Button14Click()
{
    ClassSelection ticked{};
    std::ranges::transform(m_classBoxes, ticked.begin(),
                           [](const QCheckBox *box) { return box->isChecked(); });
    const BusyCursor busy;
    ListBox2->clear();
    ListBox2->addItems(LetterFrequencyLines(m_textArea.runBytes(), ticked));
}

void LetterFrequencyPage::Button20Click()
{
    setAllClassBoxes(true);
}

void LetterFrequencyPage::Button21Click()
{
    setAllClassBoxes(false);
}

void LetterFrequencyPage::Button22Click()
{
    SaveToChosenFile(m_services, TextFileKind, [this](const QString &path) {
        QStringList lines;
        for (int row = 0; row < ListBox2->count(); ++row)
            lines.append(ListBox2->item(row)->text());
        SaveFile(path, LinesWithCrLf(lines));
    });
}

void LetterFrequencyPage::Button23Click()
{
    ListBox2->clear();
}
