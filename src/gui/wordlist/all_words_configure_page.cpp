#include "gui/wordlist/all_words_configure_page.h"

#include "core/common/command_error.h"
#include "core/common/decimal_integer.h"
#include "core/seeklist/seek_file.h"
#include "core/wordlist/phrase_count.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/control_layout.h"
#include "gui/kit/file_dialogs.h"
#include "gui/kit/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Sets a box's text as code does: the item of that text becomes the current one, so that the
// list opens on it; a text that is no item only stands in the edit field.
void SetComboText(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(text);
}

QComboBox *NumberBox(QWidget *parent, const char *name, const QRect &geometry, int first, int last,
                     const QString &initial, const QString &accessibleName)
{
    auto *box = PlaceControl<QComboBox>(parent, name, geometry);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // A typed text stays exactly as typed, without completion. QComboBox itself takes the end of
    // editing (Enter, or leaving the box) for a choice of the item of that text and reports it
    // as activated; cutting that connection leaves activated to real picks from the list.
    box->setCompleter(nullptr);
    QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    for (int value = first; value <= last; ++value)
        box->addItem(QString::number(value));
    SetComboText(box, initial);
    box->setAccessibleName(accessibleName);
    return box;
}

void TextLabel(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    auto *label = PlaceControl<QLabel>(parent, name, {left, top, 0, 0}, caption);
    label->setFont(ArialFont(12));
    label->adjustSize();
}

QCheckBox *OptionBox(QWidget *parent, const char *name, const QRect &geometry,
                     const QString &caption, bool ticked)
{
    auto *box = PlaceControl<QCheckBox>(parent, name, geometry, caption);
    box->setFont(ArialFont(12));
    // Like a label, a check box grows to show its whole caption.
    box->resize(std::max(geometry.width(), box->sizeHint().width()), geometry.height());
    box->setChecked(ticked);
    return box;
}

// The whole number a box holds. A text that is none is named by the box, as screen readers call
// it: «Minimum length: "2a" is an invalid integer».
qint64 BoxNumber(const QComboBox *box)
{
    try {
        return ParseDecimalInteger(box->currentText());
    } catch (const CommandError &error) {
        throw CommandError(box->accessibleName() + u": "_s + error.text());
    }
}

} // namespace

AllWordsConfigurePage::AllWordsConfigurePage(Services &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(u"TabSheet3"_s);
    setFont(ArialFont(12, true));

    auto *title = PlaceControl<QLabel>(this, "Label4", {92, 32, 186, 23}, u"All Words Configure"_s);
    title->setFont(ArialFont(19, true));

    TextLabel(this, "Label3", 148, 93, u"less than"_s);
    m_minimumLength
        = NumberBox(this, "ComboBox1", {212, 88, 40, 23}, 1, 20, u"2"_s, u"Minimum length"_s);
    TextLabel(this, "Label1", 268, 93, u"characters."_s);
    m_lengthFilter
        = OptionBox(this, "CheckBox1", {20, 104, 118, 19}, u"Ignore words with:"_s, true);
    TextLabel(this, "Label5", 148, 127, u"more than"_s);
    m_maximumLength
        = NumberBox(this, "ComboBox2", {212, 120, 40, 23}, 2, 50, u"50"_s, u"Maximum length"_s);
    TextLabel(this, "Label2", 268, 125, u"characters."_s);

    m_exactLengthOnly
        = OptionBox(this, "CheckBox2", {20, 194, 125, 19}, u"List only words with"_s, false);
    m_exactLength
        = NumberBox(this, "ComboBox3", {159, 192, 46, 23}, 1, 20, u"2"_s, u"Exact length"_s);
    TextLabel(this, "Label8", 212, 197, u"characters."_s);

    m_ignoreNumbers = OptionBox(this, "CheckBox6", {20, 256, 109, 19}, u"Ignore numbers."_s, true);
    m_vowelFilter = OptionBox(
        this, "CheckBox3", {20, 320, 320, 19},
        u"Ignore words without the characters 'a', 'e', 'i', 'o', 'u' or 'y'."_s, false);

    auto *okButton = PlaceControl<QPushButton>(this, "Button26", {159, 384, 75, 25}, u"OK"_s);

    createWordChoices();
    SetReadingTabOrder(this);

    ConnectCommand(m_services, m_exactLengthOnly, &QCheckBox::toggled, this,
                   &AllWordsConfigurePage::exactLengthToggled);
    for (const auto &[box, handler] :
         {std::pair{m_minimumLength, &AllWordsConfigurePage::minimumLengthPicked},
          std::pair{m_maximumLength, &AllWordsConfigurePage::maximumLengthPicked},
          std::pair{m_exactLength, &AllWordsConfigurePage::exactLengthPicked}})
        ConnectCommand(m_services, box, &QComboBox::activated, this, handler);
    connect(okButton, &QPushButton::clicked, this, &AllWordsConfigurePage::closeRequested);
    ConnectCommand(m_services, m_chooseStopList, &QPushButton::clicked, this,
                   &AllWordsConfigurePage::chooseStopList);
    ConnectCommand(m_services, m_leaveOut, &QCheckBox::clicked, this,
                   &AllWordsConfigurePage::leaveOutToggled);
}

