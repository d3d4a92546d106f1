// "Scrolling": the worksheet grid's drag-scroll delay, key-repeat delay,
// key acceleration and scroll acceleration. Each user of these values keeps
// them to its own range.
#pragma once

#include <QDialog>

class QButtonGroup;
class QLineEdit;

struct ScrollingValues {
    int mouseDelay = 10;
    int keyDelay = 10;
    int keyMode = 10;
    int ballisticMode = 1;  // 0 off, 1 on, 2 speed squared, 3 speed cubed
};

class ScrollingDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScrollingDialog(const ScrollingValues& values, QWidget* parent = nullptr);

    ScrollingValues values() const { return values_; }
    QLineEdit* mouseDelayEdit() const { return mouseDelay_; }
    QLineEdit* keyDelayEdit() const { return keyDelay_; }
    QLineEdit* keyModeEdit() const { return keyMode_; }
    QButtonGroup* ballisticGroup() const { return ballistic_; }

    void accept() override;

private:
    ScrollingValues values_;
    QLineEdit* mouseDelay_ = nullptr;
    QLineEdit* keyDelay_ = nullptr;
    QLineEdit* keyMode_ = nullptr;
    QButtonGroup* ballistic_ = nullptr;
};
