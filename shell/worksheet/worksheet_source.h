// Where computations get a new worksheet to write into: the program opens
// a worksheet window; tests install a recording source.
#pragma once

#include "core/seams/scoped_install.h"
#include "shell/worksheet/worksheet_writer.h"

class WorksheetSource {
public:
    virtual ~WorksheetSource() = default;
    // A new, empty worksheet titled as every new one ("%s grid %d"); it
    // lives until its window is closed.
    virtual WorksheetWriter& NewWorksheetWriter() = 0;
};

// The source in use: the installed one, else the program's windows.
WorksheetSource& TheWorksheetSource();
// Installs a source (nullptr: back to the program's windows) and returns
// the one it replaces. The caller keeps ownership.
WorksheetSource* InstallWorksheetSource(WorksheetSource* source);
using ScopedWorksheetSource = ScopedInstall<WorksheetSource, &InstallWorksheetSource>;

// A new worksheet from the source in use.
inline WorksheetWriter& NewWorksheetWriter()
{
    return TheWorksheetSource().NewWorksheetWriter();
}
