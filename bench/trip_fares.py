#!/usr/bin/env python3
"""The reference for the import's time: the fare table of one trip of a GTFS feed (a folder or a
zip), computed as a small streaming script would with the standard library only. A fare is the
adult price of the most specific fare rules that match the ride (route, origin and destination zone,
or the zones it passes); where those name several prices, the rule that belongs to the ride by the
trip's order of rides decides, else the fare is 0. Writes one line a stop: its fares from each
earlier stop, comma-separated."""
import csv
import io
import os
import sys
import zipfile


def opener(feed):
    if os.path.isdir(feed):
        return lambda name: open(os.path.join(feed, name), newline='', encoding='utf-8-sig')
    archive = zipfile.ZipFile(feed)
    names = {os.path.basename(n): n for n in archive.namelist() if n.count('/') <= 1}
    return lambda name: io.TextIOWrapper(archive.open(names[name]), encoding='utf-8-sig', newline='')


def rows(open_file, name):
    with open_file(name) as f:
        yield from csv.DictReader(f)


def whole_price(text):
    try:
        price = float(text.strip())
    except ValueError:
        return None
    return int(price) if 0 <= price <= 32767 and price == int(price) else None


class Fares:
    def __init__(self, route_id, zones, rules, prices):
        self.route, self.zones, self.prices = route_id, zones, prices
        self.plain, self.contains = {}, {}
        for line, rule in rules:
            if rule['route_id'] and rule['route_id'] != route_id:
                continue
            if rule['contains_id']:
                self.contains.setdefault(rule['fare_id'], []).append(rule)
            else:
                key = (rule['route_id'], rule['origin_id'], rule['destination_id'])
                self.plain.setdefault(key, []).append((line, rule))
        self.by_visit = self.order_by_visit()

    def order_by_visit(self):
        """The k-th rule of the route's own pole pairs, in file order, for the k-th such ride."""
        n = len(self.zones)
        keys = {k for k in self.plain if all(k)}
        order = sorted((r for k in keys for r in self.plain[k]), key=lambda r: r[0])
        ride_keys = {(self.route, self.zones[i], self.zones[j]) for i in range(n) for j in range(i + 1, n)}
        rides = [(i, j) for i in range(n) for j in range(i + 1, n) if (self.route, self.zones[i], self.zones[j]) in keys]
        on_trip = [r for _, r in order if (r['route_id'], r['origin_id'], r['destination_id']) in ride_keys]
        if len(on_trip) != len(rides):
            return {}
        for (i, j), r in zip(rides, on_trip):
            if (r['origin_id'], r['destination_id']) != (self.zones[i], self.zones[j]):
                return {}
        return {ride: id(r) for ride, r in zip(rides, on_trip)}

    def fare(self, i, j):
        origin, destination = self.zones[i], self.zones[j]
        candidates = []
        for route in ([self.route, ''] if self.route else ['']):
            for o in ([origin, ''] if origin else ['']):
                for d in ([destination, ''] if destination else ['']):
                    specificity = bool(route) + bool(o) + bool(d)
                    candidates += [(r, specificity) for _, r in self.plain.get((route, o, d), [])]
        if self.contains:
            passed = set(self.zones[i:j + 1])
            for group in self.contains.values():
                matching = [r for r in group if r['origin_id'] in ('', origin) and r['destination_id'] in ('', destination)]
                if matching and {r['contains_id'] for r in matching} == passed:
                    candidates.append((matching[-1], max(1 + bool(r['route_id']) + bool(r['origin_id'])
                                                         + bool(r['destination_id']) for r in matching)))
        if not candidates:
            return 0
        best = max(s for _, s in candidates)
        chosen = [r for r, s in candidates if s == best]
        prices = [self.prices.get(r['fare_id']) for r in chosen]
        if None in prices:
            return 0
        if len(set(prices)) == 1:
            return prices[0]
        belongs = self.by_visit.get((i, j))
        for r, price in zip(chosen, prices):
            if id(r) == belongs:
                return price
        return 0


def main(feed, trip_id, out_path):
    open_file = opener(feed)
    route_id = next(t['route_id'] for t in rows(open_file, 'trips.txt') if t['trip_id'] == trip_id)
    times = sorted((int(r['stop_sequence']), r['stop_id']) for r in rows(open_file, 'stop_times.txt')
                   if r['trip_id'] == trip_id)
    wanted = {stop_id for _, stop_id in times}
    zone_of = {s['stop_id']: s.get('zone_id', '') for s in rows(open_file, 'stops.txt') if s['stop_id'] in wanted}
    zones = [zone_of.get(stop_id, '') for _, stop_id in times]
    prices = {}
    for a in rows(open_file, 'fare_attributes.txt'):
        prices.setdefault(a['fare_id'], whole_price(a['price']))
    rules = [(line, r) for line, r in enumerate(rows(open_file, 'fare_rules.txt'), start=2)
             if r.get('route_id', '') in ('', route_id)]
    for r in (r for _, r in rules):
        for column in ('route_id', 'origin_id', 'destination_id', 'contains_id'):
            r[column] = r.get(column) or ''
    fares = Fares(route_id, zones, rules, prices)
    with open(out_path, 'w', encoding='utf-8') as out:
        for j in range(len(zones)):
            out.write(','.join(str(fares.fare(i, j)) for i in range(j)) + '\n')
    print(f'{len(zones)} stops, {len(rules)} fare rules')


if __name__ == '__main__':
    main(*sys.argv[1:4])
