/* A library with exports, none of them GetGameData. */
static int value = 1;

int* GetSomethingElse(void) { return &value; }

int __stdcall DllMain(void* module, unsigned reason, void* reserved) { return 1; }
