#!/usr/bin/python3
"""Reads the calendar of `orbilune-cli ics` back with Debian's iCalendar parser and checks that
it holds the same feasts as `orbilune-cli fetes` for the same years and families."""
import subprocess
import sys
from collections import Counter

import icalendar

MOIS = ["Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août",
        "Septembre", "Octobre", "Novembre", "Décembre"]
ENV = {"ORBILUNE_MAINTENANT": "2025-03-01T12:00:00", "TZ": "UTC", "PATH": "/usr/bin:/bin"}


def lance(cli, *args):
    return subprocess.run([cli, *args], check=True, capture_output=True, env=ENV).stdout


def verifie(cli, annees, familles, compare_liste):
    brut = lance(cli, "ics", *map(str, annees), *familles)
    lignes = brut.split(b"\r\n")
    assert lignes[-1] == b"", "le fichier ne finit pas par CRLF"
    for l in lignes:
        assert b"\n" not in l and b"\r" not in l, "fin de ligne nue"
        assert len(l) <= 75, f"ligne de {len(l)} octets"
    cal = icalendar.Calendar.from_ical(brut)
    assert cal["VERSION"] == "2.0" and "PRODID" in cal
    evts = cal.walk("VEVENT")
    assert evts, "un calendrier sans événement n'est pas valide"
    uids = [str(e["UID"]) for e in evts]
    assert len(set(uids)) == len(uids), "UID en double"
    vus = Counter()
    for e in evts:
        for cle in ("DTSTAMP", "DTSTART", "DTEND", "SUMMARY", "CATEGORIES"):
            assert cle in e, f"{cle} manque"
        debut, fin = e.decoded("DTSTART"), e.decoded("DTEND")
        assert (fin - debut).days == 1, "une fête dure un jour"
        vus[(debut.year, debut.month, debut.day, str(e["SUMMARY"]))] += 1
    if not compare_liste:
        return len(evts)
    # The summary is the feast as the list shows it, its family tag included ("Pâques (Catho)"),
    # without the list's doubled spaces.
    attendus = Counter()
    for annee in range(annees[0], annees[-1] + 1):
        for ligne in lance(cli, "fetes", str(annee), *familles).decode().splitlines():
            date, _, fetes = ligne.partition(" =  ")
            _, jour, mois = date.split(" ")
            for f in fetes.split(" +   "):
                attendus[(annee, MOIS.index(mois) + 1, int(jour), " ".join(f.split()))] += 1
    assert vus == attendus, f"différences : {vus - attendus} / {attendus - vus}"
    return len(evts)


def refuse(cli, *args):
    r = subprocess.run([cli, "ics", *args], capture_output=True, env=ENV)
    assert r.returncode == 2 and r.stdout == b"", f"ics {args} : {r.returncode}"
    assert "ne peut être vide" in r.stderr.decode(), r.stderr


def main():
    cli = sys.argv[1]
    n = verifie(cli, [2025], ["--toutes"], True)
    verifie(cli, [2025], [], True)
    verifie(cli, [2000], ["--islam"], True)
    verifie(cli, [2024, 2026], ["--toutes"], True)
    verifie(cli, [1000], ["--toutes"], False)
    # Years without any feast make no calendar; a range that reaches a year with feasts does.
    refuse(cli, "10", "--toutes")
    refuse(cli, "0", "31", "--toutes")
    verifie(cli, [10, 40], ["--toutes"], False)
    print(f"iCalendar valide : {n} fêtes en 2025")


if __name__ == "__main__":
    main()
