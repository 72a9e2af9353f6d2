#!/usr/bin/python3
"""Reads the calendar of `orbilune-cli ics` back with Debian's iCalendar parser and checks that
it holds the same feasts as `orbilune-cli fetes` for the same year and families."""
import subprocess
import sys
from collections import Counter

import icalendar

MOIS = ["Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août",
        "Septembre", "Octobre", "Novembre", "Décembre"]
TAGS = (" (Catho)", " (Ortho)", " (Juif)", " (Musul)")


def lance(cli, *args):
    env = {"ORBILUNE_MAINTENANT": "2025-03-01T12:00:00", "TZ": "UTC", "PATH": "/usr/bin:/bin"}
    return subprocess.run([cli, *args], check=True, capture_output=True, env=env).stdout


def verifie(cli, annee, familles, compare_liste):
    brut = lance(cli, "ics", str(annee), *familles)
    lignes = brut.split(b"\r\n")
    assert lignes[-1] == b"", "le fichier ne finit pas par CRLF"
    for l in lignes:
        assert b"\n" not in l and b"\r" not in l, "fin de ligne nue"
        assert len(l) <= 75, f"ligne de {len(l)} octets"
    cal = icalendar.Calendar.from_ical(brut)
    assert cal["VERSION"] == "2.0" and "PRODID" in cal
    evts = cal.walk("VEVENT")
    uids = [str(e["UID"]) for e in evts]
    assert len(set(uids)) == len(uids), "UID en double"
    vus = Counter()
    for e in evts:
        for cle in ("DTSTAMP", "DTSTART", "DTEND", "SUMMARY", "CATEGORIES"):
            assert cle in e, f"{cle} manque"
        debut, fin = e.decoded("DTSTART"), e.decoded("DTEND")
        assert (fin - debut).days == 1, "une fête dure un jour"
        vus[(debut.month, debut.day, str(e["SUMMARY"]))] += 1
    if not compare_liste:
        return len(evts)
    attendus = Counter()
    for ligne in lance(cli, "fetes", str(annee), *familles).decode().splitlines():
        date, _, fetes = ligne.partition(" =  ")
        _, jour, mois = date.split(" ")
        for f in fetes.split(" +   "):
            f = f.strip()
            for t in TAGS:
                if f.endswith(t):
                    f = f[: -len(t)].strip()
            attendus[(MOIS.index(mois) + 1, int(jour), f)] += 1
    assert vus == attendus, f"différences : {vus - attendus} / {attendus - vus}"
    return len(evts)


def main():
    cli = sys.argv[1]
    n = verifie(cli, 2025, ["--toutes"], True)
    verifie(cli, 2025, [], True)
    verifie(cli, 2000, ["--islam"], True)
    verifie(cli, 1000, ["--toutes"], False)
    verifie(cli, 10, ["--toutes"], False)
    print(f"iCalendar valide : {n} fêtes en 2025")


if __name__ == "__main__":
    main()
