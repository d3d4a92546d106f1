// The one shape of every installable service: an interface, an Install...
// function that takes the new implementation (nullptr: the default one) and
// returns the one it replaces, and a scoped guard built from the two that
// tests use:
//
//     RecordingPrompt prompt;
//     ScopedUserPrompt scoped(prompt);   // until the end of the scope
//
// The guard puts back whatever was installed before it, so guards nest.
#pragma once

template <class Service, Service* (*Install)(Service*)>
class ScopedInstall {
public:
    explicit ScopedInstall(Service& service) : previous_(Install(&service)) {}
    ~ScopedInstall() { Install(previous_); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    Service* previous_;
};
