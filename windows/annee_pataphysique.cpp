/*
 * Shows today's whole Pataphysical year in one window and prints a year on request. The
 * constructor builds a fixed-size frame, Frame1. It holds the today line, the hovered-feast line
 * Label2, the hidden legend, the print button and a 13 × 29 grid of day numbers and weekday codes.
 * It then fills the codes from annee_pataphysique(today) and keeps that year in annee_.
 * montre_fete reads annee_, which is filled before the window can be hovered or walked with the
 * keyboard. The event filter on Frame1's children and mouseMoveEvent together show and hide the
 * legend. A click closes the window, and resizeEvent keeps the frame centred.
 */
#include "windows/annee_pataphysique.h"

#include "calendars/annee_pataphysique.h"
#include "calendars/pataphysique.h"
#include "fetes/coordonnees_auteurs.h"
#include "windows/fenetre_principale.h"
#include "windows/images_boutons.h"
#include "windows/controles.h"
#include "platform/horloge.h"
#include "platform/imprimante.h"
#include "windows/aide.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace orbilune {

using namespace fenetres;

namespace {

// Design size of the window's client area, in twips.
constexpr int largeur_fenetre = 15240;
constexpr int hauteur_fenetre = 10560;

// Marks today's slot with a filled white background. The text is turned black only when
// fond_theme_sombre(Qt::black) gives a value and the label's current text colour is light
// (lightness above 128); otherwise the feast colour set before this call is kept.
void fond_blanc(QLabel* l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    // A dark theme's light text would not read on it.
    if (fond_theme_sombre(Qt::black) && p.color(QPalette::WindowText).lightness() > 128)
        p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    // A QLabel paints its Window colour only with auto-fill on; without it the white would not
    // show.
    l->setAutoFillBackground(true);
}

// Today's date from the platform's local clock, built into a Jma in day, month, year order.
Jma aujourdhui()
{
    const auto t = plateforme::maintenant_local();
    return {t.jour, t.mois, t.annee};
}

} // namespace

void imprime_calendrier_pataphysique(int annee)
{
    // The starting year comes from `annee` and today's month, so the same `annee` can print
    // different years depending on the month it is printed in.
    const int debut = annee_debut_impression(annee, aujourdhui().mois);
    const std::vector<std::string> lignes = lignes_calendrier_pataphysique(debut);
    QStringList textes;
    textes.reserve(static_cast<qsizetype>(lignes.size()));
    for (const std::string& l : lignes)
        textes << QString::fromStdString(l);
    // The printer gets its job name first, then the document name derived from the start year,
    // before the title and lines are sent.
    plateforme::Imprimante imprimante(QStringLiteral("Calendrier pataphysique"));
    imprimante.nomme(QString::fromStdString(nom_document(sujet_impression_pataphysique(debut))));
    // The title is taken by its data and size, so it need not end with a null byte.
    imprimante.imprime_liste(QString::fromUtf8(titre_calendrier_pataphysique.data(),
                                               static_cast<qsizetype>(titre_calendrier_pataphysique.size())),
                             16, textes, 8, 1.0 / 20);
}

FenetreAnneePataphysique::FenetreAnneePataphysique(FenetrePrincipale* principal)
    : QWidget(principal, Qt::Window),
      principal_(principal)
{
    setObjectName(QStringLiteral("CalPata"));
    installe_touche_aide(this);
    // Closing, which any click does, destroys the window, so no pointer to it outlives the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Calendrier du père Ubu ( 'Pataphysique)"));
    setWindowIcon(QIcon(dessine_image(QStringLiteral("Command10"), 64)));
    // Without tracking, mouse moves would arrive only with a button held, and the legend would not
    // hide when the pointer leaves it.
    setMouseTracking(true);
    construit_controles();
    construit_grille();
    affiche_annee_pataphysique();

    // Sized to the design size, the same as Frame1, so the frame first fills the window exactly; a
    // larger size is handled by resizeEvent.
    resize(tw(largeur_fenetre), tw(hauteur_fenetre));
    // The window's centre is put on the main window's centre; with no main window it stays where
    // the system places it.
    if (principal_)
        move(principal_->geometry().center() - rect().center());
}

void FenetreAnneePataphysique::construit_controles()
{
    calendrier_ = new QFrame(this);
    calendrier_->setObjectName(QStringLiteral("Frame1"));
    calendrier_->setFrameShape(QFrame::NoFrame);
    calendrier_->setFont(police("Arial", 8.25));
    calendrier_->resize(tw(largeur_fenetre), tw(hauteur_fenetre));
    calendrier_->setMouseTracking(true);

    ligne_du_jour_ = new QLabel(calendrier_);
    ligne_du_jour_->setObjectName(QStringLiteral("Label1"));
    ligne_du_jour_->setGeometry(rect_tw(90, 60, 15030, 300));
    ligne_du_jour_->setAlignment(Qt::AlignCenter);
    ligne_du_jour_->setFont(police("Arial", 9.75, true));
    couleur_texte(ligne_du_jour_, QColor(128, 0, 128));

    fete_survolee_ = new QLabel(calendrier_);
    fete_survolee_->setObjectName(QStringLiteral("Label2"));
    fete_survolee_->setGeometry(rect_tw(90, 9720, 12960, 600));
    fete_survolee_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fete_survolee_->setFont(police("Arial", 18));
    couleur_texte(fete_survolee_, QColor(0, 0, 128));

    construit_legende();
    construit_boutons();
}

