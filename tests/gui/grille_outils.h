#pragma once
// Reading the year windows' grid in tests: labels by design name, slot dates, visibility, clicks.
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
inline QString texte(QWidget* f, const QString& nom) { return label(f, nom)->text(); }
inline QString date(QWidget* f, int i) { return texte(f, QStringLiteral("JourG(%1)").arg(i)); }
inline bool visible(QWidget* f, int i) { return !label(f, QStringLiteral("JourG(%1)").arg(i))->isHidden(); }
inline QColor couleur(QWidget* f, const QString& nom) { return label(f, nom)->palette().color(QPalette::WindowText); }
inline void clic(QWidget* f, const char* nom)
{
    QTest::mouseClick(f->findChild<QToolButton*>(QLatin1String(nom)), Qt::LeftButton);
}

} // namespace grille
