#pragma once
// What the main window's tests start from: the settings in the test's folder, today pinned on
// Sunday 20 April 2025, the program's fonts installed.
#include "platform/polices.h"

#include <QTemporaryDir>
#include <QtTest>

inline void prepare_fenetre_principale(const QTemporaryDir& dossier)
{
    QVERIFY(dossier.isValid());
    qputenv("XDG_CONFIG_HOME", dossier.path().toUtf8());
    qputenv("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00");
    orbilune::plateforme::installe_polices();
}
