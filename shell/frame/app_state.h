// Process-wide state of the application's windows.
#pragma once

#include <QString>

class MainFrameWindow;
class QWidget;

extern int SheetVisible;       // 1 while the selection frame is shown
extern int GraphHidden;        // 1 while the graphics window is hidden
extern int GraphAvailable;     // 1 once a graph was drawn: enables "Graph"
extern int WorksheetComputed;  // 1 once a worksheet was computed: enables Save, Append, Print, Grid
extern int UnregisterOnExit;   // 1 after a confirmed "Unregister": the settings file goes at exit

extern MainFrameWindow* MainFrame;
extern QWidget* SelectionFrame;  // the floating selection sheet's frame, once it exists
extern QWidget* GraphFrame;    // the graphics window, hidden until a graph is drawn
extern QString HelpFilePath;   // folder of the help pages; empty when there is no help

// The selection frame hidden or shown, with SheetVisible following.
void HideSelectionSheet();
void ShowSelectionSheet();
// The graphics window shown (GraphHidden := 0) or hidden (GraphHidden := 1).
void ShowGraphWindow();
void HideGraphWindow();
