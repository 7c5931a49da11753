#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

#include "platform/window/dialog_widget.h"
#include "platform/window/qt_window.h"

// The edit field's filters: digits only, and no text wider than the field shows.
class FieldValidator : public QValidator {
public:
    FieldValidator(QLineEdit* edit, unsigned style) : QValidator(edit), edit(edit), style(style) {}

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

QWidget* MakeControlWidget(Dialog* dialog, DlgControlKind kind, unsigned style, const QRect& rect,
                           const char* text)
{
    QString unicode = TextToUnicode(text ? text : "");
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
    widget->setParent(dialog->widget);
    if (kind == DlgDropDown) {
        // The template's height is the open list's; the closed box takes its font's height.
        auto* list = static_cast<QComboBox*>(widget);
        int boxHeight = list->sizeHint().height();
        int rowHeight = list->fontMetrics().height() + 2;
        list->setMaxVisibleItems(std::max(1, (rect.height() - boxHeight) / std::max(1, rowHeight)));
        widget->setGeometry(rect.x(), rect.y(), rect.width(), boxHeight);
    } else {
        widget->setGeometry(rect);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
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
