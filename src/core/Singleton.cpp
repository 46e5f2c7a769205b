#include "core/Singleton.h"

// A function-local static: built on the first call, one per process.
TSingleton &TSingleton::Instance()
{
    static TSingleton instance;
    return instance;
}
