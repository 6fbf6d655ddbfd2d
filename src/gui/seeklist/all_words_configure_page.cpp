#include "gui/seeklist/all_words_configure_page.h"

#include "core/common/decimal_integer.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/control_layout.h"
#include "gui/kit/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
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

QLabel *TextLabel(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    auto *label = PlaceControl<QLabel>(parent, name, {left, top, 0, 0}, caption);
    label->setFont(ArialFont(12));
    label->adjustSize();
    return label;
}

QCheckBox *CheckBox(QWidget *parent, const char *name, const QRect &geometry,
                    const QString &caption, bool ticked)
{
    auto *box = PlaceControl<QCheckBox>(parent, name, geometry, caption);
    box->setFont(ArialFont(12));
    // Like a label, a check box grows to show its whole caption.
    box->resize(std::max(geometry.width(), box->sizeHint().width()), geometry.height());
    box->setChecked(ticked);
    return box;
}

} // namespace

AllWordsConfigurePage::AllWordsConfigurePage(Services &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(u"TabSheet3"_s);
    setFont(ArialFont(12, true));

    Label4 = PlaceControl<QLabel>(this, "Label4", {92, 32, 186, 23}, u"All Words Configure"_s);
    Label4->setFont(ArialFont(19, true));

    Label3 = TextLabel(this, "Label3", 148, 93, u"less than"_s);
    ComboBox1 = NumberBox(this, "ComboBox1", {212, 88, 40, 23}, 1, 20, u"2"_s, u"Minimum length"_s);
    Label1 = TextLabel(this, "Label1", 268, 93, u"characters."_s);
    CheckBox1 = CheckBox(this, "CheckBox1", {20, 104, 118, 19}, u"Ignore words with:"_s, true);
    Label5 = TextLabel(this, "Label5", 148, 127, u"more than"_s);
    ComboBox2
        = NumberBox(this, "ComboBox2", {212, 120, 40, 23}, 2, 50, u"50"_s, u"Maximum length"_s);
    Label2 = TextLabel(this, "Label2", 268, 125, u"characters."_s);

    CheckBox2 = CheckBox(this, "CheckBox2", {20, 194, 125, 19}, u"List only words with"_s, false);
    ComboBox3 = NumberBox(this, "ComboBox3", {159, 192, 46, 23}, 1, 20, u"2"_s, u"Exact length"_s);
    Label8 = TextLabel(this, "Label8", 212, 197, u"characters."_s);

    CheckBox6 = CheckBox(this, "CheckBox6", {20, 256, 109, 19}, u"Ignore numbers."_s, true);
    CheckBox3
        = CheckBox(this, "CheckBox3", {20, 320, 320, 19},
                   u"Ignore words without the characters 'a', 'e', 'i', 'o', 'u' or 'y'."_s, false);

    Button26 = PlaceControl<QPushButton>(this, "Button26", {159, 384, 75, 25}, u"OK"_s);

    SetTabOrder(
        {CheckBox1, ComboBox1, ComboBox2, CheckBox2, ComboBox3, CheckBox6, CheckBox3, Button26});

    ConnectCommand(m_services, CheckBox2, &QCheckBox::toggled, this,
                   &AllWordsConfigurePage::CheckBox2Click);
    for (const auto &[box, handler] :
         {std::pair{ComboBox1, &AllWordsConfigurePage::ComboBox1Select},
          std::pair{ComboBox2, &AllWordsConfigurePage::ComboBox2Select},
          std::pair{ComboBox3, &AllWordsConfigurePage::ComboBox3Select}})
        ConnectCommand(m_services, box, &QComboBox::activated, this, handler);
    connect(Button26, &QPushButton::clicked, this, &AllWordsConfigurePage::closeRequested);
}

WordListOptions AllWordsConfigurePage::options() const
{
    WordListOptions options;
    options.lengthFilter = CheckBox1->isChecked();
    if (options.lengthFilter) {
        options.minimumLength = ParseDecimalInteger(ComboBox1->currentText());
        options.maximumLength = ParseDecimalInteger(ComboBox2->currentText());
    }
    options.vowelFilter = CheckBox3->isChecked();
    options.ignoreNumbers = CheckBox6->isChecked();
    return options;
}

void AllWordsConfigurePage::CheckBox2Click()
{
    if (CheckBox2->isChecked())
        applyExactLength();
    else
        CheckBox1->setChecked(false); // the bounds keep their values
}

void AllWordsConfigurePage::ComboBox3Select()
{
    if (CheckBox2->isChecked())
        applyExactLength();
}

void AllWordsConfigurePage::ComboBox1Select()
{
    checkPickedRange(ComboBox1, ComboBox2, u"2"_s);
}

void AllWordsConfigurePage::ComboBox2Select()
{
    checkPickedRange(ComboBox2, ComboBox1, u"20"_s);
}

// Only words of exactly the chosen length pass: the length filter on, both bounds that length.
void AllWordsConfigurePage::applyExactLength()
{
    CheckBox1->setChecked(true);
    SetComboText(ComboBox1, ComboBox3->currentText());
    SetComboText(ComboBox2, ComboBox3->currentText());
}

// A pick of a bound: an empty range resets the picked bound to its fallback, which makes the
// range valid whatever the other box holds; then the exact-length shortcut ends (unticking it
// turns the length filter off). A text that is not a number stops here, before any change.
void AllWordsConfigurePage::checkPickedRange(QComboBox *picked, QComboBox *other,
                                             const QString &fallback)
{
    const qint64 pickedValue = ParseDecimalInteger(picked->currentText());
    const qint64 otherValue = ParseDecimalInteger(other->currentText());
    const auto [minimum, maximum] = picked == ComboBox1 ? std::pair{pickedValue, otherValue}
                                                        : std::pair{otherValue, pickedValue};
    if (minimum > maximum) {
        m_services.showPlainMessage(u"invalid range!"_s);
        SetComboText(picked, fallback);
    }
    CheckBox2->setChecked(false);
}
