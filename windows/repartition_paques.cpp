/*
 * Shows how often each possible Easter day occurs over a Julian or Gregorian cycle, on a
 * fixed-size sheet of labels that stays centred in the window. The constructor builds the sheet,
 * the bars, the controls and the connections in that order, then reset the chart. A cycle button
 * calls lance, which wipes the chart and runs compte_paques with dessine as its callback. dessine
 * resizes the bars and the progress strip, then hands the event loop a turn, so STOP, another
 * cycle or closing can arrive while a count is still on the stack. lance and closeEvent share
 * profondeur_, ferme_ and liberer_, so deleteLater is only reached once the window is closed and
 * the outermost count has returned.
 */
#include "windows/repartition_paques.h"

#include "windows/controles.h"
#include "platform/horloge.h"
#include "windows/aide.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace orbilune {

using namespace fenetres;

// The window's surface: it keeps what is printed on it (the date axis) and paints it again
// whenever it is uncovered.
class FeuilleRepartition : public QWidget {
public:
    using QWidget::QWidget;

    // One string and the top-left corner of the box, tw(600) by tw(240), that paintEvent draws it
    // in.
    struct Texte {
        QPoint position;
        QString texte;
    };
    // reinitialise_repartition appends the axis dates on each call without clearing them; lance
    // clears this list before that call so the dates are not drawn twice.
    std::vector<Texte> textes;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (const Texte& t : textes)
            p.drawText(QRect(t.position, QSize(tw(600), tw(240))), Qt::AlignLeft | Qt::AlignTop, t.texte);
    }
};

namespace {

const QColor marine(0, 0, 128);
// Width of the progress frame in the units rect_tw takes. dessine_repartition also receives it, so
// the progress width it returns can fill this frame.
const double largeur_picture1 = 6855;

// Seconds since local midnight: 13:05:20 gives 13*3600 + 5*60 + 20 = 47120.
long long secondes_du_jour()
{
    const plateforme::Instant m = plateforme::maintenant_local();
    return m.heure * 3600LL + m.minute * 60LL + m.seconde;
}

QString texte_heure_courante()
{
    const plateforme::Instant m = plateforme::maintenant_local();
    return QString::fromStdString(texte_heure(m.heure, m.minute, m.seconde));
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, const QRect& place)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    return b;
}

} // namespace

// The flags leave a title bar and a close button only. retour_ exists only after
// construit_controles, so the icon is set after that call.
FenetreRepartitionPaques::FenetreRepartitionPaques(int annee, const QIcon& icone, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Repartition"));
    installe_touche_aide(this);
    setWindowTitle(QStringLiteral("Répartition des jours de Pâques"));
    setWindowIcon(icone);
    construit_controles();
    retour_->setIcon(icone);
    annee_depart_->setText(QString::number(annee));
    reinitialise_repartition();
}

FenetreRepartitionPaques::~FenetreRepartitionPaques() = default;

void FenetreRepartitionPaques::construit_controles()
{
    setFont(police("MS Sans Serif", 8));
    // The minimum size equals the sheet's fixed size, so the sheet is not clipped by a smaller
    // window.
    setMinimumSize(tw(15240), tw(11130));

    // The chart keeps the size of its form and stands in the middle of the maximised window.
    feuille_ = new QWidget(this);
    feuille_->setFixedSize(tw(15240), tw(11130));
    // dessin_ is created before the bars and labels. As later siblings, they stack above it, and
    // the axis text it paints stays underneath.
    dessin_ = new FeuilleRepartition(feuille_);
    dessin_->setGeometry(feuille_->rect());

    titre_cycle_ = etiquette(feuille_, QStringLiteral("Label1"), QString(), rect_tw(120, 90, 15000, 330),
                             Qt::AlignLeft | Qt::AlignVCenter);
    titre_cycle_->setFont(police("MS Sans Serif", 10, true));
    couleur_texte(titre_cycle_, QColor(0, 0, 128));

    construit_barres();
    construit_commandes();
    connecte();
}

// One bar and its count above it for each day Easter can fall on.
void FenetreRepartitionPaques::construit_barres()
{
    const QFont petite = police("MS Serif", 6);
    // The day range is inclusive. k is the zero-based slot shared by barres_, comptes_ and
    // comptes_affiches_.
    for (int i = premier_jour_paques; i <= dernier_jour_paques; ++i) {
        const auto k = static_cast<std::size_t>(i - premier_jour_paques);
        auto* barre = new QLabel(feuille_);
        barre->setObjectName(QStringLiteral("L(%1)").arg(i));
        barre->setAutoFillBackground(true);
        QPalette pal = barre->palette();
        pal.setColor(QPalette::Window, marine);
        barre->setPalette(pal);
        // Each bar starts with zero height on the base line. dessine later sets its top and
        // height, so it grows upward.
        barre->setGeometry(rect_tw(gauche_barre(i), base_barres, largeur_barre, 0));
        barre->show();
        nomme(barre, QStringLiteral("Barre du %1").arg(qtexte(texte_jour_paques(i))));
        barres_[k] = barre;

        // The count label is 70 wider than the bar on each side and is bottom-aligned, so its
        // number sits just above the bar. dessine moves it with the bar's top.
        auto* compte = etiquette(feuille_, QStringLiteral("Lj(%1)").arg(i), QString(),
                                 rect_tw(gauche_barre(i) - 70, base_barres - ecart_compte, largeur_barre + 140, 180),
                                 Qt::AlignHCenter | Qt::AlignBottom);
        compte->setFont(petite);
        compte->show();
        comptes_[k] = compte;
    }
}

