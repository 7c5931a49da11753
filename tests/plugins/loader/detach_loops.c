/* An entry point that never returns from the detach call. */
static int record;

int* GetGameData(void) { return &record; }

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    volatile int spin = reason == 0;
    while (spin) {
    }
    return 1;
}
