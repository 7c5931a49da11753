/* The library that import.c imports from. */
static int value = 5;

int HelperValue(void) { return *(volatile int*)&value; }

int __stdcall DllMain(void* module, unsigned reason, void* reserved) { return 1; }
