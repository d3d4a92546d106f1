#include "shell/graphics_window.h"

#include "shell/app_state.h"
#include "shell/tool_icons.h"

#include <QCloseEvent>
#include <QWidget>

namespace {

// Closing it only hides it: the window lives for the whole run.
class GraphicsWindow : public QWidget {
public:
    GraphicsWindow() : QWidget(nullptr, Qt::Window)
    {
        setObjectName(QStringLiteral("GRFrame"));
        setWindowTitle(QStringLiteral("Graphics"));
        setWindowIcon(ProgramIcon());
        resize(640, 480);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        GraphHidden = 1;
        hide();
        event->ignore();
    }
};

} // namespace

QWidget* CreateGraphicsWindow()
{
    DestroyGraphicsWindow();
    GraphFrame = new GraphicsWindow;
    GraphHidden = 1;
    return GraphFrame;
}

void DestroyGraphicsWindow()
{
    delete GraphFrame;
    GraphFrame = nullptr;
}
