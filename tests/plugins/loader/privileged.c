/* Each export runs one instruction that a 32-bit user-mode process may not run; GetValue is the
   one call that must work after them. */
static unsigned char tableLimitAndBase[6];

int GetValue(void) { return 7; }

int ClearInterrupts(void) { __asm__ volatile("cli"); return 1; }

int ReadPort(void)
{
    unsigned char value;
    __asm__ volatile("inb $0x60, %0" : "=a"(value));
    return value + 1;
}

int WritePort(void) { __asm__ volatile("outb %%al, $0x80" : : "a"(0)); return 1; }

int WriteModelRegister(void) { __asm__ volatile("wrmsr" : : "a"(0), "c"(0x10), "d"(0)); return 1; }

int WriteControlRegister(void) { __asm__ volatile("movl %%eax, %%cr0" : : "a"(0)); return 1; }

int LoadDescriptorTable(void) { __asm__ volatile("lgdt %0" : : "m"(tableLimitAndBase)); return 1; }

int SystemCall(void) { __asm__ volatile(".byte 0x0f, 0x05" : : : "memory"); return 1; }

int SystemEnter(void) { __asm__ volatile("sysenter" : : : "memory"); return 1; }

int __stdcall DllMain(void* module, unsigned reason, void* reserved) { return 1; }