void FenetreRepartitionPaques::construit_commandes()
{
    // The controls under the chart: start year, the two cycles, progress, year reached, stop, back.
    auto* titre_depart = etiquette(feuille_, QStringLiteral("Label6"), QStringLiteral("Année de départ du cycle"),
                                   rect_tw(150, 10020, 2400, 240), Qt::AlignCenter);
    annee_depart_ = new QLineEdit(feuille_);
    lie_etiquette(titre_depart, annee_depart_);
    annee_depart_->setObjectName(QStringLiteral("Text1"));
    annee_depart_->setAlignment(Qt::AlignCenter);
    annee_depart_->setGeometry(rect_tw(450, 10290, 1800, 360));

    julien_ = bouton(feuille_, QStringLiteral("Command4"), QStringLiteral("Julien"), rect_tw(2700, 10080, 1450, 570));
    gregorien_ =
        bouton(feuille_, QStringLiteral("Command3"), QStringLiteral("Grégorien"), rect_tw(4260, 10080, 1450, 570));

    const double gauche_progression = 6000;
    duree_ = etiquette(feuille_, QStringLiteral("Label3"), QString(),
                       rect_tw(gauche_progression, 10020, largeur_picture1, 240), Qt::AlignCenter);
    duree_->hide();
    cadre_progression_ = new QWidget(feuille_);
    cadre_progression_->setObjectName(QStringLiteral("Picture1"));
    cadre_progression_->setGeometry(rect_tw(gauche_progression, 10290, largeur_picture1, 225));
    cadre_progression_->setAutoFillBackground(true);
    cadre_progression_->setStyleSheet(QStringLiteral("#Picture1 { background: white; border: 1px solid #808080; }"));
    cadre_progression_->setAttribute(Qt::WA_StyledBackground);
    barre_progression_ = new QLabel(cadre_progression_);
    barre_progression_->setObjectName(QStringLiteral("Label2"));
    barre_progression_->setStyleSheet(QStringLiteral("background: #800000"));
    // The progress strip starts tw(15) wide rather than empty, and reinitialise_repartition
    // returns it to that width.
    barre_progression_->setGeometry(0, 0, tw(15), tw(225));
    pourcentage_ = etiquette(feuille_, QStringLiteral("Label4"), QString(),
                             rect_tw(gauche_progression, 10560, largeur_picture1, 240), Qt::AlignCenter);
    etiquette(feuille_, QStringLiteral("Label5"), QStringLiteral("Année "), rect_tw(8400, 10810, 1200, 270),
              Qt::AlignRight | Qt::AlignVCenter);
    annee_atteinte_ = etiquette(feuille_, QStringLiteral("Label7"), QString(), rect_tw(9600, 10810, 1800, 270),
                                Qt::AlignLeft | Qt::AlignVCenter);
    annee_atteinte_->setFont(police("MS Sans Serif", 9, true));

    stop_ = bouton(feuille_, QStringLiteral("Command1"), QStringLiteral("STOP !!!"), rect_tw(13020, 10080, 1020, 570));
    stop_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    retour_ = bouton(feuille_, QStringLiteral("Command2"), QStringLiteral("&Retour"), rect_tw(14100, 10080, 1050, 570));
    retour_->setIconSize(QSize(tw(240), tw(240)));
}

void FenetreRepartitionPaques::connecte()
{
    connect(julien_, &QPushButton::clicked, this, [this] { lance(Calendrier::julien); });
    connect(gregorien_, &QPushButton::clicked, this, [this] { lance(Calendrier::gregorien); });
    connect(stop_, &QPushButton::clicked, this, &FenetreRepartitionPaques::arrete);
    connect(retour_, &QPushButton::clicked, this, &QWidget::close);
    // Escape as Retour; Enter in the start year counts the Julian cycle, the first button.
    installe_touches(this, retour_, julien_);
    // Before any count, the chart's accessible name carries the summary of an empty state.
    nomme(dessin_, QStringLiteral("Graphique"), qtexte(resume_repartition({})));
    donne_role(dessin_, QAccessible::Graphic);
}

void FenetreRepartitionPaques::resizeEvent(QResizeEvent*)
{
    // Centres the sheet, clamping at 0 when the window is smaller. With a width of 1200 and a
    // sheet of 1016, x becomes 92.
    feuille_->move(std::max(0, (width() - feuille_->width()) / 2), std::max(0, (height() - feuille_->height()) / 2));
}

