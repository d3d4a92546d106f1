#include "shell/pages/location_dialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

QString LineOf(const QTreeWidgetItem* item)
{
    return item ? item->text(0) : QString();
}

} // namespace

LocationDialog::LocationDialog(const QString& title, std::span<const LocationEntry> table, QWidget* parent)
    : QDialog(parent), table_(table)
{
    setWindowTitle(title);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("tree"));
    tree_->setHeaderHidden(true);
    tree_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    tree_->setUniformRowHeights(true);
    // Whole lines, with a horizontal scroll bar where they are wider.
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    std::vector<QTreeWidgetItem*> latest;  // the latest item of each level
    for (size_t i = 0; i < table.size(); ++i) {
        const int level = table[i].level < 1 ? 1 : table[i].level;
        auto* item = level == 1 || latest.size() < static_cast<size_t>(level - 1)
            ? new QTreeWidgetItem(tree_)
            : new QTreeWidgetItem(latest[static_cast<size_t>(level - 2)]);
        item->setText(0, QString::fromUtf8(table[i].text));
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
        latest.resize(static_cast<size_t>(level));
        latest[static_cast<size_t>(level - 1)] = item;
    }

    display_ = new QPushButton(QStringLiteral("Display"), this);
    display_->setObjectName(QStringLiteral("Display"));
    display_->setDefault(true);
    display_->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(display_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &LocationDialog::onSelectionChanged);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (hasPlace())
            accept();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(display_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_);
    layout->addLayout(buttons);
    resize(720, 480);
}

bool LocationDialog::hasPlace() const
{
    const QTreeWidgetItem* item = tree_->currentItem();
    return item && item->isSelected() && item->parent() && item->childCount() == 0;
}

PlacePick LocationDialog::pick() const
{
    PlacePick pick;
    if (!hasPlace())
        return pick;
    const QTreeWidgetItem* item = tree_->currentItem();
    pick.line = LineOf(item).toStdString();
    pick.parent = LineOf(item->parent()).toStdString();
    pick.grandparent = LineOf(item->parent()->parent()).toStdString();
    const auto index = item->data(0, Qt::UserRole).toULongLong();
    if (index < table_.size())
        pick.zone = table_[index].zone ? table_[index].zone : "";
    return pick;
}

void LocationDialog::onSelectionChanged()
{
    display_->setEnabled(hasPlace());
}
