// The help pages, sounds and pictures built into the program (":/...").
#pragma once

// Makes them available; call before using a ":/" path. Safe to call again.
void LoadBuiltInResources();