// The legend of the feast classes, shown while the pointer rests on the feast's line.
void FenetreAnneePataphysique::construit_legende()
{
    legende_ = new QFrame(calendrier_);
    legende_->setObjectName(QStringLiteral("Frame2"));
    legende_->setFrameShape(QFrame::Box);
    legende_->setAutoFillBackground(true);
    legende_->setGeometry(rect_tw(9840, 7860, 3210, 1800));
    const auto legende = legende_fetes_pataphysiques();
    for (std::size_t i = 0; i < legende.size(); ++i) {
        auto* l = new QLabel(QString::fromStdString(legende[i].texte), legende_);
        l->setObjectName(nom_indice("Label3", static_cast<int>(i)));
        l->setGeometry(rect_tw(120, 90 + 270 * static_cast<int>(i), 3000, 255));
        l->setFont(police("Arial", 9, legende[i].style.gras));
        couleur_texte(l, qcouleur(legende[i].style.couleur));
    }
    // Hidden until the pointer enters Label2 (see eventFilter).
    legende_->hide();
}

// "Imprime", the picture beside it, and the design's hidden button.
void FenetreAnneePataphysique::construit_boutons()
{
    auto* imprime = new QToolButton(calendrier_);
    imprime->setObjectName(QStringLiteral("Command5"));
    imprime->setGeometry(rect_tw(13230, 9690, 720, 720));
    imprime->setIcon(QIcon(dessine_image(QStringLiteral("Imprim"), 64)));
    imprime->setIconSize(QSize(tw(720) - 10, tw(720) - 10));
    imprime->setToolTip(QStringLiteral("Imprimer le calendrier 'pataphysique de l'année"));
    connect(imprime, &QToolButton::clicked, this,
            [this] { imprime_calendrier_pataphysique(principal_ ? principal_->annee() : aujourdhui().annee); });

    auto* image = new QLabel(calendrier_);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(rect_tw(14130, 9690, 720, 720));
    image->setPixmap(dessine_image(QStringLiteral("Command10"), tw(720)));
    nomme(image, QStringLiteral("Calendrier 'Pataphysique"));
    nomme(imprime, imprime->toolTip());

    // Outside the visible area, as in the form; it does nothing.
    auto* command1 = new QToolButton(this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(-tw(2000), -tw(2000), tw(1000), tw(400));
    command1->hide(); // off the screen: no Tab stop and no action either
    installe_touches(this, nullptr);
}

void FenetreAnneePataphysique::construit_grille()
{
    // Month titles always have black text. When fond_theme_sombre(Qt::black) gives a colour, that
    // colour becomes their filled background.
    QPalette entete = palette();
    entete.setColor(QPalette::WindowText, Qt::black);
    // Columns are 1140 twips wide with a 10-twip gap: month k starts at 90 + 1150 × (k − 1), so
    // month 13 runs from 13890 to 15030.
    int gauche = 90;
    for (int k = 1; k <= 13; ++k) {
        auto* m = new QLabel(calendrier_);
        const std::string_view nom = noms_mois_pataphysiques[static_cast<std::size_t>(k)];
        m->setText(QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size())));
        m->setObjectName(nom_indice("Mois", k));
        m->setGeometry(rect_tw(gauche, 405, 1140, 285));
        m->setFrameShape(QFrame::Box);
        m->setAlignment(Qt::AlignCenter);
        m->setPalette(entete);
        if (const auto fond = fond_theme_sombre(Qt::black)) {
            QPalette p = entete;
            p.setColor(QPalette::Window, *fond);
            m->setPalette(p);
            m->setAutoFillBackground(true);
        }
        titres_mois_[static_cast<std::size_t>(k)] = m;
        for (int j = 1; j <= 29; ++j) {
            // The label arrays are indexed by the slot number the library gives for month k and
            // day j, not by loop position, so they line up with a.cases and with the index that
            // eventFilter finds.
            const int s = case_pataphysique(k, j);
            // Rows are 300 twips apart below the titles: day 1 starts at 900 and day 29 at 9300.
            const int haut = 300 * j + 600;
            auto* jour = new QLabel(QString::number(j), calendrier_);
            jour->setObjectName(nom_indice("Jour", s));
            jour->setGeometry(rect_tw(gauche + 200, haut, 300, 285));
            jour->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cache_a_la_lecture(jour); // the code beside it says the day
            auto* jourg = new QLabel(calendrier_);
            jourg->setObjectName(nom_indice("JourG", s));
            jourg->setGeometry(rect_tw(gauche + 200 + 350, haut, 660, 285));
            jourg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            numeros_[static_cast<std::size_t>(s)] = jour;
            codes_jours_[static_cast<std::size_t>(s)] = jourg;
        }
        gauche += 1140 + 10;
    }
    // The keyboard walks the days, each showing its feast as under the pointer.
    marche_au_clavier(std::vector<QLabel*>(codes_jours_.begin(), codes_jours_.end()), 29,
                      [this](int s) { montre_fete(s); });
    // The legend was built before the grid and would lie under the labels created since; raising
    // it puts it on top.
    legende_->raise();
    // Entering any control of the calendar updates Label2 or hides the legend (below).
    for (QObject* o : calendrier_->children())
        if (o != legende_ && o->isWidgetType())
            o->installEventFilter(this);
}

