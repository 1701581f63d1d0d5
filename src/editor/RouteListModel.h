#pragma once

#include "RouteListing.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <vector>

// The routes of the route list, one row each: number, first → last stop, stop count, tape, times,
// where it came from and when it last changed.
class RouteListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NumberColumn,
        StopsColumn,
        CountColumn,
        TapeColumn,
        TimesColumn,
        OriginColumn,
        ChangedColumn,
        ColumnCount
    };
    // The route number of a row, for any column.
    static constexpr int NumberRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setRoutes(std::vector<RouteListing::Route> routes);
    const std::vector<RouteListing::Route>& routes() const { return routes_; }
    // The row of route n; -1 when it is not listed.
    int rowOf(int number) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(const RouteListing::Route& route, int column) const;

    std::vector<RouteListing::Route> routes_;
};

// The rows whose stop names or announcements hold the search text.
class RouteListFilter final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setSearch(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString search_;
};
