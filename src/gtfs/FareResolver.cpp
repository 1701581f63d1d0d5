/*
 * Indexes the fare rules that can apply to one route, then finds the price of a ride between two
 * stops of the trip. The constructor sorts the rules into plain_ and contains_, then tries to pair
 * the rules in plain_ with the trip's rides by their order. fare() collects candidates from both
 * indexes, keeps the most specific and prices them; when the prices differ it falls back on that
 * pairing, and failing that reports the ride as ambiguous. The indexes hold pointers into the
 * caller's rules and attributes, so both vectors must outlive the resolver and stay unchanged.
 */
#include "FareResolver.h"

#include "FeedText.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The separator keeps the parts apart: without it route "1" with origin "23" and route "12" with
// origin "3" would share a key. An empty part stands for a field the rule leaves open.
QString key(const QString& route, const QString& origin, const QString& destination) {
    return route + QChar(0x1F) + origin + QChar(0x1F) + destination;
}

} // namespace

FareResolver::FareResolver(const QString& routeId, const std::vector<QString>& zones,
                           const std::vector<QString>& names, const std::vector<GtfsFareRule>& rules,
                           const std::vector<GtfsFareAttribute>& attributes)
    : routeId_(routeId), zones_(zones), names_(names) {
    // The first attribute line of a fare id wins over later ones with the same id.
    for (const GtfsFareAttribute& a : attributes)
        if (!attributes_.contains(a.fareId))
            attributes_.insert(a.fareId, &a);
    for (const GtfsFareRule& rule : rules) {
        if (!rule.routeId.isEmpty() && rule.routeId != routeId_)
            continue;
        if (rule.containsId.isEmpty())
            plain_[key(rule.routeId, rule.originId, rule.destinationId)].push_back(&rule);
        else
            contains_[rule.fareId].push_back(&rule);
    }
    // Reads plain_, so it has to come after the loop that fills it.
    orderByVisit();
}

void FareResolver::orderByVisit() {
    const int n = static_cast<int>(zones_.size());
    // The route's own rules with both zones, in file order, against the trip's rides in order.
    std::vector<const GtfsFareRule*> ruleOrder;
    QSet<QString> ruleKeys;
    for (auto it = plain_.cbegin(); it != plain_.cend(); ++it) {
        const GtfsFareRule* first = it.value().front();
        if (first->routeId.isEmpty() || first->originId.isEmpty() || first->destinationId.isEmpty())
            continue;
        ruleKeys.insert(it.key());
        ruleOrder.insert(ruleOrder.end(), it.value().begin(), it.value().end());
    }
    // plain_ is a hash and gives its rules in no set order; the line numbers bring back the order
    // of the file.
    std::sort(ruleOrder.begin(), ruleOrder.end(),
              [](const GtfsFareRule* a, const GtfsFareRule* b) { return a->line < b->line; });
    QSet<QString> rideKeys;
    std::vector<std::pair<int, int>> rides; // rides whose pole pair has rules, in the trip's order
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const QString k = key(routeId_, zones_[i], zones_[j]);
            rideKeys.insert(k);
            if (ruleKeys.contains(k))
                rides.emplace_back(i, j);
        }
    std::vector<const GtfsFareRule*> onTrip;
    // Rules for pole pairs this trip does not have, such as those of another trip of the route,
    // are left out of the comparison.
    for (const GtfsFareRule* rule : ruleOrder)
        if (rideKeys.contains(key(rule->routeId, rule->originId, rule->destinationId)))
            onTrip.push_back(rule);
    // The two lists must agree in length, then pair by pair. For zones A, B, C, B the rides are
    // A-B, A-C, A-B, B-C, B-B, C-B: with one rule for each, the third must be A-B again and
    // belongs to stops 0 to 3. A mismatch leaves the flag false and byVisit_ empty.
    if (onTrip.size() != rides.size())
        return;
    for (std::size_t k = 0; k < rides.size(); ++k) {
        const auto [i, j] = rides[k];
        if (onTrip[k]->originId != zones_[static_cast<std::size_t>(i)] ||
            onTrip[k]->destinationId != zones_[static_cast<std::size_t>(j)])
            return;
    }
    rulesFollowTrip_ = true;
    byVisit_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), nullptr);
    for (std::size_t k = 0; k < rides.size(); ++k)
        byVisit_[static_cast<std::size_t>(rides[k].first * n + rides[k].second)] = onTrip[k];
}