void FenetreAnneePataphysique::affiche_annee_pataphysique()
{
    annee_ = annee_pataphysique(aujourdhui());
    const AnneePataphysique& a = annee_;
    for (int s = 1; s <= nombre_cases_pataphysiques; ++s) {
        const CasePataphysique& c = a.cases[static_cast<std::size_t>(s)];
        QLabel* l = codes_jours_[static_cast<std::size_t>(s)];
        l->setText(QString::fromStdString(c.code_jour));
        l->setToolTip(QString::fromStdString(c.fete));
        couleur_texte(l, qcouleur(c.style.couleur));
        QFont f = l->font();
        f.setBold(c.style.gras);
        l->setFont(f);
    }
    // Only a positive case_du_jour is highlighted; otherwise every slot stays plain. fond_blanc
    // runs after the feast colour is set, so it sees that colour.
    if (a.case_du_jour > 0) {
        fond_blanc(numeros_[static_cast<std::size_t>(a.case_du_jour)]);
        fond_blanc(codes_jours_[static_cast<std::size_t>(a.case_du_jour)]);
    }
    ligne_du_jour_->setText(QString::fromStdString(a.ligne_du_jour));
    // A second pass by month and day, because nom_jour_annee needs the day number and the month
    // name, which the slot loop above does not have.
    for (int k = 1; k <= 13; ++k)
        for (int j = 1; j <= 29; ++j) {
            const int s = case_pataphysique(k, j);
            const CasePataphysique& c = a.cases[static_cast<std::size_t>(s)];
            codes_jours_[static_cast<std::size_t>(s)]->setAccessibleName(
                qtexte(nom_jour_annee(j, noms_mois_pataphysiques[static_cast<std::size_t>(k)], std::nullopt,
                                      c.code_jour, c.fete, s == a.case_du_jour)));
        }
}

void FenetreAnneePataphysique::montre_fete(int case_jour)
{
    const CasePataphysique& c = annee_.cases[static_cast<std::size_t>(case_jour)];
    fete_survolee_->setText(QString::fromStdString(c.fete));
    couleur_texte(fete_survolee_, qcouleur(c.style.couleur));
    // Arial 18, smaller only for the few feasts too long for the line.
    QFont f = police("Arial", 18, c.style.gras);
    // The size drops 1 point at a time from 18 and stops at 10 even if the text is still too wide;
    // for example, a feast that fits at 14 points is shown at 14.
    while (f.pointSizeF() > 10 && QFontMetrics(f).horizontalAdvance(fete_survolee_->text()) > fete_survolee_->width())
        f.setPointSizeF(f.pointSizeF() - 1);
    fete_survolee_->setFont(f);
}

bool FenetreAnneePataphysique::eventFilter(QObject* o, QEvent* e)
{
    // The legend shows while the pointer rests on Label2 or on the legend itself, and goes away
    // as soon as it reaches another control or the background.
    if (e->type() == QEvent::Enter) {
        if (o == fete_survolee_) {
            legende_->show();
        } else {
            legende_->hide();
            // The position found in codes_jours_ is the slot number. Entering a day number, which
            // is not in this array, hides the legend but leaves Label2 as it was.
            if (const auto trouve = std::find(codes_jours_.begin(), codes_jours_.end(), o);
                trouve != codes_jours_.end())
                montre_fete(static_cast<int>(trouve - codes_jours_.begin()));
        }
    }
    // The event is not consumed, so the children still get their own Enter events.
    return QWidget::eventFilter(o, e);
}

void FenetreAnneePataphysique::mouseMoveEvent(QMouseEvent* e)
{
    // Moves over the background of the window and of Frame1 (which tracks the pointer) end here.
    const QPoint p = calendrier_->mapFrom(this, e->position().toPoint());
    // This catches the pointer leaving the legend for the background, which sends no Enter to any
    // filtered control.
    if (legende_->isVisible() && !fete_survolee_->geometry().contains(p) && !legende_->geometry().contains(p))
        legende_->hide();
    QWidget::mouseMoveEvent(e);
}

void FenetreAnneePataphysique::mousePressEvent(QMouseEvent* e)
{
    // A click anywhere on the calendar (labels pass their clicks up to here) closes it.
    e->accept();
    close();
}

void FenetreAnneePataphysique::resizeEvent(QResizeEvent* e)
{
    // The calendar keeps its size and stands in the middle of a larger (maximised) window.
    calendrier_->move(std::max(0, (width() - calendrier_->width()) / 2),
                      std::max(0, (height() - calendrier_->height()) / 2));
    QWidget::resizeEvent(e);
}

} // namespace orbilune
