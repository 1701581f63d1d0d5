/*
 * Keeps a list of routes as a flat, read-only table and puts a searching, sorting proxy on top of
 * it. The model turns a route into cell text in one place, which both the display and the screen
 * reader roles draw on. The proxy reads the routes straight from the model to decide which rows
 * pass, but sorts on the displayed text, so a change to a cell's wording or format can also change
 * the order.
 */
#include "RouteListModel.h"

#include <QLocale>

// The reset makes views drop their selection and current row, and old indexes become invalid; a
// row to be kept must be found again by its number with rowOf.
void RouteListModel::setRoutes(std::vector<RouteListing::Route> routes) {
    beginResetModel();
    routes_ = std::move(routes);
    endResetModel();
}

// Gives a row of this model, not of the filter: under a sorted or filtered view it still has to be
// mapped through the proxy.
int RouteListModel::rowOf(int number) const {
    for (std::size_t i = 0; i < routes_.size(); ++i)
        if (routes_[i].number == number)
            return static_cast<int>(i);
    return -1;
}

int RouteListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(routes_.size());
}

int RouteListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString RouteListModel::text(const RouteListing::Route& route, int column) const {
    switch (column) {
    case NumberColumn:
        return QString::number(route.number);
    case StopsColumn:
        // The problem is tested before the empty stop list, so a route with both is shown as
        // unreadable rather than as having no fares.
        if (!route.problem.isEmpty())
            return tr("（読めません）");
        if (route.stops.isEmpty())
            return tr("（運賃データなし）");
        return tr("%1 → %2").arg(route.firstStop(), route.lastStop());
    case CountColumn:
        return route.stops.isEmpty() ? QString() : QString::number(route.stops.size());
    case TapeColumn:
        return route.hasTape ? tr("あり") : tr("なし");
    case TimesColumn:
        return route.hasTimes ? tr("あり") : tr("なし");
    case OriginColumn:
        return route.origin;
    case ChangedColumn:
        // With the year first and fixed widths, sorting this column as text also sorts it by time.
        return QLocale().toString(route.changed, QStringLiteral("yyyy-MM-dd HH:mm"));
    default:
        return {};
    }
}

QVariant RouteListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RouteListing::Route& route = routes_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return text(route, index.column());
    case Qt::ToolTipRole:
        return route.problem.isEmpty() ? QVariant() : QVariant(route.problem);
    case Qt::AccessibleTextRole:
        // A screen reader hears the row's meaning, not the arrow.
        if (index.column() == StopsColumn && !route.stops.isEmpty())
            return tr("%1 から %2 まで").arg(route.firstStop(), route.lastStop());
        if (index.column() == TapeColumn)
            return route.hasTape ? tr("放送あり") : tr("放送なし");
        if (index.column() == TimesColumn)
            return route.hasTimes ? tr("時刻あり") : tr("時刻なし");
        return text(route, index.column());
    case NumberRole:
        return route.number;
    case Qt::TextAlignmentRole:
        return index.column() == NumberColumn || index.column() == CountColumn
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    default:
        return {};
    }
}

QVariant RouteListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers go to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NumberColumn:
        return tr("系統");
    case StopsColumn:
        return tr("始発 → 終点");
    case CountColumn:
        return tr("停留所数");
    case TapeColumn:
        return tr("放送");
    case TimesColumn:
        return tr("時刻");
    case OriginColumn:
        return tr("出どころ");
    case ChangedColumn:
        return tr("更新日時");
    default:
        return {};
    }
}

void RouteListFilter::setSearch(const QString& text) {
    search_ = text;
    invalidateRowsFilter();
}

bool RouteListFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    // The cast is unchecked, so the source model must be a RouteListModel.
    const auto* model = static_cast<const RouteListModel*>(sourceModel());
    return sourceRow < model->rowCount() &&
           RouteListing::matches(model->routes()[static_cast<std::size_t>(sourceRow)], search_);
}

// Numbers and counts as numbers, the rest as text.
bool RouteListFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // As text "10" would come before "9". A blank count converts to 0, so routes without stops
    // sort below those with one.
    if (left.column() == RouteListModel::NumberColumn || left.column() == RouteListModel::CountColumn)
        return left.data().toString().toInt() < right.data().toString().toInt();
    return QSortFilterProxyModel::lessThan(left, right);
}
