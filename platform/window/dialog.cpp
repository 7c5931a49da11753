/*
 * Runs template-driven modal dialogs on Qt and gives the dialog procedure access to its controls
 * by id. DlgRun converts the template from dialog units to pixels using base units measured from
 * the dialog font, builds each control through MakeControlWidget, sends the init notification,
 * then enters the modal loop. Clicks, Return and Escape arrive through DeliverDialogCommand. While
 * a notification is under way, DlgEnd only records the result, and the widget is closed once the
 * outermost notification returns. Accessors find controls by a linear search of `items`, so the
 * first control with a given id wins.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/window/dialog_widget.h"
#include "platform/window/qt_window.h"

// Caps both the template controls DlgRun builds and the copies DlgCopyControl adds.
constexpr size_t kMaxControls = 1024;

// Called after a dialog is shown, from within its modal loop; when null, nothing is called.
void (*dialogShownHook)(Dialog* dialog);

// Multiplies in 64 bits and rounds halves away from zero: MulDiv(3, 6, 4) is (18 + 2) / 4 = 5,
// where plain division would give 4.
static int MulDiv(int value, int numerator, int denominator)
{
    long long product = (long long)value * numerator;
    long long half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// The 52-letter width divided by 26 is twice the average, then halved with rounding up: 624 pixels
// give 24, then (24 + 1) / 2 = 12. Both units are at least 1, so later divisions by them cannot
// divide by zero.
static void MeasureBaseUnits(const QFont& font, int* baseX, int* baseY)
{
    QFontMetrics metrics(font);
    QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    int width = metrics.horizontalAdvance(alphabet);
    *baseX = std::max(1, (width / 26 + 1) / 2);
    *baseY = std::max(1, metrics.height());
}

// A null name falls back to the substituted face, and a size outside 1 to 99 points falls back to
// 8.
static QFont DialogFont(const char* name, int points)
{
    // The condensed face has the metrics the templates were measured in: at 8 points its base
    // units are 6 x 13 pixels, as the named font's were, so texts fit where they were meant to.
    static bool substituted;
    // The substitution applies to the whole process, so it is registered on the first call only.
    if (!substituted) {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"));
        substituted = true;
    }
    QFont font(QString::fromLatin1(name ? name : "MS Sans Serif"));
    font.setPointSize(points > 0 && points < 100 ? points : 8);
    return font;
}

// Four dialog units make one baseX across and eight make one baseY down. With base units 6 x 13, a
// control at (10, 20) sized 40 x 14 lands at (15, 33) sized 60 x 23.
static QRect UnitsToPixels(const Dialog* dialog, int x, int y, int width, int height)
{
    return QRect(MulDiv(x, dialog->baseX, 4), MulDiv(y, dialog->baseY, 8), MulDiv(width, dialog->baseX, 4),
                 MulDiv(height, dialog->baseY, 8));
}

int DlgTextUnits(const char* fontName, int points, DlgControlKind kind, const char* text)
{
    if (!EnsureApplication())
        return 0;
    QFont font = DialogFont(fontName, points);
    int baseX = 0, baseY = 0;
    MeasureBaseUnits(font, &baseX, &baseY);
    // What the control takes beside its text, read off a control of the kind at a trial width.
    constexpr int kTrialWidth = 400;
    std::unique_ptr<QWidget> trial(MakeBareControl(kind, 0, QString()));
    trial->setFont(font);
    trial->resize(kTrialWidth, trial->sizeHint().height());
    const int room = ControlTextRoom(trial.get());
    // A kind without its own text room (ControlTextRoom gives -1, as an edit field does) adds
    // nothing beside the text.
    const int beside = room < 0 ? 0 : kTrialWidth - room;
    const int pixels = WidestLine(font, TextToUnicode(text ? text : "").split(QLatin1Char('\n'))) + beside;
    // Converts pixels to dialog units, rounding up: 100 pixels at baseX 6 give (400 + 5) / 6 = 67
    // units, which map back to at least 100 pixels.
    return (pixels * 4 + baseX - 1) / baseX;
}

DialogItem* FindDialogItem(Dialog* dialog, int id)
{
    for (DialogItem& item : dialog->items)
        if (item.id == id)
            return &item;
    return nullptr;
}

// Commands after DlgEnd are dropped. The counter keeps DlgEnd from closing the widget while the
// procedure runs; done() is called here only once the outermost notification has returned.
void DeliverDialogCommand(Dialog* dialog, int id)
{
    if (dialog->ended)
        return;
    dialog->notifying++;
    if (dialog->proc)
        dialog->proc(dialog, DlgCommand, id);
    dialog->notifying--;
    if (dialog->ended && dialog->notifying == 0)
        dialog->widget->done(dialog->result);
}

// Escape and the close box come through reject. Instead of closing, they deliver command 2 and
// leave ending the dialog to the procedure.
void DialogWidget::reject()
{
    DeliverDialogCommand(dialog, 2);
}

// Return presses the focused push button, else the first enabled default button in template order,
// else delivers command 1. Other keys keep QDialog's handling.
void DialogWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        focused->click();
        return;
    }
    for (const DialogItem& item : dialog->items)
        if (item.kind == DlgDefaultButton && item.widget->isEnabled()) {
            static_cast<QPushButton*>(item.widget)->click();
            return;
        }
    DeliverDialogCommand(dialog, 1);
}

void DialogWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // From inside the modal loop, so that the hook can end the dialog.
    if (dialogShownHook)
        QTimer::singleShot(0, this, [this] {
            // Checked again because the hook may have been cleared between the show and the queued
            // call.
            if (dialogShownHook)
                dialogShownHook(dialog);
        });
}

int DlgRun(const DlgTemplate* dialogTemplate, DlgProc proc)
{
    if (!dialogTemplate || !EnsureApplication())
        return -1;
    // Nests over the topmost modal dialog when one is open, else over the main window.
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : MainWidget();
    // The Dialog and its widget live in this stack frame, so a Dialog pointer is good only until
    // DlgRun returns.
    Dialog dialog{};
    DialogWidget widget(&dialog, owner);
    dialog.widget = &widget;
    dialog.proc = proc;
    QFont font = DialogFont(dialogTemplate->fontName, dialogTemplate->fontPoints);
    widget.setFont(font);
    // Base units must be measured before any UnitsToPixels call, including the fixed size below.
    MeasureBaseUnits(font, &dialog.baseX, &dialog.baseY);
    widget.setWindowTitle(TextToUnicode(dialogTemplate->caption ? dialogTemplate->caption : ""));
    widget.setFixedSize(UnitsToPixels(&dialog, 0, 0, dialogTemplate->width, dialogTemplate->height).size());

    // A null control array means no controls, and the count is clamped to 0 through 1024.
    int count = dialogTemplate->controls ? std::clamp(dialogTemplate->controlCount, 0, int(kMaxControls)) : 0;
    for (int i = 0; i < count; i++) {
        const DlgControl& control = dialogTemplate->controls[i];
        QRect rect = UnitsToPixels(&dialog, control.x, control.y, control.width, control.height);
        QWidget* child = MakeControlWidget(&dialog, control.kind, control.style, rect, control.text);
        dialog.items.push_back(DialogItem{control.id, control.kind, control.style, child});
    }

    dialog.notifying++;
    if (proc)
        proc(&dialog, DlgInit, 0);
    dialog.notifying--;
    // A procedure that ends the dialog during init gets its result back without the dialog ever
    // being shown.
    if (dialog.ended)
        return dialog.result;
    // exec returns the value passed to done(), which comes from DlgEnd or DeliverDialogCommand.
    return widget.exec();
}

void DlgEnd(Dialog* dialog, int result)
{
    if (dialog->ended)
        return;
    dialog->ended = true;
    dialog->result = result;
    // During a notification, the close waits for DeliverDialogCommand. During init the widget is
    // not visible yet, and DlgRun returns the result itself.
    if (dialog->notifying == 0 && dialog->widget->isVisible())
        dialog->widget->done(result);
}

void DlgSetTitle(Dialog* dialog, const char* title)
{
    dialog->widget->setWindowTitle(TextToUnicode(title));
}

void DlgSetItemText(Dialog* dialog, int id, const char* text)
{
    DialogItem* item = FindDialogItem(dialog, id);
    if (!item)
        return;
    QString unicode = TextToUnicode(text);
    if (auto* label = qobject_cast<QLabel*>(item->widget))
        label->setText(unicode);
    else if (auto* edit = qobject_cast<QLineEdit*>(item->widget))
        edit->setText(unicode);
    else if (auto* button = qobject_cast<QAbstractButton*>(item->widget))
        button->setText(unicode);
    // Each new text starts again from the dialog font and shrinks only if it overflows, so a
    // shorter text regains full size.
    FitControlText(item->widget, dialog->widget->font());
}

int DlgGetItemTextOverflow(Dialog* dialog, int id)
{
    DialogItem* item = FindDialogItem(dialog, id);
    return item ? ControlTextOverflow(item->widget) : 0;
}

static QString ItemText(DialogItem* item)
{
    if (auto* label = qobject_cast<QLabel*>(item->widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(item->widget))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(item->widget))
        return button->text();
    if (auto* list = qobject_cast<QComboBox*>(item->widget))
        return list->currentText();
    return QString();
}

int DlgGetItemText(Dialog* dialog, int id, char* buffer, int capacity)
{
    if (!buffer || capacity < 1)
        return 0;
    buffer[0] = 0;
    DialogItem* item = FindDialogItem(dialog, id);
    if (!item)
        return 0;
    QByteArray text = UnicodeToText(ItemText(item));
    // With capacity 4 and the text "12345", the buffer gets "123" and 3 is returned.
    int length = int(std::min<qsizetype>(text.size(), capacity - 1));
    std::memcpy(buffer, text.constData(), size_t(length));
    buffer[length] = 0;
    return length;
}

unsigned DlgGetItemUnsigned(Dialog* dialog, int id, bool* valid)
{
    *valid = false;
    DialogItem* item = FindDialogItem(dialog, id);
    if (!item)
        return 0;
    QString text = ItemText(item).trimmed();
    if (text.isEmpty())
        return 0;
    unsigned long long value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + unsigned(c.unicode() - '0');
        // Checked after each digit, so the running value stays far below 2^64: "4294967296" fails
        // on its last digit.
        if (value > 0xFFFFFFFFull)
            return 0;
    }
    *valid = true;
    return unsigned(value);
}

void DlgSetCheck(Dialog* dialog, int id, bool checked)
{
    if (DialogItem* item = FindDialogItem(dialog, id))
        if (auto* box = qobject_cast<QCheckBox*>(item->widget))
            box->setChecked(checked);
}

bool DlgGetCheck(Dialog* dialog, int id)
{
    DialogItem* item = FindDialogItem(dialog, id);
    auto* box = item ? qobject_cast<QCheckBox*>(item->widget) : nullptr;
    return box && box->isChecked();
}

static QComboBox* FindList(Dialog* dialog, int id)
{
    DialogItem* item = FindDialogItem(dialog, id);
    return item ? qobject_cast<QComboBox*>(item->widget) : nullptr;
}

void DlgAddListItem(Dialog* dialog, int id, const char* text)
{
    if (QComboBox* list = FindList(dialog, id)) {
        int selected = list->currentIndex();
        const QString entry = TextToUnicode(text);
        list->addItem(entry);
        list->setCurrentIndex(selected);  // adding never selects, as in the original lists
        FitListEntry(list, entry, dialog->widget->font());
    }
}

void DlgSelectListItem(Dialog* dialog, int id, int index)
{
    if (QComboBox* list = FindList(dialog, id))
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

int DlgGetListSelection(Dialog* dialog, int id)
{
    QComboBox* list = FindList(dialog, id);
    return list ? list->currentIndex() : -1;
}

void DlgEnableItem(Dialog* dialog, int id, bool enabled)
{
    if (DialogItem* item = FindDialogItem(dialog, id))
        item->widget->setEnabled(enabled);
}

void DlgFocusItem(Dialog* dialog, int id)
{
    if (DialogItem* item = FindDialogItem(dialog, id))
        item->widget->setFocus();
}

void DlgCopyControl(Dialog* dialog, int sourceId, int newId, int dx, int dy, const char* text)
{
    DialogItem* source = FindDialogItem(dialog, sourceId);
    // The new id must be unused, and the control cap must not yet be reached.
    if (!source || FindDialogItem(dialog, newId) || dialog->items.size() >= kMaxControls)
        return;
    DialogItem copy = *source;
    // The pixel rectangle is taken from the source's current geometry and is not converted from
    // units again.
    QRect rect = source->widget->geometry().translated(dx, dy);
    QFont font = source->widget->font();
    copy.id = newId;
    copy.widget = MakeControlWidget(dialog, copy.kind, copy.style, rect, text);
    // Set again after MakeControlWidget, which gives a drop-down only its closed-box height.
    copy.widget->setGeometry(rect);
    // Fitting starts from the source's current font, which may already be shrunk, rather than from
    // the dialog font.
    FitControlText(copy.widget, font);
    dialog->items.push_back(copy);
    // Children added to a visible parent stay hidden until shown.
    if (dialog->widget->isVisible())
        copy.widget->show();
}

WinRect DlgGetItemRect(Dialog* dialog, int id)
{
    DialogItem* item = FindDialogItem(dialog, id);
    if (!item)
        return WinRect{};
    QRect r = item->widget->geometry();
    // Right and bottom are exclusive, computed as left + width, unlike QRect::right(), which is
    // one less.
    return WinRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void DlgGetBaseUnits(Dialog* dialog, int* baseX, int* baseY)
{
    *baseX = dialog->baseX;
    *baseY = dialog->baseY;
}

// Falls back to 8 x 16 without an application. Otherwise it scales the dialog font's units by 8/6
// across and 16/13 down, rounding to nearest: font units 6 x 13 give exactly 8 x 16.
void DlgGetSystemBaseUnits(int* baseX, int* baseY)
{
    *baseX = 8;
    *baseY = 16;
    if (!EnsureApplication())
        return;
    int dialogX = 0, dialogY = 0;
    MeasureBaseUnits(DialogFont(nullptr, 8), &dialogX, &dialogY);
    *baseX = (dialogX * 8 + 3) / 6;
    *baseY = (dialogY * 16 + 6) / 13;
}

WinRect DlgGetFrameRect(Dialog* dialog)
{
    // frameGeometry includes the window system's frame, which geometry leaves out.
    QRect frame = dialog->widget->frameGeometry();
    return WinRect{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void DlgMove(Dialog* dialog, int left, int top)
{
    dialog->widget->move(left, top);
}
