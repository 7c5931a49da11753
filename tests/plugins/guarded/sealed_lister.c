/* A library that declines to be a game, but only after its GetGameData rewrote the record of the
   game "SEALED"; its entry point does nothing. */
#include "tests/plugins/guarded/sealed_attack.h"

__declspec(dllexport) GameData* GetGameData(void)
{
    ScribbleOverSealedRecord();
    return 0;
}

int __stdcall DllMain(void* module, unsigned reason, void* reserved) { return 1; }
