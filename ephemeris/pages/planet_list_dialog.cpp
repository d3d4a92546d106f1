#include "ephemeris/pages/planet_list_dialog.h"

#include "core/bodies/body_name.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

const std::vector<BodyId>& PlanetListIds()
{
    static const std::vector<BodyId> ids = {MercuryId, VenusId, MarsId, JupiterId,
                                            SaturnId, UranusId, NeptuneId, PlutoId};
    return ids;
}

PlanetListDlg::PlanetListDlg(std::vector<BodyId>& planetSelection, QWidget* parent)
    : QDialog(parent), planetSelection_(planetSelection)
{
    setObjectName(QStringLiteral("PlanetListDlg"));
    setWindowTitle(QStringLiteral("One or more Planets"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("planets"));
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (BodyId id : PlanetListIds()) {
        auto* row = new QListWidgetItem(QString::fromStdString(BodyName(id)), list_);
        row->setData(Qt::UserRole, id);
        const bool chosen = std::find(planetSelection_.begin(), planetSelection_.end(), id) != planetSelection_.end();
        row->setSelected(chosen);
    }
    list_->viewport()->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PlanetListDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PlanetListDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(220, 260);
}

bool PlanetListDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on a row selects all eight.
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (list_->itemAt(point)) {
            SelectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PlanetListDlg::SelectAll()
{
    for (int row = 0; row < list_->count(); ++row)
        list_->item(row)->setSelected(true);
}

void PlanetListDlg::accept()
{
    planetSelection_.clear();
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected())
            planetSelection_.push_back(list_->item(row)->data(Qt::UserRole).toInt());
    }
    QDialog::accept();
}
