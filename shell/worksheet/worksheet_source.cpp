#include "shell/worksheet/worksheet_source.h"

#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"

#include <utility>

namespace {

class WindowWorksheetSource : public WorksheetSource {
public:
    WorksheetWriter& NewWorksheetWriter() override { return NewWorksheet()->view->grid(); }
};

WorksheetSource* installedSource = nullptr;

} // namespace

WorksheetSource& TheWorksheetSource()
{
    static WindowWorksheetSource windows;
    return installedSource ? *installedSource : windows;
}

WorksheetSource* InstallWorksheetSource(WorksheetSource* source)
{
    return std::exchange(installedSource, source);
}
