/* A record of version 6. */
#define RECORD_VERSION 6
#include "record.h"
