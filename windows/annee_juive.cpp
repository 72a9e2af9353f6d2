/*
 * Builds and fills the Hebrew year window. The constructor lays out the frame, the thirteen month
 * titles with their column edges and the day slots, then the labels at the foot, and opens on the
 * Gregorian year that annee_gregorienne_ouverture gives for today. change_annee moves that stored
 * Gregorian year by a step and asks the library for the AnneeJuive of the result. affiche then
 * copies the year's texts, colours and slots into the controls. an_greg_ changes only when the
 * library returns a year, so the window stays on the last year it could show.
 */
#include "windows/annee_juive.h"

#include "windows/controles.h"

#include <QFrame>
#include <QLabel>

namespace orbilune {

using namespace fenetres;

FenetreAnneeJuive::FenetreAnneeJuive(FenetrePrincipale* principal)
    : FenetreAnnee(principal, "CalJuif", QStringLiteral("Calendrier Hébreu moderne."), "Command7")
{
    construit_controles();
    construit_boutons();
    fenetres::Sablier s;
    an_greg_ = annee_gregorienne_ouverture(aujourdhui());
    // A step of 0 shows the year just stored without moving it.
    change_annee(0);
}

void FenetreAnneeJuive::construit_controles()
{
    auto* cadre = new QFrame(this);
    cadre->setObjectName(QStringLiteral("Frame1"));
    cadre->setGeometry(rect_tw(-30, -345, 13785, 8835));

    // Month titles and the separators at their left edges, then the right edge of the last.
    for (int n = 1; n <= 13; ++n) {
        // Columns are 1020 twips wide and placed side by side from 90: month 1 starts at 90 and
        // month 13 at 90 + 1020 × 12 = 12330.
        const int gauche = 90 + 1020 * (n - 1);
        auto* m = etiquette(cadre, nom_indice("Mois", n), qtexte(nom_mois_juif(n)), rect_tw(gauche, 405, 1020, 285));
        m->setFrameShape(QFrame::Box);
        m->setAlignment(Qt::AlignCenter);
        // Titles are indexed by month number from 1 to 13, so slot 0 of the array stays null.
        titres_mois_[n] = m;
        construit_bords_colonne(cadre, n, 13, gauche, 1020, 690, 8760);
    }
    construit_cases(cadre, nombre_cases_juives, 1020, 690);

    etiquette(this, QStringLiteral("Label7"), QStringLiteral("Nous sommes le:"), rect_tw(555, 8625, 1800, 240));
    aujourdhui_juif_ = construit_aujourdhui("JourJuif", rect_tw(990, 8925, 2200, 450));
    etiquette(this, QStringLiteral("Label1(1)"), QStringLiteral("Date de Pessah:"), rect_tw(3360, 8790, 1800, 240));
    date_pessah_ = etiquette(this, QStringLiteral("LabelPess"), QString(), rect_tw(3000, 9120, 2600, 240));
    date_pessah_->setAlignment(Qt::AlignHCenter);
    etiquette(this, QStringLiteral("Label4"), QStringLiteral("Année"), rect_tw(5625, 9180, 800, 300))
        ->setFont(police("Arial", 11.25, true));
    annee_hebraique_ = etiquette(this, QStringLiteral("Text2(1)"), QString(), rect_tw(6480, 9015, 1080, 585));
    annee_hebraique_->setFont(police("Arial", 21.75));
    annee_hebraique_->setAlignment(Qt::AlignCenter);
    annee_hebraique_->setFrameShape(QFrame::StyledPanel);
    annees_gregoriennes_ = construit_annees_gregoriennes();
    // The year type on one line, set smaller when it is long, clear of the sentence below it.
    type_annee_ = new EtiquetteAjustee(this, 1, 6.5);
    type_annee_->setObjectName(QStringLiteral("Label3(1)"));
    type_annee_->setGeometry(rect_tw(7695, 8985, 3480, 495));
    type_annee_->setAlignment(Qt::AlignCenter);
    peint_jour(type_annee_, QColor(0, 0, 128), false);
    type_annee_->setFont(police("Comic Sans MS", 9.75));
    // "Cette année comporte", the length and "jours." read as one sentence, one space apart.
    auto* debut_phrase = etiquette(this, QStringLiteral("Label5"), QStringLiteral("Cette année comporte"),
                                   rect_tw(7650, 9450, 2000, 240));
    longueur_annee_ = etiquette(this, QStringLiteral("Duree(1)"), QString(), rect_tw(9700, 9450, 450, 240));
    auto* fin_phrase =
        etiquette(this, QStringLiteral("Label6"), QStringLiteral("jours."), rect_tw(10200, 9450, 700, 240));
    // The sentence is laid out from the window's font rather than from the fixed twip positions
    // above, which only give its row and start. The first part is shrunk to its text, the length
    // is placed one space after it and made wide enough for three digits, and "jours." goes one
    // space after that.
    const QFontMetrics m(font());
    const int espace = m.horizontalAdvance(QLatin1Char(' '));
    debut_phrase->resize(m.horizontalAdvance(debut_phrase->text()) + 1, debut_phrase->height());
    // right() is the last pixel inside the label, hence the + 1 before the space.
    longueur_annee_->setGeometry(debut_phrase->geometry().right() + 1 + espace, debut_phrase->y(),
                                 m.horizontalAdvance(QStringLiteral("888")) + 1, debut_phrase->height());
    fin_phrase->move(longueur_annee_->geometry().right() + 1 + espace, debut_phrase->y());
}

void FenetreAnneeJuive::change_annee(int pas)
{
    const int suivant = an_greg_ + pas;
    // The sum is computed in int, so a step past either end of std::int16_t is caught here before
    // the cast could wrap it; the step is then ignored.
    if (suivant < INT16_MIN || suivant > INT16_MAX)
        return;
    const auto annee = annee_juive(static_cast<std::int16_t>(suivant), aujourdhui());
    // When the library gives no year, an_greg_ and every control keep what they had.
    if (!annee)
        return;
    // The year is stored only after it could be formed, so the next step starts from the year
    // actually on screen.
    an_greg_ = static_cast<std::int16_t>(suivant);
    affiche(*annee);
}

void FenetreAnneeJuive::affiche(const AnneeJuive& a)
{
    const auto& d = a.donnees;
    date_pessah_->setText(qtexte(a.jour_pessah));
    annee_hebraique_->setText(QString::number(d.annee_hebraique));
    longueur_annee_->setText(QString::number(d.longueur));
    // Numbers alone say nothing to whoever hears them.
    annee_hebraique_->setAccessibleName(QStringLiteral("Année hébraïque %1").arg(annee_hebraique_->text()));
    longueur_annee_->setAccessibleName(QStringLiteral("Cette année comporte %1 jours").arg(longueur_annee_->text()));
    annees_gregoriennes_->setText(qtexte(a.annees));
    type_annee_->setText(qtexte(d.type));

    // The seventh title is repainted for every year shown with the colour the library gives for
    // Veadar, so a colour set for one year does not carry over into the next.
    peint_jour(titres_mois_[7], qcouleur(a.couleur_veadar), false);
    // Slots run from 1 to nombre_cases_juives; entry 0 of a.cases is never read.
    for (int i = 1; i <= nombre_cases_juives; ++i) {
        const CaseJuive& c = a.cases[static_cast<std::size_t>(i)];
        peint_case(i, c.visible, c.texte, c.infobulle, c.couleur_jour, c.couleur_date, c.aujourdhui);
    }
    // Today's Hebrew date keeps its last text when today is not in the year shown.
    if (!a.date_du_jour.empty())
        aujourdhui_juif_->setText(qtexte(a.date_du_jour));
}

} // namespace orbilune
