/* A well-formed plug-in: pointers that need relocation, an entry point that records its call,
   and a function of four arguments. */
typedef struct {
    int* first;
    int* last;
    const char* text;
} Record;

static int table[4] = {11, 22, 33, 44};
static Record record = {&table[0], &table[3], "relocated"};
static void* attachedModule;
static unsigned attachCount;

Record* GetGameData(void) { return &record; }

void* GetAttachedModule(void) { return attachedModule; }

unsigned GetAttachCount(void) { return attachCount; }

int WeighArgs(int a, int b, int c, int d) { return a + 10 * b + 100 * c + 1000 * d; }

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    if (reason == 1) {
        attachedModule = module;
        ++attachCount;
    }
    return 1;
}