void FareResolver::collect(const QString& route, const QString& origin, const QString& destination,
                           std::vector<Candidate>& out) const {
    const auto found = plain_.constFind(key(route, origin, destination));
    if (found == plain_.constEnd())
        return;
    const int specificity = int(!route.isEmpty()) + int(!origin.isEmpty()) + int(!destination.isEmpty());
    for (const GtfsFareRule* rule : found.value())
        out.push_back({rule, specificity});
}

void FareResolver::collectContains(int from, int to, std::vector<Candidate>& out) const {
    if (contains_.isEmpty())
        return;
    // A set, so a zone passed twice counts once. A stop without a zone adds an empty string, which
    // no rule in contains_ can supply, so such a ride matches none of them.
    QSet<QString> passed;
    for (int i = from; i <= to; ++i)
        passed.insert(zones_[static_cast<std::size_t>(i)]);
    const QString& origin = zones_[static_cast<std::size_t>(from)];
    const QString& destination = zones_[static_cast<std::size_t>(to)];
    // The rules of one fare are judged together: a ride through A, B and C needs rows of that fare
    // for A, B and C, no fewer and no more.
    for (auto it = contains_.cbegin(); it != contains_.cend(); ++it) {
        QSet<QString> zones;
        const GtfsFareRule* sample = nullptr;
        int specificity = 0;
        for (const GtfsFareRule* rule : it.value()) {
            if ((!rule->originId.isEmpty() && rule->originId != origin) ||
                (!rule->destinationId.isEmpty() && rule->destinationId != destination))
                continue;
            zones.insert(rule->containsId);
            sample = rule;
            specificity =
                std::max(specificity, 1 + int(!rule->routeId.isEmpty()) + int(!rule->originId.isEmpty()) +
                                          int(!rule->destinationId.isEmpty()));
        }
        // Rules grouped here share their fare id and so their price; the last one that fits stands
        // for them all.
        if (sample && zones == passed)
            out.push_back({sample, specificity});
    }
}

QString FareResolver::stopText(int stop) const {
    const auto i = static_cast<std::size_t>(stop);
    const QString zone = zones_[i].isEmpty() ? QStringLiteral("no zone")
                                             : QStringLiteral("zone %1").arg(FeedText::shown(zones_[i]));
    const QString name = i < names_.size() ? FeedText::shown(names_[i]) + QLatin1Char(' ') : QString();
    // Name and zone go in with a single call, so a percent sign with a digit in the name is not
    // taken for a place to fill.
    return QStringLiteral("stop %1 %2(%3)").arg(stop + 1).arg(name, zone);
}

std::optional<int> FareResolver::priceOf(const GtfsFareRule& rule, QString* fault) const {
    const GtfsFareAttribute* a = attributes_.value(rule.fareId, nullptr);
    if (!a) {
        *fault = QStringLiteral("fare_rules.txt line %1: fare \"%2\" is not in fare_attributes.txt")
                     .arg(rule.line)
                     .arg(FeedText::shown(rule.fareId));
        return std::nullopt;
    }
    bool ok = false;
    const double price = a->price.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(price) || price < 0 || price > std::numeric_limits<std::int16_t>::max() ||
        price != std::floor(price)) {
        *fault =
            QStringLiteral("fare_attributes.txt line %1: price \"%2\" of fare \"%3\" is not a whole amount "
                           "from 0 to 32767")
                .arg(a->line)
                .arg(FeedText::shown(a->price))
                .arg(FeedText::shown(a->fareId));
        return std::nullopt;
    }
    return static_cast<int>(price);
}

