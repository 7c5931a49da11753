/* A record of version 1. */
#define RECORD_VERSION 1
#include "record.h"