void FenetreRepartitionPaques::reinitialise_repartition()
{
    barre_progression_->resize(tw(15), barre_progression_->height());
    for (const DateAxe& d : axe_dates())
        dessin_->textes.push_back({QPoint(tw(d.gauche), tw(base_barres + 45)), QString::fromStdString(d.texte)});
    dessin_->update();
    for (std::size_t k = 0; k < barres_.size(); ++k) {
        // Each bar goes back to zero height on the base line, and each count goes back to its
        // first position.
        barres_[k]->setGeometry(barres_[k]->x(), tw(base_barres), barres_[k]->width(), 0);
        comptes_[k]->clear();
        // Clearing the shown counts makes the next dessine update every bar whose new count is not
        // empty.
        comptes_affiches_[k].clear();
        comptes_[k]->move(comptes_[k]->x(), tw(base_barres - ecart_compte));
    }
    duree_->setText(texte_heure_courante());
    debut_secondes_ = secondes_du_jour();
    // Lets the wiped chart and the start time show before the count begins.
    QCoreApplication::processEvents();
}

void FenetreRepartitionPaques::arrete()
{
    // Only the flag of the innermost running count is set. The outer counts were already stopped
    // when this one began.
    if (arret_)
        *arret_ = true;
}

void FenetreRepartitionPaques::lance(Calendrier cycle)
{
    // Raised first, so a closeEvent during any processEvents below does not delete the window
    // under this frame.
    ++profondeur_;
    // A running count stops for good, and its chart is wiped.
    arrete();
    QCoreApplication::processEvents();
    dessin_->textes.clear();
    reinitialise_repartition();

    bool arret = false;
    const double depart = lire_annee_depart(annee_depart_->text().toStdString());
    if (const auto refus = controle_annee_depart(depart)) {
        QMessageBox::information(this, windowTitle(), QString::fromStdString(*refus));
        arret = true;
    }

    // A refused start still shows the empty chart of its cycle, once.
    bool* precedent = arret_;
    // The flag lives in this frame. arret_ points to it only while this count runs, and is then
    // restored to the interrupted count's flag.
    arret_ = &arret;
    titre_cycle_->setText(QString::fromStdString(parametres_cycle(cycle).titre));
    EtatCompte etat;
    etat.cycle = cycle;
    etat.depart = annee_entiere(depart);
    // compte_paques calls dessine at each step, and each dessine gives the event loop a turn. The
    // elapsed time and a last draw of the final state are shown only when it returns true.
    if (compte_paques(etat, arret, [this](const EtatCompte& e) { dessine(e); })) {
        duree_->setText(QString::fromStdString(texte_duree(debut_secondes_, secondes_du_jour())));
        duree_->show();
        dessine(etat);
    }
    arret_ = precedent;
    // When the window closed during a count, the outermost lance to return deletes it, and only if
    // libere_a_la_fermeture was called.
    if (--profondeur_ == 0 && ferme_ && liberer_)
        deleteLater();
}

void FenetreRepartitionPaques::dessine(const EtatCompte& etat)
{
    // d carries the progress width, the percentage, the year reached and, for each day, its count
    // text with the bar and label positions.
    const DessinRepartition d = dessine_repartition(etat, largeur_picture1);
    barre_progression_->resize(tw(d.largeur_progression), barre_progression_->height());
    pourcentage_->setText(QString::fromStdString(d.pourcentage));
    for (std::size_t k = 0; k < d.barres.size(); ++k) {
        // Only the bars that moved are touched: each move costs the window a repaint of its region.
        const BarreDessinee& b = d.barres[k];
        if (comptes_affiches_[k] == b.compte)
            continue;
        comptes_affiches_[k] = b.compte;
        // The bar's top and height come from dessine_repartition and are converted with tw.
        barres_[k]->setGeometry(barres_[k]->x(), tw(b.haut), barres_[k]->width(), tw(b.hauteur));
        comptes_[k]->setText(QString::fromStdString(b.compte));
        // Read with its day: a number alone says nothing.
        comptes_[k]->setAccessibleName(
            QStringLiteral("Pâques le %1 : %2 fois")
                .arg(qtexte(texte_jour_paques(static_cast<int>(k) + premier_jour_paques)), comptes_[k]->text()));
        comptes_[k]->move(comptes_[k]->x(), tw(b.haut_compte));
    }
    annee_atteinte_->setText(QString::fromStdString(d.annee));
    dessin_->setAccessibleDescription(qtexte(resume_repartition(etat)));
    // This is the event loop's turn, where STOP, another cycle or closing the window can be
    // handled during the count.
    QCoreApplication::processEvents();
}

void FenetreRepartitionPaques::closeEvent(QCloseEvent* e)
{
    arrete();
    // ferme_ lets a running lance delete the window once the stack unwinds. With no count on the
    // stack, deletion is asked for here directly.
    ferme_ = true;
    e->accept();
    if (profondeur_ == 0 && liberer_)
        deleteLater();
}

} // namespace orbilune
