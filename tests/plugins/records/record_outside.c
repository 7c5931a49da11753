/* A valid version-6 record whose level map lies far outside the library's image. */
#define RECORD_VERSION 6
#define RECORD_MAP ((const u8*)0x7FFE0000)
#include "record.h"
