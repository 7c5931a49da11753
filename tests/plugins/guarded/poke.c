/* Writes and reads any 32-bit address it is given, and has one cell of data of its own. */
static volatile unsigned cell = 7;

__declspec(dllexport) unsigned* GetCell(void) { return (unsigned*)&cell; }

__declspec(dllexport) unsigned Peek(volatile unsigned* address) { return *address; }

__declspec(dllexport) int Poke(volatile unsigned* address, unsigned value)
{
    *address = value;
    return 1;
}

int __stdcall DllMain(void* module, unsigned reason, void* reserved) { return 1; }
