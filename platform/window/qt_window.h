#pragma once
// Shared by the window files of this folder only: the Qt side of the main window.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "platform/window/messages.h"

// The application object, created on first use with the environment's defaults.
bool EnsureApplication();

// The main window's widget, or null before WinCreateWindow.
QWidget* MainWidget();

// Forgets the main window's widget once it has been deleted.
void ForgetMainWidget();

// Queues a translated event (mouse moves coalesce with a move already last in the queue).
void QueueMessage(const WinMessage& message);

// Marks the window invalid without naming a rectangle: the next empty fetch yields a paint.
void MarkPaintPending();

// Copies the back buffer into the widget over `region` (client pixels outside the buffer black).
void PaintBackBuffer(QWidget* widget, const QRegion& region);

// The client rectangles invalidated since the last call, joined; empty when none was named (a
// paint then copies everything). Clears them.
QRegion TakeInvalidRegion();

// Decides what becomes of a pointer move at screen point `global`: false when it is the echo of
// one of our warps (dropped); else true with `*delivered` the position after confinement.
bool FilterPointerMove(QPoint global, QPoint* delivered);

// Forgets the capture after the window lost the foreground.
void DropCaptureOnDeactivation();

// The virtual key of a Qt key event, 0 when it has none.
int VirtualKeyFromQt(int qtKey, bool keypad);

// Text in the edition's code page to Unicode and back (unmappable characters become '?').
QString TextToUnicode(const char* text);
QString TextToUnicode(const char* text, size_t size);
QByteArray UnicodeToText(const QString& text);
