/*
 * Builds and paints what the year windows share: a fixed window centred on the screen, its four
 * buttons, a grid of day slots thirty to a column, the labels for today and the Gregorian years,
 * and a blue frame behind today's slot. The year buttons call the subclass's change_annee, and
 * "&Imprime" prints what annee_imprimee returns. construit_cases must run before peint_case, which
 * indexes the slot vectors it fills and moves the frame it creates. One slot at most is framed:
 * case_marquee_ remembers it, so repainting that slot without today's mark hides the frame.
 */
#include "windows/fenetre_annee.h"

#include "windows/fenetre_principale.h"
#include "windows/images_boutons.h"
#include "windows/controles.h"
#include "platform/horloge.h"
#include "windows/aide.h"
#include "windows/impression_annee.h"

#include <QGuiApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>

namespace orbilune {

using namespace fenetres;

namespace {

// The day number slot i shows: slots run down 30-day columns, 1 to 30 in each.
int numero_du_jour(int i)
{
    // A multiple of 30 gives 0 under the modulo and is mapped back to 30: slot 31 shows 1 and slot
    // 60 shows 30, the top and the foot of the second column.
    return i % 30 == 0 ? 30 : i % 30;
}

} // namespace

FenetreAnnee::FenetreAnnee(FenetrePrincipale* principal, const char* nom, const QString& titre, const char* image)
    : QWidget(principal, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      principal_(principal)
{
    setObjectName(QLatin1String(nom));
    // The form's font, which its layout was drawn for.
    setFont(police("MS Sans Serif", 8));
    installe_touche_aide(this);
    setWindowTitle(titre);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw(13950), tw(9735));
    QIcon icone = icone_orbilune();
    // The toolbar picture replaces the default icon only when there is a main window and it
    // returns a non-null picture for that name.
    if (principal_ && !principal_->image_bouton(QLatin1String(image)).isNull())
        icone = QIcon(principal_->image_bouton(QLatin1String(image)));
    setWindowIcon(icone);
    centre_sur_ecran(this);
}

void FenetreAnnee::construit_boutons()
{
    auto* precedente =
        bouton(this, "Command2", QStringLiteral("<<"), rect_tw(6270, 8610, 750, 330), police("Arial", 12, true));
    auto* suivante =
        bouton(this, "Command4", QStringLiteral(">>"), rect_tw(7215, 8610, 720, 330), police("Arial", 14.25));
    auto* imprime = bouton(this, "Command5", QStringLiteral("&Imprime"), rect_tw(11280, 8670, 1005, 1005), font());
    auto* retour = bouton(this, "Command3", QStringLiteral("&Retour"), rect_tw(12270, 8670, 1560, 1005), font());
    for (auto* b : {imprime, retour}) {
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The pictures are 28 pixels smaller than the square buttons, leaving room around them.
        b->setIconSize(QSize(tw(1005) - 28, tw(1005) - 28));
    }
    if (principal_)
        imprime->setIcon(QIcon(principal_->image_imprimante()));
    // The icon chosen in the constructor, so "&Retour" shows the same picture as the title bar.
    retour->setIcon(windowIcon());
    nomme(precedente, QStringLiteral("Année précédente"));
    nomme(suivante, QStringLiteral("Année suivante"));
    installe_touches(this, retour);

    connect(precedente, &QToolButton::clicked, this, [this] {
        // The hourglass lives until change_annee returns, covering the whole recomputation of the
        // year.
        fenetres::Sablier s;
        change_annee(-1);
    });
    connect(suivante, &QToolButton::clicked, this, [this] {
        fenetres::Sablier s;
        change_annee(+1);
    });
    connect(imprime, &QToolButton::clicked, this, [this] {
        // The print call reports failure by returning false; the user is then warned, and nothing
        // else changes.
        if (!ImpressionAnnee::imprime_annee(annee_imprimee()))
            QMessageBox::warning(this, QStringLiteral("Impression impossible"),
                                 QStringLiteral("Cette année ne peut pas être imprimée."));
    });
    connect(retour, &QToolButton::clicked, this, &QWidget::close);
}

void FenetreAnnee::construit_cases(QWidget* cadre, int nombre, int colonne, int largeur_date)
{
    const QFont police_jour = fenetres::police("MS Sans Serif", 6.75);
    const QFont police_date = fenetres::police("MS Serif", 6.75);
    // Today's slot is framed in blue, behind its two labels.
    marque_aujourdhui_ = new QFrame(cadre);
    marque_aujourdhui_->setObjectName(QStringLiteral("MarqueJour"));
    marque_aujourdhui_->setFrameShape(QFrame::Box);
    marque_aujourdhui_->setLineWidth(2);
    marque_aujourdhui_->setAutoFillBackground(true);
    QPalette p = marque_aujourdhui_->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    p.setColor(QPalette::Window, Qt::white);
    marque_aujourdhui_->setPalette(p);
    marque_aujourdhui_->hide();
    // Entry 0 stays null so that slots are indexed from 1, as in the loop below and in peint_case.
    numeros_jours_.assign(static_cast<std::size_t>(nombre) + 1, nullptr);
    dates_jours_.assign(static_cast<std::size_t>(nombre) + 1, nullptr);
    for (int i = 1; i <= nombre; ++i) {
        // Row and column come from the slot: for i = 31, (30 % 30) = 0 gives haut = 1000, and 30 /
        // 30 = 1 gives gauche = colonne + 150, the top of the second column.
        const int haut = 250 * ((i - 1) % 30) + 1000;
        const int gauche = colonne * ((i - 1) / 30) + 150;
        auto* jour = fenetres::etiquette(cadre, fenetres::nom_indice("Jour", i), QString::number(numero_du_jour(i)),
                                         rect_tw(gauche, haut, 225, 165));
        jour->setFont(police_jour);
        fenetres::cache_a_la_lecture(jour); // its date, beside it, says the day
        // A feast's name too long for its line is set smaller, or on two lines that take the room
        // between the rows; the date stands where its one line always stood, and no text runs
        // onto the column's separator.
        auto* date = new EtiquetteAjustee(cadre, 2, 5);
        date->setObjectName(fenetres::nom_indice("JourG", i));
        // The date label sits 250 twips right of the number and 57 higher, and is 280 tall against
        // the number's 165, so a second line has room.
        date->setGeometry(rect_tw(gauche + 250, haut - 57, largeur_date, 280));
        date->setContentsMargins(0, 0, 2, 0);
        date->setFont(police_date);
        numeros_jours_[static_cast<std::size_t>(i)] = jour;
        dates_jours_[static_cast<std::size_t>(i)] = date;
    }
    // The keyboard walks the dates; a name cut short shows whole, as under the pointer.
    marche_au_clavier(dates_jours_, 30, [this](int i) {
        auto* date = static_cast<EtiquetteAjustee*>(dates_jours_[static_cast<std::size_t>(i)]);
        // With an empty full name, any tooltip still shown is hidden. Otherwise the tooltip opens
        // just below the label.
        const QString entier = date->bulle();
        if (entier.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(date->mapToGlobal(QPoint(0, date->height())), entier, date);
    });
}

void FenetreAnnee::construit_bords_colonne(QWidget* cadre, int n, int dernier, int gauche, int largeur, int haut,
                                           int bas)
{
    const auto ligne = [cadre, haut, bas](int indice, int x) {
        auto* l = new QFrame(cadre);
        l->setObjectName(nom_indice("Line1", indice));
        l->setFrameShape(QFrame::VLine);
        l->setGeometry(tw(x), tw(haut), 1, tw(bas - haut));
    };
    // Each column draws only its left edge, so neighbouring columns share one line; the last
    // column alone also closes its right edge.
    ligne(n, gauche);
    if (n == dernier)
        ligne(n + 1, gauche + largeur);
}

QLabel* FenetreAnnee::construit_aujourdhui(const char* nom, const QRect& place)
{
    auto* l = etiquette(this, QLatin1String(nom), QString(), place);
    peint_jour(l, QColor(128, 0, 128), false);
    l->setFont(police("Comic Sans MS", 15.75, true));
    return l;
}

QLabel* FenetreAnnee::construit_annees_gregoriennes()
{
    auto* l = etiquette(this, QStringLiteral("Text4"), QString(), rect_tw(8055, 8610, 1380, 315));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void FenetreAnnee::peint_case(int i, bool visible, std::string_view texte, std::string_view infobulle,
                              const Couleur& jour, const Couleur& date, bool aujourdhui)
{
    // i must lie between 1 and the count given to construit_cases, or these lookups go past the
    // vectors.
    QLabel* j = numeros_jours_[static_cast<std::size_t>(i)];
    QLabel* g = dates_jours_[static_cast<std::size_t>(i)];
    j->setVisible(visible);
    g->setVisible(visible);
    g->setText(qtexte(texte));
    g->setToolTip(qtexte(infobulle));
    if (visible)
        g->setAccessibleName(qtexte(nom_jour_annee(numero_du_jour(i), mois_colonne((i - 1) / 30 + 1), annee_affichee(),
                                                   texte, infobulle, aujourdhui)));
    fenetres::peint_jour(j, qcouleur(jour), aujourdhui);
    fenetres::peint_jour(g, qcouleur(date), aujourdhui);
    if (aujourdhui && visible) {
        // The frame behind the two labels paints today's white, its blue edge all round.
        j->setAutoFillBackground(false);
        g->setAutoFillBackground(false);
        // The frame starts 2 pixels left of and 3 above the number label, reaches the date label's
        // right edge, and is 6 pixels taller than the number.
        marque_aujourdhui_->setGeometry(j->x() - 2, j->y() - 3, g->geometry().right() + 1 - (j->x() - 2),
                                        j->height() + 6);
        // Lowered so that both labels stay drawn above it.
        marque_aujourdhui_->lower();
        marque_aujourdhui_->show();
        case_marquee_ = i;
    } else if (i == case_marquee_) {
        marque_aujourdhui_->hide();
        case_marquee_ = 0;
    }
    // Under a dark theme, today's texts that would not read on its white read on their own.
    if (aujourdhui && visible)
        for (auto [l, c] : {std::pair{j, jour}, std::pair{g, date}})
            if (const auto fond = fond_theme_sombre(qcouleur(c));
                fond && rapport_contraste(c, blanc) < contraste_lisible) {
                // Only a label whose colour reads poorly on white, and for which the dark theme
                // offers a background, gets that background and fills it again.
                QPalette p = l->palette();
                p.setColor(QPalette::Window, *fond);
                l->setPalette(p);
                l->setAutoFillBackground(true);
            }
}

DateCivile FenetreAnnee::aujourdhui()
{
    // Read from the local clock at each call, so a window left open past midnight gets the new day
    // on its next repaint.
    const auto t = plateforme::maintenant_local();
    return date_civile(t.jour, t.mois, t.annee);
}

} // namespace orbilune
