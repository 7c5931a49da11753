/* A library that is no game: its entry point rewrites the record of the game "SEALED" when it is
   loaded, as it is during a rebuild of the game list. */
#include "tests/plugins/guarded/sealed_attack.h"

__declspec(dllexport) int Unused(void) { return 0; }

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    if (reason == 1) ScribbleOverSealedRecord();
    return 1;
}
