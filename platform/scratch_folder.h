// Scratch folders that the program makes in the system's temporary folder
// (TMPDIR) for a while, such as the pages of a print before they replace
// the chosen file, and removes when done. A process killed before it
// removed one (kill -9) leaves it there for good; the folder's name says
// whose it was, so that a later start can remove those of ended processes.
#pragma once

#include <QString>

#include <string>

// The template of this process's scratch folders, for QTemporaryDir:
// "<TMPDIR>/kelvane-scratch-<pid>-XXXXXX".
QString ScratchFolderTemplate();

// Removes from `folder` the scratch folders, with all they hold, whose
// process has ended and that are this user's; those of a live process
// (another instance printing still), another user's, a link of such a name
// and every other name stay. Returns how many were removed.
int RemoveStaleScratchFolders(const std::string& folder);
