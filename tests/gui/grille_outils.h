#pragma once
// Reading the year windows' grid in tests: labels by control name, slot dates, visibility, clicks.
#include "windows/controles.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

namespace grille {

inline QLabel* label(QWidget* f, const QString& nom)
{
    auto* w = f->findChild<QLabel*>(nom);
    if (!w)
        qFatal("contrôle introuvable : %s", qPrintable(nom));
    return w;
}
inline QString texte(QWidget* f, const QString& nom)
{
    return label(f, nom)->text();
}
inline QString date(QWidget* f, int i)
{
    return texte(f, QStringLiteral("JourG(%1)").arg(i));
}
inline bool visible(QWidget* f, int i)
{
    return !label(f, QStringLiteral("JourG(%1)").arg(i))->isHidden();
}
inline QColor couleur(QWidget* f, const QString& nom)
{
    return label(f, nom)->palette().color(QPalette::WindowText);
}
inline void clic(QWidget* f, const char* nom)
{
    QTest::mouseClick(f->findChild<QToolButton*>(QLatin1String(nom)), Qt::LeftButton);
}

// Today's slot i is framed: the frame is shown around its two labels.
inline bool encadre(QWidget* f, int i)
{
    const auto* m = f->findChild<QFrame*>(QStringLiteral("MarqueJour"));
    return m && m->isVisibleTo(f) && m->geometry().contains(label(f, QStringLiteral("Jour(%1)").arg(i))->geometry())
        && m->geometry().contains(label(f, QStringLiteral("JourG(%1)").arg(i))->geometry().center());
}
inline bool aucun_encadre(QWidget* f)
{
    const auto* m = f->findChild<QFrame*>(QStringLiteral("MarqueJour"));
    return m && !m->isVisibleTo(f);
}

// A label's text as it shows: whole, or ending with "…" and whole in the tooltip.
inline bool lisible(const QLabel* l)
{
    const auto* a = dynamic_cast<const orbilune::fenetres::EtiquetteAjustee*>(l);
    if (!a)
        return false;
    const orbilune::fenetres::TexteAjuste t = a->mise_en_page();
    return !t.coupe || (t.lignes.constLast().endsWith(QChar(0x2026)) && a->bulle().trimmed() == a->text().trimmed());
}
inline bool entier(const QLabel* l)
{
    const auto* a = dynamic_cast<const orbilune::fenetres::EtiquetteAjustee*>(l);
    return a && !a->coupe();
}

} // namespace grille
