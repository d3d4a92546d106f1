// A page of the selection sheet. The sheet calls initialize() once, when the
// page is first shown (the first page at once), setActive() each time the
// page comes to the front and killActive() before another page does; a page
// that returns false from killActive() stays in front.
#pragma once

#include <QWidget>

class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    bool initialized() const { return initialized_; }
    // Runs initialize() the first time.
    void ensureInitialized();

    virtual void setActive() {}
    virtual bool killActive() { return true; }

protected:
    virtual void initialize() {}

private:
    QString caption_;
    bool initialized_ = false;
};

// A page whose contents arrive with a later part of the program.
class PlaceholderPage : public SettingsPage {
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString& caption, QWidget* parent = nullptr);
};
