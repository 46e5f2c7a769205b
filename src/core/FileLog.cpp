#include "core/FileLog.h"
