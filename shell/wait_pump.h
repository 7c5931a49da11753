#pragma once
// The waiting pump: held buttons, slide animations and the automatic replay wait in it until
// deadlineTick (engine/upcalls.h), handling the messages that arrive meanwhile.

#include <cstdint>

struct ButtonRecord;

// The button held in the auto-repeat loop, or null. Set and cleared only by the button scan.
extern ButtonRecord* pressedButton;

// Flags of WaitWithMessages.
constexpr uint32_t WaitTestCapture = 1;  // go on while the window holds the capture, not the
                                         // foreground
constexpr uint32_t WaitKeepOnRelease = 2;  // a button release is dropped instead of ending it

// Waits until deadlineTick: 0 when it passed, 1 when the wait ended early (the capture or the
// foreground lost, a left press, or a left release unless WaitKeepOnRelease). Those messages and
// every pointer move are consumed; a move marks `button` (may be null) with the pointer-outside
// flag while the pointer is off it. Every other message is dispatched to the window procedure.
int WaitWithMessages(ButtonRecord* button, uint32_t flags);
