#!/usr/bin/env python3
"""The reference for the import's time: one trip of a GTFS feed (a folder or a zip) read as a small
streaming script would, with the standard library only. Writes the trip's stops in order, one name a
line, and reads the fare rules of its route as the import does."""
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


def main(feed, trip_id, out_path):
    open_file = opener(feed)
    route_id = next(t['route_id'] for t in rows(open_file, 'trips.txt') if t['trip_id'] == trip_id)
    times = [(int(r['stop_sequence']), r['stop_id']) for r in rows(open_file, 'stop_times.txt')
             if r['trip_id'] == trip_id]
    times.sort()
    wanted = {stop_id for _, stop_id in times}
    names = {s['stop_id']: s['stop_name'] for s in rows(open_file, 'stops.txt') if s['stop_id'] in wanted}
    rules = [r for r in rows(open_file, 'fare_rules.txt') if r.get('route_id', '') in ('', route_id)]
    with open(out_path, 'w', encoding='utf-8') as out:
        for _, stop_id in times:
            out.write(names.get(stop_id, stop_id) + '\n')
    print(f'{len(times)} stops, {len(rules)} fare rules')


if __name__ == '__main__':
    main(*sys.argv[1:4])
