// "Print Grid": page range, scaling, printer set-up and margins before a
// worksheet is printed or previewed. Every change of scale, printer or
// margins paginates the sheet again.
#pragma once

#include "shell/print/print_choice_buttons.h"

#include <QDialog>

#include <functional>

class GridPrinter;
class QButtonGroup;
class QLineEdit;
class QSpinBox;

class PrintGridDialog : public QDialog {
    Q_OBJECT
public:
    enum Choice { PrintChoice = PrintDialogPrint, PreviewChoice = PrintDialogPreview };
    enum Scaling { FitToPage = 0, NoScaling = 1, ScaledBy = 2 };

    // `paginate` gives the page count of the whole sheet at a scale percent
    // (0: fit); `printer` takes the margins. The dialog starts from
    // WorksheetPrint and changes its scale and page count.
    PrintGridDialog(GridPrinter& printer, std::function<int(int)> paginate, QWidget* parent = nullptr);

    int choice = PrintChoice;
    int rangeChoice() const;
    int fromPage() const;
    int toPage() const;
    int pageCount() const { return pageCount_; }

    // The scaling buttons and the percent field, as the user works them.
    void chooseScaling(int scaling);
    void percentChanged();
    void editMargins();
    void setUpPrinter();

    QButtonGroup* rangeGroup = nullptr;
    QButtonGroup* scalingGroup = nullptr;
    QSpinBox* from = nullptr;
    QSpinBox* to = nullptr;
    QLineEdit* pages = nullptr;
    QSpinBox* percent = nullptr;

private:
    void repaginate();

    GridPrinter& printer_;
    std::function<int(int)> paginate_;
    int pageCount_ = 0;
};
