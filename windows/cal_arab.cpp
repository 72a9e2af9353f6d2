#include "windows/cal_arab.h"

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

CalArab::CalArab(FormFestara* principal)
    : CalAnnee(principal, "CalArab", QStringLiteral("Calendrier Musulman moderne."), "Command6", QStringLiteral("M"))
{
    construit_controles();
    construit_boutons();
    // Tab follows the screen: the year under "<<" and ">>", then "Imprime" and "Retour" right of
    // them. The window opens on the year, where one is typed.
    setTabOrder(findChild<QWidget*>(QStringLiteral("Command4")), text1_);
    text1_->setFocus();
    fenetres::Sablier s;
    montre_annee(static_cast<std::int16_t>(annee_musulmane_ouverture(aujourdhui())));
}

// The year box loses its focus while the window is destroyed: it must not reach this one then.
CalArab::~CalArab()
{
    disconnect(text1_, nullptr, this, nullptr);
}

void CalArab::construit_controles()
{
    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(rect_tw(105, 15, 13785, 8505));

    // Month titles and the separators at their left edges, then the right edge of the last.
    for (int n = 1; n <= 12; ++n) {
        const int gauche = 105 + 1095 * (n - 1);
        // A name too long for its two lines is set smaller, clear of the title's border.
        auto* m = new EtiquetteAjustee(frame1, 2, 6);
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
        for (int k = n; k <= (n == 12 ? 13 : n); ++k) {
            auto* ligne = new QFrame(frame1);
            ligne->setObjectName(nom_indice("Line1", k));
            ligne->setFrameShape(QFrame::VLine);
            ligne->setGeometry(tw(k == 13 ? gauche + 1095 : gauche), tw(570), 1, tw(8640 - 570));
        }
    }
    construit_cases(frame1, nombre_cases_musulmanes, 1095, 780);

    etiquette(this, QStringLiteral("Label1"), QStringLiteral("Nous sommes le :"), rect_tw(330, 8685, 1800, 240));
    jour_musul_ = etiquette(this, QStringLiteral("JourMusul"), QString(), rect_tw(990, 9000, 4400, 450));
    peint_jour(jour_musul_, QColor(128, 0, 128), false);
    jour_musul_->setFont(police("Comic Sans MS", 15.75, true));
    auto* label4 = etiquette(this, QStringLiteral("Label4"), QStringLiteral("Année"), rect_tw(5625, 9180, 800, 300));
    peint_jour(label4, bleu_marine, false);
    label4->setFont(police("Arial", 11.25, true));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(rect_tw(6480, 9015, 1080, 585));
    text1_->setFont(police("Arial", 21.75));
    text1_->setAlignment(Qt::AlignCenter);
    lie_etiquette(label4, text1_);
    // Enter, or leaving the box, shows the year typed.
    connect(text1_, &QLineEdit::editingFinished, this, [this] {
        fenetres::Sablier s;
        change_annee(0);
    });
    label3_ = etiquette(this, QStringLiteral("Label3"), QStringLiteral("Année"), rect_tw(7815, 9180, 1500, 300));
    peint_jour(label3_, bleu_marine, false);
    label3_->setFont(police("Arial", 11.25, true));
    text4_ = etiquette(this, QStringLiteral("Text4"), QString(), rect_tw(8055, 8610, 1380, 315));
    text4_->setAlignment(Qt::AlignCenter);
}

void CalArab::change_annee(int pas)
{
    // The steps read a text without a number as 0; Enter on it leaves the year shown.
    const auto lu = entier_en_tete(text1_->text().toStdString());
    const std::int64_t annee = lu.value_or(0) + pas;
    const bool hors_limites = annee < INT16_MIN || annee > derniere_annee_musulmane;
    if (hors_limites || (pas == 0 && (!lu || annee == annee_))) {
        if (pas == 0)
            text1_->setText(QString::number(annee_));
        // A year typed beyond the years that have dates is refused; the window stays as it was.
        if (pas == 0 && hors_limites && lu)
            QMessageBox::warning(this, QStringLiteral("Année invalide"),
                                 qtexte(message_annee_hors_limites(annee, INT16_MIN, derniere_annee_musulmane)));
        return;
    }
    montre_annee(static_cast<std::int16_t>(annee));
}

void CalArab::montre_annee(std::int16_t annee)
{
    annee_ = annee;
    text1_->setText(QString::number(annee));
    affiche(annee_musulmane(annee, aujourdhui()));
}

void CalArab::affiche(const AnneeMusulmane& a)
{
    label3_->setText(a.type.empty() ? QStringLiteral("Année") : qtexte(a.type));
    text4_->setText(qtexte(a.annees));
    for (int i = 1; i <= nombre_cases_musulmanes; ++i) {
        const CaseMusulmane& c = a.cases[static_cast<std::size_t>(i)];
        peint_case(i, c.visible, c.texte, c.infobulle, rouge, c.couleur_date, c.aujourdhui);
    }
    // JourMusul keeps its last text while the user browses other years.
    if (!a.date_du_jour.empty())
        jour_musul_->setText(qtexte(a.date_du_jour));
}

} // namespace orbilune
