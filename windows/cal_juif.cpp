/*
 * Builds the window that shows one Hebrew year as thirteen month columns of day boxes, and fills
 * it from the AnneeJuive that annee_juive computes for a Gregorian year and today's date. The
 * constructor builds the controls, then the buttons, then shows the year for today's date through
 * change_annee(0). change_annee moves an_greg_ by a step and keeps the new year only when
 * annee_juive returns one. affiche then writes every label, the hidden working fields and each day
 * box. an_greg_ is the one piece of state the steps move; the Hebrew year number shown is read
 * from the computed year.
 */
#include "windows/cal_juif.h"

#include "windows/controles.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace orbilune {

using namespace fenetres;

CalJuif::CalJuif(FormFestara* principal)
    : CalAnnee(principal, "CalJuif", QStringLiteral("Calendrier Hébreu moderne."), "Command7", QStringLiteral("J"))
{
    // The controls must exist before change_annee runs, since affiche writes into the labels and
    // fields built here.
    construit_controles();
    construit_boutons();
    // The Sablier lives until the constructor ends, so it spans the first computation of the year.
    fenetres::Sablier s;
    // Set before the zero step, because change_annee adds its step to an_greg_.
    an_greg_ = annee_gregorienne_ouverture(aujourdhui());
    change_annee(0);
}

void CalJuif::construit_controles()
{
    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(rect_tw(-30, -345, 13785, 8835));

    // Month titles and the separators at their left edges, then the right edge of the last.
    for (int n = 1; n <= 13; ++n) {
        // Columns are 1020 wide from 90: month 1 starts at 90 and month 13 at 90 + 12 × 1020 =
        // 12330, so the last right edge is at 13350.
        const int gauche = 90 + 1020 * (n - 1);
        auto* m = etiquette(frame1, nom_indice("Mois", n), qtexte(nom_mois_juif(n)), rect_tw(gauche, 405, 1020, 285));
        m->setFrameShape(QFrame::Box);
        m->setAlignment(Qt::AlignCenter);
        // Kept so that affiche can recolour month 7 for each year shown.
        mois_[n] = m;
        // Each month draws its left edge. Only month 13 also draws the right edge, at gauche +
        // 1020. The -1 stands for "no second line" and is skipped. The lines are named Line1 with
        // indices 1 to 13 for left edges and 14 for the last right edge.
        for (int x : {gauche, n == 13 ? gauche + 1020 : -1}) {
            if (x < 0)
                continue;
            auto* ligne = new QFrame(frame1);
            ligne->setObjectName(nom_indice("Line1", x == gauche ? n : 14));
            ligne->setFrameShape(QFrame::VLine);
            ligne->setGeometry(tw(x), tw(690), 1, tw(8760 - 690));
        }
    }
    // The day boxes use the same 1020 column width and start at 690, the top of the separator
    // lines.
    construit_cases(frame1, nombre_cases_juives, 1020, 690);

    etiquette(this, QStringLiteral("Label7"), QStringLiteral("Nous sommes le:"), rect_tw(555, 8625, 1800, 240));
    jour_juif_ = etiquette(this, QStringLiteral("JourJuif"), QString(), rect_tw(990, 8925, 2200, 450));
    peint_jour(jour_juif_, QColor(128, 0, 128), false);
    jour_juif_->setFont(police("Comic Sans MS", 15.75, true));
    etiquette(this, QStringLiteral("Label1(1)"), QStringLiteral("Date de Pessah:"), rect_tw(3360, 8790, 1800, 240));
    label_pess_ = etiquette(this, QStringLiteral("LabelPess"), QString(), rect_tw(3000, 9120, 2600, 240));
    label_pess_->setAlignment(Qt::AlignHCenter);
    etiquette(this, QStringLiteral("Label4"), QStringLiteral("Année"), rect_tw(5625, 9180, 800, 300))
        ->setFont(police("Arial", 11.25, true));
    // A framed label rather than an editable field: the Hebrew year is only shown, and it changes
    // only through change_annee.
    text2_ = etiquette(this, QStringLiteral("Text2(1)"), QString(), rect_tw(6480, 9015, 1080, 585));
    text2_->setFont(police("Arial", 21.75));
    text2_->setAlignment(Qt::AlignCenter);
    text2_->setFrameShape(QFrame::StyledPanel);
    text4_ = etiquette(this, QStringLiteral("Text4"), QString(), rect_tw(8055, 8610, 1380, 315));
    text4_->setAlignment(Qt::AlignCenter);
    // The year type on one line, set smaller when it is long, clear of the sentence below it.
    label3_ = new EtiquetteAjustee(this, 1, 6.5);
    label3_->setObjectName(QStringLiteral("Label3(1)"));
    label3_->setGeometry(rect_tw(7695, 8985, 3480, 495));
    label3_->setAlignment(Qt::AlignCenter);
    peint_jour(label3_, QColor(0, 0, 128), false);
    label3_->setFont(police("Comic Sans MS", 9.75));
    // "Cette année comporte", the length and "jours." read as one sentence, one space apart.
    auto* label5 = etiquette(this, QStringLiteral("Label5"), QStringLiteral("Cette année comporte"),
                             rect_tw(7650, 9450, 2000, 240));
    duree_ = etiquette(this, QStringLiteral("Duree(1)"), QString(), rect_tw(9700, 9450, 450, 240));
    auto* label6 = etiquette(this, QStringLiteral("Label6"), QStringLiteral("jours."), rect_tw(10200, 9450, 700, 240));
    // Measured with the window's font. label5 shrinks to its text width + 1, so its right edge is
    // the text's end. If it starts at x with a text 120 pixels wide and a space 4 wide, duree_
    // starts at x + 125, sized for three digits, and label6 follows one space after duree_.
    const QFontMetrics m(font());
    const int espace = m.horizontalAdvance(QLatin1Char(' '));
    label5->resize(m.horizontalAdvance(label5->text()) + 1, label5->height());
    duree_->setGeometry(label5->geometry().right() + 1 + espace, label5->y(),
                        m.horizontalAdvance(QStringLiteral("888")) + 1, label5->height());
    label6->move(duree_->geometry().right() + 1 + espace, label5->y());

    // Working fields: the two Pessah texts and the two Rosh Hashana dates; kept off the grid.
    const int hauts[] = {2040, 3330, 6735, 7185};
    // Entries 0 and 1 become the hidden Text3 fields in text3_, and entries 2 and 3 the Text1
    // fields in text1_, each indexed k % 2. The fields are read-only and only filled by affiche.
    for (int k = 0; k < 4; ++k) {
        auto* t = new QLineEdit(frame1);
        t->setObjectName(nom_indice(k < 2 ? "Text3" : "Text1", k % 2));
        t->setGeometry(rect_tw(1755, hauts[k], 1500, 285));
        t->setReadOnly(true);
        t->hide();
        (k < 2 ? text3_ : text1_)[static_cast<std::size_t>(k % 2)] = t;
    }
}

