/*
 * Maps Qt key codes to the program's virtual keys: letters, digits and F1 to F12 by their offset
 * from the first code of their run, every other key by table lookup, and 0 for a key with no
 * virtual key.
 */
#include <Qt>

#include "platform/window/keys.h"
#include "platform/window/qt_window.h"

struct KeyPair {
    int qtKey;
    int virtualKey;
};

// Backtab and keypad Enter fold into KeyTab and KeyReturn, so a handler sees one key and reads
// Shift from the message.
static const KeyPair namedKeys[] = {
    {Qt::Key_Backspace, KeyBackspace}, {Qt::Key_Tab, KeyTab},           {Qt::Key_Backtab, KeyTab},
    {Qt::Key_Return, KeyReturn},       {Qt::Key_Enter, KeyReturn},      {Qt::Key_Shift, KeyShift},
    {Qt::Key_Control, KeyControl},     {Qt::Key_Alt, KeyAlt},           {Qt::Key_Pause, KeyPause},
    {Qt::Key_CapsLock, KeyCapsLock},   {Qt::Key_Escape, KeyEscape},     {Qt::Key_Space, KeySpace},
    {Qt::Key_PageUp, KeyPageUp},       {Qt::Key_PageDown, KeyPageDown}, {Qt::Key_End, KeyEnd},
    {Qt::Key_Home, KeyHome},           {Qt::Key_Left, KeyLeft},         {Qt::Key_Up, KeyUp},
    {Qt::Key_Right, KeyRight},         {Qt::Key_Down, KeyDown},         {Qt::Key_Insert, KeyInsert},
    {Qt::Key_Delete, KeyDelete},       {Qt::Key_Menu, KeyMenu},         {Qt::Key_NumLock, KeyNumLock},
    {Qt::Key_ScrollLock, KeyScrollLock},
};

// Searched first, and only under the keypad modifier: a keypad '+' becomes KeyAdd, while a
// main-row '+' is in neither table and gives 0.
static const KeyPair keypadKeys[] = {
    {Qt::Key_Asterisk, KeyMultiply}, {Qt::Key_Plus, KeyAdd},    {Qt::Key_Minus, KeySubtract},
    {Qt::Key_Period, KeyDecimal},    {Qt::Key_Comma, KeyDecimal}, {Qt::Key_Slash, KeyDivide},
};

int VirtualKeyFromQt(int qtKey, bool keypad)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return KeyA + (qtKey - Qt::Key_A);
    // Qt::Key_7 gives Key0 + 7 from the main row and KeyNumpad0 + 7 under the keypad modifier.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? KeyNumpad0 + (qtKey - Qt::Key_0) : Key0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return KeyF1 + (qtKey - Qt::Key_F1);
    if (keypad) {
        for (const KeyPair& pair : keypadKeys)
            if (pair.qtKey == qtKey)
                return pair.virtualKey;
    }
    for (const KeyPair& pair : namedKeys)
        if (pair.qtKey == qtKey)
            return pair.virtualKey;
    return 0;
}
