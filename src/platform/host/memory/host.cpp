#include "platform/host/memory_host.h"
