/* An entry point that reports failure on attach. */
static int record;

int* GetGameData(void) { return &record; }

int __stdcall DllMain(void* module, unsigned reason, void* reserved) { return reason != 1; }
