#pragma once
// Window layouts are designed in twips (1/1440 inch): 15 twips a pixel at 96 dpi.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QToolButton>
#include <QtMath>

namespace orbilune::plateforme {

inline int tw(double twips)
{
    return qRound(twips / 15.0);
}

inline QRect rect_tw(double gauche, double haut, double largeur, double hauteur)
{
    return QRect(tw(gauche), tw(haut), tw(largeur), tw(hauteur));
}

// A control's objectName: its design name with its index, "Jour(12)".
inline QString nom_indice(const char* base, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i);
}

// A font of the design: family, size in points, weight.
inline QFont police(const char* nom, double taille, bool gras = false)
{
    QFont f{QString::fromLatin1(nom)};
    f.setPointSizeF(taille);
    f.setBold(gras);
    return f;
}

// A label at its place in a window.
inline QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const QRect& r)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setGeometry(r);
    return l;
}

// A button with its caption and font.
inline QToolButton* bouton(QWidget* parent, const char* nom, const QString& texte, const QRect& r, const QFont& f)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setText(texte);
    b->setGeometry(r);
    b->setFont(f);
    return b;
}

// A day label of a year grid: its text colour, and white and bold when it is today.
inline void peint_jour(QLabel* l, const QColor& texte, bool aujourdhui)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Window, aujourdhui ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button));
    l->setPalette(p);
    l->setAutoFillBackground(aujourdhui);
    QFont f = l->font();
    f.setBold(aujourdhui);
    l->setFont(f);
}

// The hourglass while a window computes.
struct Sablier {
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
};

} // namespace orbilune::plateforme
