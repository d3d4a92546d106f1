// The computing core's one way of telling the user something: a message
// box that the shell shows. The shell installs the hook at start-up; tests
// install one that records the messages.
#pragma once

// Shows `message` to the user (UTF-8) and returns when it was dismissed.
using NotifyHook = void (*)(const char* message);

// Installs the hook (nullptr: messages go to the standard error stream).
void SetNotifyHook(NotifyHook hook);

// Tells the user `message` through the installed hook.
void Notify(const char* message);
