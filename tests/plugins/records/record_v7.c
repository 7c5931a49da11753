/* A record of version 7. */
#define RECORD_VERSION 7
#include "record.h"