// Which words count besides the filters, and what a word is: placed in the free rows between
// the page's first controls and below "OK".
void AllWordsConfigurePage::createWordChoices()
{
    TextLabel(this, "letterCaseLabel", 20, 226, u"Letter case:"_s);
    m_letterCase = PlaceControl<QComboBox>(this, "letterCase", {159, 222, 180, 23});
    m_letterCase->setFont(ArialFont(12));
    m_letterCase->addItems({u"Merge A to Z"_s, u"Merge in every alphabet"_s, u"Keep apart"_s});
    m_letterCase->setAccessibleName(u"Letter case"_s);

    TextLabel(this, "phraseWordsLabel", 20, 354, u"Words per phrase:"_s);
    m_unicodeWords
        = OptionBox(this, "unicodeWords", {20, 288, 200, 19}, u"Unicode word boundaries"_s, false);
    m_unicodeWords->setToolTip(u"Find words by Unicode's rules, in every script: \"don't\" "
                               u"and \"3.14\" stay whole, \"world!\" is \"world\", and "
                               u"Chinese, Japanese and Thai fall into their words."_s);

    m_phraseWords = PlaceControl<QSpinBox>(this, "phraseWords", {159, 350, 46, 23});
    m_phraseWords->setRange(1, MaximumPhraseWords);
    TextLabel(this, "minimumFrequencyLabel", 216, 354, u"Minimum frequency:"_s);
    m_minimumFrequency = PlaceControl<QSpinBox>(this, "minimumFrequency", {334, 350, 66, 23});
    m_minimumFrequency->setRange(1, std::numeric_limits<int>::max());
    for (const auto &[box, name] : {std::pair{m_phraseWords, u"Words per phrase"_s},
                                    std::pair{m_minimumFrequency, u"Minimum frequency"_s}}) {
        box->setFont(ArialFont(12));
        box->setAccessibleName(name);
    }

    m_leaveOut = OptionBox(this, "leaveOutWords", {20, 422, 200, 19},
                           u"Leave out the words of a list"_s, false);
    m_chooseStopList
        = PlaceControl<QPushButton>(this, "chooseStopList", {300, 419, 90, 25}, u"Choose…"_s);
    m_chooseStopList->setFont(ArialFont(12));
    m_chooseStopList->setAccessibleName(u"Choose stop list"_s);
    m_stopListFile = PlaceControl<QLineEdit>(this, "stopListFile", {20, 448, 370, 23});
    m_stopListFile->setFont(ArialFont(11));
    m_stopListFile->setReadOnly(true);
    m_stopListFile->setAccessibleName(u"Stop list file"_s);
}

WordListOptions AllWordsConfigurePage::options() const
{
    WordListOptions options;
    options.lengthFilter = m_lengthFilter->isChecked();
    if (options.lengthFilter) {
        options.minimumLength = BoxNumber(m_minimumLength);
        options.maximumLength = BoxNumber(m_maximumLength);
    }
    options.vowelFilter = m_vowelFilter->isChecked();
    options.ignoreNumbers = m_ignoreNumbers->isChecked();
    if (m_leaveOut->isChecked())
        options.stopWords = m_stopWords;
    options.letterCase = LetterCase(m_letterCase->currentIndex());
    options.phraseWords = m_phraseWords->value();
    options.minimumFrequency = m_minimumFrequency->value();
    options.unicodeWords = m_unicodeWords->isChecked();
    return options;
}

bool AllWordsConfigurePage::unicodeWords() const
{
    return m_unicodeWords->isChecked();
}

void AllWordsConfigurePage::chooseStopList()
{
    const std::optional<QString> path = AskOpenFileName(m_services, SeekFileKind);
    if (!path)
        return;
    m_stopWords = ReadSeekFile(*path);
    m_stopListFile->setText(*path);
    m_leaveOut->setChecked(true);
}

void AllWordsConfigurePage::leaveOutToggled()
{
    if (!m_leaveOut->isChecked() || !m_stopListFile->text().isEmpty())
        return;
    m_leaveOut->setChecked(false); // ticked again once a list is chosen
    chooseStopList();
}

void AllWordsConfigurePage::exactLengthToggled()
{
    if (m_exactLengthOnly->isChecked())
        applyExactLength();
    else
        m_lengthFilter->setChecked(false); // the bounds keep their values
}

void AllWordsConfigurePage::exactLengthPicked()
{
    if (m_exactLengthOnly->isChecked())
        applyExactLength();
}

void AllWordsConfigurePage::minimumLengthPicked()
{
    checkPickedRange(m_minimumLength, m_maximumLength, u"2"_s);
}

void AllWordsConfigurePage::maximumLengthPicked()
{
    checkPickedRange(m_maximumLength, m_minimumLength, u"20"_s);
}

// Only words of exactly the chosen length pass: the length filter on, both bounds that length.
void AllWordsConfigurePage::applyExactLength()
{
    m_lengthFilter->setChecked(true);
    SetComboText(m_minimumLength, m_exactLength->currentText());
    SetComboText(m_maximumLength, m_exactLength->currentText());
}

// A pick of a bound: an empty range resets the picked bound to its fallback, which makes the
// range valid whatever the other box holds; then the exact-length shortcut ends (unticking it
// turns the length filter off). A text that is not a number stops here, before any change.
void AllWordsConfigurePage::checkPickedRange(QComboBox *picked, QComboBox *other,
                                             const QString &fallback)
{
    const qint64 pickedValue = BoxNumber(picked);
    const qint64 otherValue = BoxNumber(other);
    const auto [minimum, maximum] = picked == m_minimumLength ? std::pair{pickedValue, otherValue}
                                                              : std::pair{otherValue, pickedValue};
    if (minimum > maximum) {
        m_services.showPlainMessage(u"invalid range!"_s);
        SetComboText(picked, fallback);
    }
    m_exactLengthOnly->setChecked(false);
}
