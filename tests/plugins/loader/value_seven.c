/* Built with value_nine.c at one preferred base: the second image lands where the first
   one ran, and its own code must run there. */
static int unused;

int GetValue(void) { return 7; }

int* GetUnused(void) { return &unused; }

int __stdcall DllMain(void* module, unsigned reason, void* reserved) { return 1; }
