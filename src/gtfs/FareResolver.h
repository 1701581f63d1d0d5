#pragma once

#include "GtfsRecords.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// The adult fare between two stops of one trip, from fare_rules.txt priced by fare_attributes.txt.
//
// A rule matches a ride when each of its route, origin zone and destination zone is empty or equal
// to the ride's; rules with contains_id match when their zones are exactly the zones the ride passes.
// The most specific matching rules decide (route, origin and destination each count one, a
// contains_id one more). When they name different prices, the ride is ambiguous: that happens on a
// loop that passes the same pole twice, where the feed keys the fare by pole but it depends on the
// visit. Feeds list a route's rules in the trip's own order of boarding and alighting stops; where
// the route's rules follow this trip's order exactly, the k-th rule of a pole pair belongs to the
// k-th ride between those poles on the trip. Otherwise the ride is reported, never guessed.
class FareResolver {
public:
    // zones and names: one per stop of the trip, in stop order (names only label the faults).
    FareResolver(const QString& routeId, const std::vector<QString>& zones, const std::vector<QString>& names,
                 const std::vector<GtfsFareRule>& rules, const std::vector<GtfsFareAttribute>& attributes);

    enum class Problem { None, Missing, Ambiguous, Unpriced };
    struct Fare {
        std::optional<int> price; // none when there is a problem
        Problem problem = Problem::None;
        QString fault; // what is wrong, with the feed file and line
    };
    // The fare from stop `from` to stop `to` (0-based places on the trip, from < to).
    Fare fare(int from, int to) const;
    // Whether any rule can apply to the route (its own, or one for every route).
    bool hasRules() const { return !plain_.isEmpty() || !contains_.isEmpty(); }
    // Whether the route's rules follow the trip's order, so that repeated pole pairs can be told apart.
    bool rulesFollowTrip() const { return rulesFollowTrip_; }

private:
    struct Candidate {
        const GtfsFareRule* rule;
        int specificity;
    };
    void collect(const QString& route, const QString& origin, const QString& destination,
                 std::vector<Candidate>& out) const;
    void collectContains(int from, int to, std::vector<Candidate>& out) const;
    // Price of the rule's fare, or a fault text.
    std::optional<int> priceOf(const GtfsFareRule& rule, QString* fault) const;
    void orderByVisit();

    QString stopText(int stop) const;

    QString routeId_;
    std::vector<QString> zones_;
    std::vector<QString> names_;
    QHash<QString, std::vector<const GtfsFareRule*>> plain_;    // route, origin, destination → rules
    QHash<QString, std::vector<const GtfsFareRule*>> contains_; // fare id → its contains_id rules
    QHash<QString, const GtfsFareAttribute*> attributes_;
    bool rulesFollowTrip_ = false;
    // For each ride (from * n + to) the rule that belongs to it by the trip's order.
    std::vector<const GtfsFareRule*> byVisit_;
};
