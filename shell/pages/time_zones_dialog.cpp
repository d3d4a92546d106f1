#include "shell/pages/time_zones_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TimeZonesDialog::TimeZonesDialog(std::vector<TimeZoneRow> rows, QWidget* parent)
    : QDialog(parent), rows_(std::move(rows))
{
    setObjectName(QStringLiteral("TimeZonesDlg"));
    setWindowTitle(QStringLiteral("Time Zones"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("zones"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({QStringLiteral("Country/State"), QStringLiteral("STD"), QStringLiteral("DST")});
    list_->headerItem()->setTextAlignment(1, Qt::AlignRight);
    list_->headerItem()->setTextAlignment(2, Qt::AlignRight);
    QPalette grey = list_->palette();
    grey.setColor(QPalette::Base, QColor(192, 192, 192));
    grey.setColor(QPalette::AlternateBase, QColor(192, 192, 192));
    list_->setPalette(grey);
    for (size_t i = 0; i < rows_.size(); ++i) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, QString::fromStdString(rows_[i].name));
        item->setText(1, QString::fromStdString(ZoneOffsetText(rows_[i].standardOffset)));
        item->setText(2, QString::fromStdString(ZoneOffsetText(rows_[i].daylightOffset)));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
    }
    const int width = 560;
    list_->setColumnWidth(0, width / 2);
    list_->setColumnWidth(1, width / 5);
    list_->setColumnWidth(2, width / 5);

    auto* insert = new QPushButton(QStringLiteral("Insert"), this);
    insert->setObjectName(QStringLiteral("Insert"));
    insert->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(insert, &QPushButton::clicked, this, [this] {
        if (chosenRow())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemActivated, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(insert);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(width + 40, 480);
}

std::optional<TimeZoneRow> TimeZonesDialog::chosenRow() const
{
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    const auto index = item->data(0, Qt::UserRole).toULongLong();
    if (index >= rows_.size())
        return std::nullopt;
    return rows_[index];
}
