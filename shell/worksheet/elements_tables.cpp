#include "shell/worksheet/elements_tables.h"

const std::vector<HeaderCellDescription>& ClassicalElementsHeadings()
{
    static const std::vector<HeaderCellDescription> headings = {
        {"a", ""}, {"e", ""}, {"i", ""}, {"\u03A9", "OMEGA"}, {"\u03C9", "omega"}, {"M", ""}, {"n", ""},
    };
    return headings;
}

const std::vector<HeaderCellDescription>& EquinoctialElementsHeadings()
{
    static const std::vector<HeaderCellDescription> headings = {
        {"\u03BB", "L"}, {"a", ""}, {"k", ""}, {"h", ""}, {"q", ""}, {"p", ""}, {"n", ""},
    };
    return headings;
}
