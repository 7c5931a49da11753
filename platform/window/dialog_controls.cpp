/*
 * Builds the Qt widgets behind dialog controls and keeps their captions within the room each
 * control gives them. MakeBareControl maps a control kind to a widget. MakeControlWidget parents
 * that widget to the dialog, places it, fits its text and connects button clicks to
 * DeliverDialogCommand. Text room comes from the current style's content rectangles and widest
 * lines from fractional font metrics. FitControlText and FitListEntry shrink the font by quarter
 * points until the text fits or the size reaches three quarters of the dialog font.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QValidator>

#include <algorithm>
#include <cmath>

#include "platform/window/dialog_widget.h"
#include "platform/window/qt_window.h"

// The edit field's filters: digits only, and no text wider than the field shows.
class FieldValidator : public QValidator {
public:
    FieldValidator(QLineEdit* edit, unsigned style) : QValidator(edit), edit(edit), style(style) {}

    // Invalid makes QLineEdit refuse the edit, so a typed or pasted text that breaks either rule
    // is dropped. With both styles set, both rules must hold.
    State validate(QString& input, int&) const override
    {
        if (style & DlgDigitsOnly)
            for (QChar c : input)
                if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                    return Invalid;
        if ((style & DlgNoScroll) && edit->fontMetrics().horizontalAdvance(input) > VisibleWidth())
            return Invalid;
        return Acceptable;
    }

private:
    // The frame and the text margins of a line edit take about four pixels on each side.
    int VisibleWidth() const { return edit->width() - 8; }

    QLineEdit* edit;
    unsigned style;
};

static QWidget* MakeEdit(unsigned style, const QString& text)
{
    auto* edit = new QLineEdit(text);
    if (style & (DlgDigitsOnly | DlgNoScroll))
        edit->setValidator(new FieldValidator(edit, style));
    return edit;
}

static QWidget* MakeStatic(unsigned style, const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Qt::Alignment horizontal = (style & DlgAlignRight)    ? Qt::AlignRight
                               : (style & DlgAlignCenter) ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

// Gives the width in pixels a control leaves for its text, read from the style's content rectangle
// for its kind. It returns -1 for other kinds, such as edit fields, which ControlTextOverflow
// treats as fitting.
int ControlTextRoom(QWidget* widget)
{
    QStyle* style = widget->style();
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // A default button's frame can narrow the contents, so the option must carry that feature.
        if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->contentsRect().width();
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        // Measures the text area of the closed box, beside its arrow.
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    }
    return -1;
}

// The lines a control may show: a caption's lines, or every entry of a list (any may be chosen).
static QStringList LinesOf(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().split(QLatin1Char('\n'));
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().split(QLatin1Char('\n'));
    QStringList entries;
    if (auto* list = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < list->count(); ++i) entries.append(list->itemText(i));
    return entries;
}

int WidestLine(const QFont& font, const QStringList& lines)
{
    // Text is laid out at fractional advances: the whole-pixel sum can fall short of it.
    QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return int(std::ceil(widest));
}

int ControlTextOverflow(QWidget* widget)
{
    int room = ControlTextRoom(widget);
    if (room < 0) return 0;
    return WidestLine(widget->font(), LinesOf(widget)) - room;
}

// Steps of a quarter point down to three quarters of the dialog's size: a caption that still does
// not fit then is the template's fault, not the face's.
constexpr qreal kFitStep = 0.25;
constexpr qreal kSmallestFit = 0.75;

// Sets `widget` smaller from the size it has, step by step, while `overflows` holds.
template <typename Overflows>
static void ShrinkWhile(QWidget* widget, const QFont& dialogFont, Overflows overflows)
{
    // Example: a dialog at 8 points allows sizes 8, 7.75 and so on down to 6, and a widget already
    // at 6 is not shrunk further.
    const qreal smallest = dialogFont.pointSizeF() * kSmallestFit;
    QFont font = widget->font();
    // Tests before each step, so text that fits keeps its size, and the loop stops before passing
    // the floor.
    while (overflows() && font.pointSizeF() - kFitStep >= smallest) {
        font.setPointSizeF(font.pointSizeF() - kFitStep);
        widget->setFont(font);
    }
}

void FitControlText(QWidget* widget, const QFont& dialogFont)
{
    widget->setFont(dialogFont);
    ShrinkWhile(widget, dialogFont, [widget] { return ControlTextOverflow(widget) > 0; });
}

// Only the new entry is measured, starting from the font earlier entries left. The list's font
// therefore only shrinks and is never reset to the dialog font here.
void FitListEntry(QComboBox* list, const QString& entry, const QFont& dialogFont)
{
    ShrinkWhile(list, dialogFont, [list, &entry] { return WidestLine(list->font(), {entry}) > ControlTextRoom(list); });
}

// Makes a parentless widget for `kind`. DlgTextUnits uses one as a throwaway trial, and
// MakeControlWidget parents it.
QWidget* MakeBareControl(DlgControlKind kind, unsigned style, const QString& unicode)
{
    QWidget* widget = nullptr;
    switch (kind) {
    case DlgStatic:
        widget = MakeStatic(style, unicode);
        break;
    case DlgEdit:
        widget = MakeEdit(style, unicode);
        break;
    case DlgButton:
    case DlgDefaultButton: {
        auto* button = new QPushButton(unicode);
        button->setDefault(kind == DlgDefaultButton);
        widget = button;
        break;
    }
    case DlgCheckBox:
        widget = new QCheckBox(unicode);
        break;
    case DlgDropDown: {
        auto* list = new QComboBox();
        list->setEditable(false);
        widget = list;
        break;
    }
    }
    return widget;
}

QWidget* MakeControlWidget(Dialog* dialog, DlgControlKind kind, unsigned style, const QRect& rect,
                           const char* text)
{
    QWidget* widget = MakeBareControl(kind, style, TextToUnicode(text ? text : ""));
    widget->setParent(dialog->widget);
    if (kind == DlgDropDown) {
        // The template's height is the open list's; the closed box takes its font's height.
        auto* list = static_cast<QComboBox*>(widget);
        // Example: a template height of 100 pixels, a box of 24 and rows of 15 give (100 - 24) /
        // 15 = 5 visible entries, with a minimum of 1.
        int boxHeight = list->sizeHint().height();
        int rowHeight = list->fontMetrics().height() + 2;
        list->setMaxVisibleItems(std::max(1, (rect.height() - boxHeight) / std::max(1, rowHeight)));
        widget->setGeometry(rect.x(), rect.y(), rect.width(), boxHeight);
    } else {
        widget->setGeometry(rect);
    }
    // Fitted after the geometry is set, because the text room depends on the widget's width.
    FitControlText(widget, dialog->widget->font());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // The id is looked up at click time, so a copy whose item DlgCopyControl pushes after this
        // connection still reports its own id.
        QObject::connect(button, &QAbstractButton::clicked, button, [dialog, widget] {
            for (const DialogItem& item : dialog->items)
                if (item.widget == widget) {
                    DeliverDialogCommand(dialog, item.id);
                    return;
                }
        });
    }
    return widget;
}
