#include "ephemeris/pages/body_selection_dialog.h"

#include "ephemeris/positions/body_selection_rows.h"
#include "ephemeris/pages/body_selection_tree.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

BodySelectionDlg::BodySelectionDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BodySelectionDlg"));
    setWindowTitle(QStringLiteral("Body Selection"));
    tree_ = new CMultiTree(this);
    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setReadOnly(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* reset = new QPushButton(QStringLiteral("Reset"), this);
    ok->setObjectName(QStringLiteral("OK"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    reset->setObjectName(QStringLiteral("Reset"));
    ok->setDefault(true);
    cancel->setAutoDefault(false);
    reset->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &BodySelectionDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &BodySelectionDlg::reject);
    connect(reset, &QPushButton::clicked, this, &BodySelectionDlg::Reset);

    auto* grid = new QGridLayout(this);
    grid->addWidget(tree_, 0, 0, 6, 1);
    grid->addWidget(ok, 0, 1);
    grid->addWidget(cancel, 1, 1);
    grid->addWidget(reset, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Multiple\nselections"), this), 3, 1);
    grid->addWidget(status_, 4, 1);
    grid->setRowStretch(5, 1);
    resize(340, 420);
}

QString BodySelectionDlg::statusText() const
{
    return status_->text();
}

void BodySelectionDlg::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        initialised_ = true;
        InitDialog();
    }
    QDialog::showEvent(event);
}

void BodySelectionDlg::InitDialog()
{
    if (!caption.isEmpty())
        setWindowTitle(caption);
    tree_->SetMultiSelect(multiSelect);
    status_->setText(multiSelect ? QStringLiteral("Enabled") : QStringLiteral("Disabled"));
    tree_->SetRows(BodyTreeRows());
    tree_->model().SelectIds(selection);
    tree_->ShowModelState();
    tree_->setFocus();
}

void BodySelectionDlg::accept()
{
    selection = tree_->model().SelectedIds();
    minorPlanetChosen = false;
    for (BodyId id : selection) {
        if (IsLoadedMinorPlanet(id))
            minorPlanetChosen = true;
    }
    QDialog::accept();
}

void BodySelectionDlg::Reset()
{
    selection.clear();
    minorPlanetChosen = false;
    tree_->model().DeselectAll();
    tree_->ShowModelState();
}

std::optional<BodyChoice> ChooseBodies(QWidget* parent, const QString& caption, bool multiSelect,
                                       const std::vector<BodyId>& initialSelection)
{
    BodySelectionDlg dialog(parent);
    dialog.caption = caption;
    dialog.multiSelect = multiSelect;
    dialog.selection = initialSelection;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return BodyChoice{dialog.selection, dialog.minorPlanetChosen};
}