FareResolver::Fare FareResolver::fare(int from, int to) const {
    const QString& origin = zones_[static_cast<std::size_t>(from)];
    const QString& destination = zones_[static_cast<std::size_t>(to)];
    std::vector<Candidate> candidates;
    // Each part is tried with the ride's own value and then empty, up to eight lookups. Where the
    // ride's own value is already empty, the break keeps the same rules from being collected
    // twice.
    for (const QString& route : {routeId_, QString()}) {
        for (const QString& o : {origin, QString()}) {
            for (const QString& d : {destination, QString()}) {
                collect(route, o, d, candidates);
                if (d.isEmpty())
                    break;
            }
            if (o.isEmpty())
                break;
        }
        if (route.isEmpty())
            break;
    }
    collectContains(from, to, candidates);

    Fare result;
    if (candidates.empty()) {
        result.problem = Problem::Missing;
        result.fault = QStringLiteral("fare_rules.txt: no fare for route \"%1\" from %2 to %3")
                           .arg(FeedText::shown(routeId_), stopText(from), stopText(to));
        return result;
    }
    int best = 0;
    for (const Candidate& c : candidates)
        best = std::max(best, c.specificity);
    std::vector<const GtfsFareRule*> chosen;
    for (const Candidate& c : candidates)
        if (c.specificity == best)
            chosen.push_back(c.rule);

    // The first few lines name where to look; a fare rule repeated thousands of times says no more.
    constexpr qsizetype kLinesShown = 3;
    QStringList lines;
    std::vector<int> prices;
    // One chosen rule without a usable price fails the whole ride, even when the others have one.
    // Less specific candidates were dropped before this and cannot cause a fault.
    for (const GtfsFareRule* rule : chosen) {
        QString fault;
        const auto price = priceOf(*rule, &fault);
        if (!price) {
            result.problem = Problem::Unpriced;
            result.fault = fault;
            return result;
        }
        if (lines.size() < kLinesShown)
            lines.push_back(QString::number(rule->line));
        if (std::find(prices.begin(), prices.end(), *price) == prices.end())
            prices.push_back(*price);
    }
    if (prices.size() == 1) {
        result.price = prices.front();
        return result;
    }
    // The flag comes first because byVisit_ is empty without it. The rule must also be among the
    // chosen: a contains_id match can reach specificity 4 and outrank the 3 of a rule in byVisit_.
    if (rulesFollowTrip_) {
        const int n = static_cast<int>(zones_.size());
        if (const GtfsFareRule* rule = byVisit_[static_cast<std::size_t>(from * n + to)];
            rule && std::find(chosen.begin(), chosen.end(), rule) != chosen.end()) {
            result.price = priceOf(*rule, &result.fault); // priced above: cannot fail
            return result;
        }
    }
    std::sort(prices.begin(), prices.end());
    QStringList priceTexts;
    for (int p : prices)
        priceTexts.push_back(QString::number(p));
    // Two prices read "160 or 180"; five read "160 to 320 (5 prices)", which needs the sort above.
    const QString priceText = prices.size() <= static_cast<std::size_t>(kLinesShown)
                                  ? priceTexts.join(QStringLiteral(" or "))
                                  : QStringLiteral("%1 to %2 (%3 prices)")
                                        .arg(prices.front())
                                        .arg(prices.back())
                                        .arg(prices.size());
    QString lineText = lines.join(QStringLiteral(", "));
    if (chosen.size() > static_cast<std::size_t>(lines.size()))
        lineText +=
            QStringLiteral(" and %1 more").arg(chosen.size() - static_cast<std::size_t>(lines.size()));
    result.problem = Problem::Ambiguous;
    // FeedMessages recognises this sentence by a regular expression, so a change of wording here
    // needs the same change there.
    result.fault = QStringLiteral("fare_rules.txt lines %1: route \"%2\" from %3 to %4 costs %5: "
                                  "the feed does not tell which rule belongs to this ride")
                       .arg(lineText, FeedText::shown(routeId_), stopText(from), stopText(to), priceText);
    return result;
}
