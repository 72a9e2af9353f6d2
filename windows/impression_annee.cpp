/*
 * Lays out a year's sheet with feuille_annee_imprimee and uses it in one of two ways: the
 * constructor turns it into a frameless window of labels and vertical lines, and imprime_annee
 * draws the same boxes straight onto the printer. Both read the same FeuilleAnnee, which holds a
 * title box, a box per month, separator positions and a box per day, all in twips and each box
 * with its own visibility. The window keeps the sheet in feuille_, so construit_controles has to
 * run after feuille_ is set. A mouse press anywhere on the window closes it.
 */
#include "windows/impression_annee.h"

#include "windows/fenetre_annee.h"
#include "fetes/coordonnees_auteurs.h"
#include "windows/controles.h"
#include "platform/imprimante.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace orbilune {

using namespace fenetres;

ImpressionAnnee::ImpressionAnnee(const AnneeImprimee& annee, double largeur, double hauteur)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("Imprim"));
    setWindowTitle(QStringLiteral("Form1"));
    // The widget can be laid out and rendered without ever appearing, so the window holds the page
    // without showing it.
    setAttribute(Qt::WA_DontShowOnScreen);
    setGeometry(rect_tw(0, 0, largeur, hauteur));
    // A white window background, like the paper the sheet stands for.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    const auto feuille = feuille_annee_imprimee(annee, FenetreAnnee::aujourdhui(), largeur, hauteur);
    // When the year cannot be laid out, the sheet is built from empty inputs at the page size and
    // no controls are made.
    if (!feuille) {
        feuille_ = dispose_feuille(largeur, hauteur, {}, {}, {});
        return;
    }
    feuille_ = *feuille;
    construit_controles();
}

// The sheet as labels and lines, so that the window holds the page as it is printed.
void ImpressionAnnee::construit_controles()
{
    // A negative index keeps the bare base name ("Label1"). Any other index is numbered through
    // nom_indice, counting from 1.
    auto place = [this](const char* base, int i, const BoiteFeuille& b, const QFont& f) {
        auto* l = fenetres::etiquette(this, i < 0 ? QLatin1String(base) : nom_indice(base, i),
                                      QString::fromStdString(b.texte), rect_tw(b.gauche, b.haut, b.largeur, b.hauteur));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFont(f);
        // Hidden boxes are still created, so every month and day keeps its numbered name.
        l->setVisible(b.visible);
    };
    place("Label1", -1, feuille_.titre, fenetres::police("Arial", 12, true));
    const QFont police_mois = fenetres::police("MS Sans Serif", 8);
    // separateurs is read at the same index as mois, so it must hold at least one position per
    // month.
    for (std::size_t k = 0; k < feuille_.mois.size(); ++k) {
        place("Mois", static_cast<int>(k + 1), feuille_.mois[k], police_mois);
        auto* ligne = new QFrame(this);
        ligne->setObjectName(nom_indice("LinV", static_cast<int>(k + 1)));
        ligne->setFrameShape(QFrame::VLine);
        // Each line is 15 twips wide and runs from separateur_haut down to separateur_bas.
        ligne->setGeometry(rect_tw(feuille_.separateurs[k], feuille_.separateur_haut, 15,
                                   feuille_.separateur_bas - feuille_.separateur_haut));
    }
    const QFont police_jour = fenetres::police("MS Serif", 6);
    for (std::size_t i = 0; i < feuille_.jours.size(); ++i)
        place("JOur", static_cast<int>(i + 1), feuille_.jours[i], police_jour);
}

// Any press on the sheet closes it.
void ImpressionAnnee::mousePressEvent(QMouseEvent*)
{
    close();
}

bool ImpressionAnnee::imprime_annee(const AnneeImprimee& annee)
{
    plateforme::Imprimante imprimante(QStringLiteral("Calendrier"));
    // The layout alone: the printer draws the boxes itself, so no window of labels is built.
    const auto feuille =
        feuille_annee_imprimee(annee, FenetreAnnee::aujourdhui(), imprimante.largeur_page(), imprimante.hauteur_page());
    // False only when the layout fails. With no printer available, nothing is printed and the
    // result is still true.
    if (!feuille)
        return false;
    if (!imprimante.disponible())
        return true;
    const FeuilleAnnee& f = *feuille;
    // The print job is named after the sheet's title.
    imprimante.nomme(QString::fromStdString(nom_document(f.titre.texte)));

    // Drawn straight on the printer, so the text is as sharp as the printer makes it.
    auto boite = [&imprimante](const BoiteFeuille& b) {
        if (b.visible)
            imprimante.imprime_dans(QString::fromStdString(b.texte), b.gauche, b.haut, b.largeur, b.hauteur, true);
    };
    // Each group of boxes prints with the font set just before it, so these settings must stay
    // ahead of their boxes.
    imprimante.couleur(Qt::black);
    imprimante.police(QStringLiteral("Arial"));
    imprimante.taille_police(12);
    imprimante.gras(true);
    boite(f.titre);
    imprimante.police(QStringLiteral("MS Sans Serif"));
    imprimante.taille_police(8);
    imprimante.gras(false);
    for (const BoiteFeuille& m : f.mois)
        boite(m);
    for (double x : f.separateurs)
        imprimante.ligne(x, f.separateur_haut, x, f.separateur_bas);
    imprimante.police(QStringLiteral("MS Serif"));
    imprimante.taille_police(6);
    for (const BoiteFeuille& j : f.jours)
        boite(j);
    // The document is ended and pending events are handled before returning.
    imprimante.fin_document();
    QApplication::processEvents();
    return true;
}

} // namespace orbilune
