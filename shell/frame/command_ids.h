// The program's command numbers: menu items, toolbar buttons and shortcuts
// are found by these.
#pragma once

namespace Command {
enum : int {
    FontSizeIncrease = 254,
    FontSizeDecrease = 255,
    CloseAllGrids = 262,
    GeneralOptions = 1011,
    SelectionOnTop = 32771,
    Timings = 32776,
    PageWhen = 32779,
    PageWhere = 32780,
    PageEphemeris = 32781,
    PageMinorPlanets = 32782,
    PageApproximations = 32783,
    PageOptions = 32784,
    SelectAll = 32789,
    Grid = 32793,
    SelectionSheet = 32794,
    SelectionHelp = 32795,
    Graph = 32797,
    TileVertical = 32806,
    Append = 32807,
    Unregister = 32819,
    UnitSeparators = 32822,
    PreviousWindow = 32824,
    NextWindow = 32825,
    ImportTextFile = 32827,
    FileOpen = 57601,
    FileClose = 57602,
    FileSave = 57603,
    FileSaveAs = 57604,
    PrintSetup = 57606,
    FilePrint = 57607,
    Copy = 57634,
    WindowCascade = 57650,
    WindowTileHorizontal = 57651,
    NextPane = 57680,      // Ctrl+F6: the next worksheet window
    PreviousPane = 57681,  // Shift+F6: the previous one
    About = 57664,
    Exit = 57665,
    HelpTopics = 57667,
};
} // namespace Command
