#pragma once
// Helpers every window of the calendar shares to build and paint its controls: names, texts,
// colours, fonts, labels, buttons, the day labels of the year grids and the hourglass.
#include "kernel/couleur.h"
#include "platform/ecran.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QToolButton>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace orbilune::fenetres {

using plateforme::rect_tw;
using plateforme::tw;

// A control's objectName: its form name with its index, "Jour(12)".
inline QString nom_indice(const char* base, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i);
}

// A library text (UTF-8) as a window shows it.
inline QString qtexte(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline QColor qcouleur(const Couleur& c)
{
    return QColor(c.r, c.g, c.b);
}

// A font of the form: family, size in points, weight. Each one is built once and the same
// font object is shared by every control that shows it.
inline QFont police(const char* nom, double taille, bool gras = false)
{
    // Kept to the end of the program: fonts outlive every window.
    static auto* const polices = new std::map<std::tuple<std::string, double, bool>, QFont>;
    auto [it, nouvelle] = polices->try_emplace({nom, taille, gras});
    if (nouvelle) {
        it->second = QFont(QString::fromLatin1(nom));
        it->second.setPointSizeF(taille);
        it->second.setBold(gras);
    }
    return it->second;
}

// The text colour of a control, and of a frame's title (which reads the Text role).
inline void couleur_texte(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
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

} // namespace orbilune::fenetres
