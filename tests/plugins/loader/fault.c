/* GetGameData reads address 0 through a null pointer of its data. */
static volatile int* volatile nowhere;

int GetGameData(void) { return *nowhere; }

int __stdcall DllMain(void* module, unsigned reason, void* reserved) { return 1; }