void CalJuif::change_annee(int pas)
{
    // Computed in int so that a step past the int16 range is caught before the cast: from 32767, a
    // step of +1 gives 32768 and nothing changes.
    const int suivant = an_greg_ + pas;
    if (suivant < INT16_MIN || suivant > INT16_MAX)
        return;
    const auto annee = annee_juive(static_cast<std::int16_t>(suivant), aujourdhui());
    // When no Hebrew year can be built for that Gregorian year, the window and an_greg_ stay as
    // they were.
    if (!annee)
        return;
    // Stored only after success, so an_greg_ always matches the year on screen.
    an_greg_ = static_cast<std::int16_t>(suivant);
    affiche(*annee);
}

void CalJuif::affiche(const AnneeJuive& a)
{
    const auto& d = a.donnees;
    // The hidden fields get the previous and current Pessah texts and the current and next Rosh
    // Hashana dates.
    text3_[0]->setText(qtexte(a.texte_pessah_precedente));
    text3_[1]->setText(qtexte(a.texte_pessah));
    text1_[0]->setText(qtexte(a.texte_rosh_hashana));
    text1_[1]->setText(qtexte(a.texte_rosh_hashana_suivante));
    label_pess_->setText(qtexte(a.jour_pessah));
    // Text2(1) shows the Hebrew year number, not the Gregorian an_greg_ that the steps move.
    text2_->setText(QString::number(d.annee_hebraique));
    duree_->setText(QString::number(d.longueur));
    text4_->setText(qtexte(a.annees));
    label3_->setText(qtexte(d.type));

    // Month 7's title takes the colour the computed year gives it. It is repainted on each year
    // shown.
    peint_jour(mois_[7], qcouleur(a.couleur_veadar), false);
    // Boxes are numbered from 1, so a.cases needs at least nombre_cases_juives + 1 entries.
    for (int i = 1; i <= nombre_cases_juives; ++i) {
        const CaseJuive& c = a.cases[static_cast<std::size_t>(i)];
        peint_case(i, c.visible, c.texte, c.infobulle, c.couleur_jour, c.couleur_date, c.aujourdhui);
    }
    // JourJuif keeps its last text when today is not in the year shown.
    if (!a.date_du_jour.empty())
        jour_juif_->setText(qtexte(a.date_du_jour));
}

} // namespace orbilune
