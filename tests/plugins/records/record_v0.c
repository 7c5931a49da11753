/* A record of version 0. */
#define RECORD_VERSION 0
#include "record.h"
