#include "shell/frame/builtin_resources.h"

#include <QtGlobal>

static void InitKelvaneResources()
{
    Q_INIT_RESOURCE(kelvane);
}

void LoadBuiltInResources()
{
    static const bool loaded = [] {
        InitKelvaneResources();
        return true;
    }();
    (void)loaded;
}
