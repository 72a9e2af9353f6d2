#include "windows/annee_musulmane.h"

#include "calendars/annee_musulmane.h"
#include "calendars/islam.h"
#include "kernel/annees.h"
#include "kernel/nombres.h"
#include "windows/controles.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace orbilune {

using namespace fenetres;

namespace {

const QColor bleu_marine(0, 0, 128);

} // namespace

FenetreAnneeMusulmane::FenetreAnneeMusulmane(FenetrePrincipale* principal)
    : FenetreAnnee(principal, "CalArab", QStringLiteral("Calendrier Musulman moderne."), "Command6")
{
    construit_controles();
    construit_boutons();
    // Tab follows the screen: the year under "<<" and ">>", then "Imprime" and "Retour" right of
    // them. The window opens on the year, where one is typed.
    setTabOrder(findChild<QWidget*>(QStringLiteral("Command4")), saisie_annee_);
    saisie_annee_->setFocus();
    fenetres::Sablier s;
    montre_annee(static_cast<std::int16_t>(annee_musulmane_ouverture(aujourdhui())));
}

// The year box loses its focus while the window is destroyed: it must not reach this one then.
FenetreAnneeMusulmane::~FenetreAnneeMusulmane()
{
    disconnect(saisie_annee_, nullptr, this, nullptr);
}

void FenetreAnneeMusulmane::construit_controles()
{
    auto* cadre = new QFrame(this);
    cadre->setObjectName(QStringLiteral("Frame1"));
    cadre->setGeometry(rect_tw(105, 15, 13785, 8505));

    // Month titles and the separators at their left edges, then the right edge of the last.
    for (int n = 1; n <= 12; ++n) {
        const int gauche = 105 + 1095 * (n - 1);
        // A name too long for its two lines is set smaller, clear of the title's border.
        auto* m = new EtiquetteAjustee(cadre, 2, 6);
        m->setObjectName(nom_indice("Mois", n));
        m->setText(qtexte(nom_mois_musulman(n)));
        m->setGeometry(rect_tw(gauche, 60, 1095, 555));
        m->setMargin(2);
        m->setFrameShape(QFrame::Box);
        m->setAlignment(Qt::AlignCenter);
        m->setAutoFillBackground(true);
        QPalette p = m->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black); // on its white, whatever the theme
        m->setPalette(p);
        construit_bords_colonne(cadre, n, 12, gauche, 1095, 570, 8640);
    }
    construit_cases(cadre, nombre_cases_musulmanes, 1095, 780);

    etiquette(this, QStringLiteral("Label1"), QStringLiteral("Nous sommes le :"), rect_tw(330, 8685, 1800, 240));
    aujourdhui_musulman_ = construit_aujourdhui("JourMusul", rect_tw(990, 9000, 4400, 450));
    auto* titre_saisie =
        etiquette(this, QStringLiteral("Label4"), QStringLiteral("Année"), rect_tw(5625, 9180, 800, 300));
    peint_jour(titre_saisie, bleu_marine, false);
    titre_saisie->setFont(police("Arial", 11.25, true));
    saisie_annee_ = new QLineEdit(this);
    saisie_annee_->setObjectName(QStringLiteral("Text1"));
    saisie_annee_->setGeometry(rect_tw(6480, 9015, 1080, 585));
    saisie_annee_->setFont(police("Arial", 21.75));
    saisie_annee_->setAlignment(Qt::AlignCenter);
    lie_etiquette(titre_saisie, saisie_annee_);
    // Enter, or leaving the box, shows the year typed.
    connect(saisie_annee_, &QLineEdit::editingFinished, this, [this] {
        fenetres::Sablier s;
        change_annee(0);
    });
    type_annee_ = etiquette(this, QStringLiteral("Label3"), QStringLiteral("Année"), rect_tw(7815, 9180, 1500, 300));
    peint_jour(type_annee_, bleu_marine, false);
    type_annee_->setFont(police("Arial", 11.25, true));
    annees_gregoriennes_ = construit_annees_gregoriennes();
}

void FenetreAnneeMusulmane::change_annee(int pas)
{
    // The steps read a text without a number as 0; Enter on it leaves the year shown.
    const auto lu = entier_en_tete(saisie_annee_->text().toStdString());
    const std::int64_t annee = lu.value_or(0) + pas;
    const bool hors_limites = annee < INT16_MIN || annee > derniere_annee_musulmane;
    if (hors_limites || (pas == 0 && (!lu || annee == annee_))) {
        if (pas == 0)
            saisie_annee_->setText(QString::number(annee_));
        // A year typed beyond the years that have dates is refused; the window stays as it was.
        if (pas == 0 && hors_limites && lu)
            QMessageBox::warning(this, QStringLiteral("Année invalide"),
                                 qtexte(message_annee_hors_limites(annee, INT16_MIN, derniere_annee_musulmane)));
        return;
    }
    montre_annee(static_cast<std::int16_t>(annee));
}

void FenetreAnneeMusulmane::montre_annee(std::int16_t annee)
{
    annee_ = annee;
    saisie_annee_->setText(QString::number(annee));
    affiche(annee_musulmane(annee, aujourdhui()));
}

void FenetreAnneeMusulmane::affiche(const AnneeMusulmane& a)
{
    type_annee_->setText(a.type.empty() ? QStringLiteral("Année") : qtexte(a.type));
    annees_gregoriennes_->setText(qtexte(a.annees));
    for (int i = 1; i <= nombre_cases_musulmanes; ++i) {
        const CaseMusulmane& c = a.cases[static_cast<std::size_t>(i)];
        peint_case(i, c.visible, c.texte, c.infobulle, rouge, c.couleur_date, c.aujourdhui);
    }
    // Today's Islamic date keeps its last text while the user browses other years.
    if (!a.date_du_jour.empty())
        aujourdhui_musulman_->setText(qtexte(a.date_du_jour));
}

} // namespace orbilune
