/* A library that declines to be a game: GetGameData returns null. Reading the answer from data
   gives the library the relocation every plug-in carries. */
static void* volatile answer = 0;

__declspec(dllexport) void* GetGameData(void)
{
    return answer;
}

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    return 1;
}
