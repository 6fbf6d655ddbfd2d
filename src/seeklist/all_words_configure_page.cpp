/*
 * Builds the All Words Configure page from fixed-position controls and reads its settings back.
 * The three helpers wrap PlaceControl for the repeated number boxes, fitted labels and check
 * boxes. options() later reads the live controls into WordListOptions.
 */
#include "seeklist/all_words_configure_page.h"

#include "app/control_layout.h"
#include "app/decimal_integer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QComboBox *NumberBox(QWidget *parent, const char *name, const QRect &geometry, int first, int last,
                     const QString &initial, const QString &accessibleName)
{
    // The box is editable, so its text can be any typed value. NoInsert keeps typed text out of
    // the item list.
    auto *box = PlaceControl<QComboBox>(parent, name, geometry);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Both bounds are included: 1 to 20 gives twenty items.
    for (int value = first; value <= last; ++value)
        box->addItem(QString::number(value));
    // This runs after the items are added, so the edit text shows the initial value even if it
    // differs from every item.
    box->setCurrentText(initial);
    box->setAccessibleName(accessibleName);
    return box;
}

QLabel *TextLabel(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    // The label starts with zero size, and adjustSize() then fits it to its caption in the
    // 12-point font.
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
    box->setChecked(ticked);
    return box;
}

} // namespace

AllWordsConfigurePage::AllWordsConfigurePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TabSheet3"_s);
    setFont(ArialFont(12, true));

    Label4 = PlaceControl<QLabel>(this, "Label4", {92, 32, 186, 23}, u"All Words Configure"_s);
    Label4->setFont(ArialFont(19, true));

    Label3 = TextLabel(this, "Label3", 148, 93, u"less than"_s);
    // Minimum length offers 1 to 20 and starts at 2.
    ComboBox1 = NumberBox(this, "ComboBox1", {212, 88, 40, 23}, 1, 20, u"2"_s, u"Minimum length"_s);
    Label1 = TextLabel(this, "Label1", 268, 93, u"characters."_s);
    CheckBox1 = CheckBox(this, "CheckBox1", {20, 104, 118, 19}, u"Ignore words with:"_s, true);
    Label5 = TextLabel(this, "Label5", 148, 127, u"more than"_s);
    // Maximum length offers 2 to 50 and starts at 50.
    ComboBox2
        = NumberBox(this, "ComboBox2", {212, 120, 40, 23}, 2, 50, u"50"_s, u"Maximum length"_s);
    Label2 = TextLabel(this, "Label2", 268, 125, u"characters."_s);

    CheckBox2 = CheckBox(this, "CheckBox2", {20, 194, 125, 19}, u"List only words with"_s, false);
    ComboBox3 = NumberBox(this, "ComboBox3", {159, 192, 46, 23}, 1, 20, u"2"_s, u"Exact length"_s);
    Label8 = TextLabel(this, "Label8", 212, 197, u"characters."_s);

    CheckBox6 = CheckBox(this, "CheckBox6", {20, 256, 109, 19}, u"Ignore numbers."_s, true);
    CheckBox3
        = CheckBox(this, "CheckBox3", {20, 320, 380, 19},
                   u"Ignore words without the characters 'a', 'e', 'i', 'o', 'u' or 'y'."_s, false);

    Button26 = PlaceControl<QPushButton>(this, "Button26", {159, 384, 75, 25}, u"OK"_s);
}

WordListOptions AllWordsConfigurePage::options() const
{
    WordListOptions options;
    // The text is the edit text, not the selected item, so a typed value outside the listed range
    // reaches the options unchanged.
    options.minimumLength = ParseDecimalInteger(ComboBox1->currentText());
    options.maximumLength = ParseDecimalInteger(ComboBox2->currentText());
    options.lengthFilter = CheckBox1->isChecked();
    options.vowelFilter = CheckBox3->isChecked();
    options.ignoreNumbers = CheckBox6->isChecked();
    return options;
}
