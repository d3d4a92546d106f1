// The computing core's one way of telling the user something: a message
// box that the shell shows. The shell installs its hook at start-up; tests
// install one that records the messages.
#pragma once

#include "core/seams/scoped_install.h"

class NotifyHook {
public:
    virtual ~NotifyHook() = default;
    // Shows `message` to the user (UTF-8) and returns when it was dismissed.
    virtual void Show(const char* message) = 0;
};

// Installs the hook (nullptr: messages go to the standard error stream) and
// returns the one it replaces. The caller keeps ownership.
NotifyHook* InstallNotifyHook(NotifyHook* hook);
using ScopedNotifyHook = ScopedInstall<NotifyHook, &InstallNotifyHook>;

// Tells the user `message` through the installed hook.
void Notify(const char* message);
