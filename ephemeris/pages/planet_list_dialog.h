// "One or more Planets": the eight planets of the Illumination and
// Rotations tables, chosen in a list.
#pragma once

#include "core/bodies/body_id.h"

#include <QDialog>

#include <vector>

class QListWidget;

// Planet ids in list order, and their names.
const std::vector<BodyId>& PlanetListIds();

class PlanetListDlg : public QDialog {
    Q_OBJECT
public:
    // Shows the rows whose id is in `planetSelection` selected; OK replaces
    // it with the ids of the selected rows in list order.
    explicit PlanetListDlg(std::vector<BodyId>& planetSelection, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }

    void accept() override;
    void SelectAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<BodyId>& planetSelection_;
    QListWidget* list_ = nullptr;
};
