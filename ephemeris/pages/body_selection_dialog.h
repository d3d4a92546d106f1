// "Body Selection": the tree of every body the program knows, with
// multiple selection ("Target Selection", the "Bodies" button of the
// ephemeris page) or single selection ("Center Selection", the centre of
// the Coordinates dialog).
#pragma once

#include "core/bodies/body_id.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class CMultiTree;
class QLineEdit;

class BodySelectionDlg : public QDialog {
    Q_OBJECT
public:
    explicit BodySelectionDlg(QWidget* parent = nullptr);

    // Set by the caller before the dialog is shown.
    bool multiSelect = true;
    QString caption;                  // empty: "Body Selection"
    std::vector<BodyId> selection;    // the initial selection; the result on OK
    // On OK: set when the selection holds a loaded minor planet.
    bool minorPlanetChosen = false;

    CMultiTree* tree() const { return tree_; }
    QString statusText() const;

    void accept() override;
    void Reset();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Fills the tree and marks the initial selection (once, when first shown).
    void InitDialog();

    CMultiTree* tree_ = nullptr;
    QLineEdit* status_ = nullptr;
    bool initialised_ = false;
};

// What the user chose in the dialog.
struct BodyChoice {
    std::vector<BodyId> bodies;       // in tree order, loaded minor planets last
    bool minorPlanetChosen = false;
};

// Runs the dialog modally; nothing when it is cancelled.
std::optional<BodyChoice> ChooseBodies(QWidget* parent, const QString& caption, bool multiSelect,
                                       const std::vector<BodyId>& initialSelection);
