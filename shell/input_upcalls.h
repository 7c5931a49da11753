#pragma once
// What the input hands to the engine's upward table and to the button table.

// Fills the engine's waiting pump, held-button and drag-box slots, the drawing's magic display
// mode, and the actions of the level buttons and RESET BOARD that are still empty. Idempotent;
// at start-up, and at the latest by the first press or key.
void InstallInputHandlers();
