/* GetGameData never returns; GetSeven does. */
static int seven = 7;

int GetGameData(void)
{
    /* The volatile flag is read afresh each round and stays 1, so GetGameData never returns. */
    volatile int spin = 1;
    while (spin) {
    }
    return 0;
}

int GetSeven(void) { return *(volatile int*)&seven; }

int __stdcall DllMain(void* module, unsigned reason, void* reserved) { return 1; }
