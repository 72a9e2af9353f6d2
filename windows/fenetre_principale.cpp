#include "windows/fenetre_principale.h"

#include "astro/lieu.h"
#include "kernel/annees.h"
#include "windows/reglage_lieu.h"
#include "kernel/paques.h"
#include "kernel/date_civile.h"
#include "kernel/jour_julien.h"
#include "windows/images_boutons.h"
#include "windows/images_lune.h"
#include "fetes/clavier_grille.h"
#include "fetes/grille.h"
#include "fetes/reglages_familles.h"
#include "windows/controles.h"
#include "platform/horloge.h"
#include "platform/reglages.h"
#include "windows/aide.h"

#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>

namespace orbilune {

using namespace fenetres;

namespace {

// A day cell label: its text and background colours.
void peint_etiquette(QLabel* l, const QColor& texte, const QColor& fond)
{
    QPalette p = l->palette();
    const QColor lu = lisible(texte, fond);
    if (p.color(QPalette::WindowText) == lu && p.color(QPalette::Window) == fond)
        return;
    p.setColor(QPalette::WindowText, lu);
    p.setColor(QPalette::Window, fond);
    l->setPalette(p);
}

Jma aujourdhui()
{
    const auto t = plateforme::maintenant_local();
    return {t.jour, t.mois, t.annee};
}

// A year's line in the year box, the years beyond the calendar's range taking the nearest one.
int rang_annee(int annee)
{
    return std::clamp(annee, premiere_annee_calendrier, derniere_annee_calendrier) - premiere_annee_calendrier;
}

// The form's font, which most controls show.
QFont police_forme()
{
    return police("MS Sans Serif", 8);
}

// The top line's font when it shows Easter; a feast line chosen in the list is shown in the form's.
QFont police_paques()
{
    return police("MS Sans Serif", 10, true);
}

struct BoutonBarre {
    const char* nom;
    int gauche;
    int largeur;
    int etiquette;
    const char* texte;
    int gauche_texte;
    int largeur_texte;
};

// The toolbar: picture buttons and the captions below them.
const BoutonBarre barre[] = {
    {"Command5", 360, 750, 9, "Fêtes mobiles orthodoxes", 150, 1140},
    {"Command4", 1410, 735, 1, "Correspondances entre calendriers", 1260, 1080},
    {"Command7", 2370, 735, 2, "Calendrier Juif", 2340, 765},
    {"Command6", 3105, 735, 3, "Calendrier Musulman", 3090, 765},
    {"Command10", 3840, 735, 0, "Calendrier 'Pataphysique", 3780, 960},
    {"Command9", 5505, 735, 4, "Lever et coucher du Soleil", 5385, 900},
    {"Command2", 6240, 735, 7, "Afficher les saints", 6285, 780},
    {"Command8", 7080, 735, 6, "Aide et Infos", 7065, 765},
    {"Command1", 7815, 735, 5, "Quitter", 7830, 705},
};

// A toolbar button's picture, and the size it is shown at.
QIcon icone_bouton(const BoutonBarre& b)
{
    const QString nom = QLatin1String(b.nom);
    // The pictures as they are shown: made at build time at that size.
    return nom == QLatin1String("Command1") ? icone_orbilune() : icone_prete(nom, tw(720) - 12);
}

QSize taille_icone(const BoutonBarre& b)
{
    return QSize(tw(b.largeur) - 12, tw(720) - 12);
}

struct CaseOption {
    const char* nom;
    const char* texte;
    int gauche, haut, largeur;
};
const CaseOption cases_options[] = {
    {"CheckJF", "Jours fériés et événements divers en France", 4980, 5880, 3525},
    {"CheckCatho", "Fêtes catholiques", 6825, 6165, 1680},
    {"CheckOrtho", "Fêtes orthodoxes", 6855, 6465, 1650},
    {"CheckJuif", "Fêtes juives", 7245, 6765, 1260},
    {"CheckIslam", "Fêtes musulmanes", 6840, 7065, 1665},
};

} // namespace

// The years of the year box, "0" to "4000", each text made when the list asks for it: no four
// thousand strings built at every start.
class ModeleAnnees : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : derniere_annee_calendrier - premiere_annee_calendrier + 1;
    }

    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return QString::number(premiere_annee_calendrier + i.row());
    }
};

// A day cell: black with a thin grey edge, painted directly (cheaper than a styled frame).
class CelluleJour : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.setPen(QColor(70, 70, 70));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The day walked to with the keyboard: a white edge inside the grey one.
        if (hasFocus()) {
            p.setPen(QPen(Qt::white, 2));
            p.drawRect(rect().adjusted(1, 1, -1, -1));
        }
    }
};

FenetrePrincipale::FenetrePrincipale(QWidget* parent)
    // A fixed size: no maximise button.
    : QMainWindow(parent,
                  Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormFestara"));
    setWindowTitle(QStringLiteral("Calendrier & fêtes mobiles en France"));
    setWindowIcon(icone_orbilune());
    for (std::size_t k = 0; k < familles_cochees_.size(); ++k)
        familles_cochees_[k] = options_fetes[k].defaut;
    construit_controles();
    construit_menus();
    setFixedSize(centre_->size() + QSize(0, menuBar()->sizeHint().height()));
    centre_sur_ecran(this);
}

FenetrePrincipale::~FenetrePrincipale() = default;

void FenetrePrincipale::construit_controles()
{
    centre_ = new QWidget(this);
    centre_->setFixedSize(tw(13980), tw(9465));
    centre_->setFont(police_forme());
    setCentralWidget(centre_);
    construit_barre();
    construit_liste_fetes();
    construit_lieu();
    image_imprimante_ = image_prete(QStringLiteral("Imprim"), 32, devicePixelRatioF());
    construit_grille();
    connecte_controles();
    ordonne_tabulation();
    installe_touches(this, nullptr, nullptr, false);
}

// The toolbar: picture buttons with their captions below, and the picture that brings today back.
void FenetrePrincipale::construit_barre()
{
    const QFont petite = police("Arial", 7);
    for (const auto& b : barre) {
        auto* bouton = new QToolButton(centre_);
        bouton->setObjectName(QLatin1String(b.nom));
        bouton->setGeometry(rect_tw(b.gauche, 60, b.largeur, 720));
        const QString nom = QLatin1String(b.nom);
        bouton->setIcon(icone_bouton(b));
        bouton->setIconSize(taille_icone(b));
        bouton->setAutoRaise(false);
        bouton->setToolTip(QString::fromUtf8(b.texte));
        nomme(bouton, QString::fromUtf8(b.texte));
        boutons_[nom] = bouton;

        auto* l = new QLabel(QString::fromUtf8(b.texte), centre_);
        l->setObjectName(nom_indice("Label2", b.etiquette));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        l->setFont(petite);
        l->setGeometry(rect_tw(b.gauche_texte, 795, b.largeur_texte, 600));
    }
    // Sunrise and sunset, and the saints, are views the button switches on and off.
    for (const char* vue : {"Command9", "Command2"})
        boutons_[QLatin1String(vue)]->setCheckable(true);
    QToolButton* pataphysique = boutons_[QStringLiteral("Command10")];
    pataphysique->setToolTip(QStringLiteral("Pour l'ordre et la gloire éternelle de la grande gidouille."));
    pataphysique->setAccessibleDescription(pataphysique->toolTip());

    bouton_aujourdhui_ = new QLabel(centre_);
    bouton_aujourdhui_->setObjectName(QStringLiteral("Image1"));
    bouton_aujourdhui_->setGeometry(rect_tw(4830, 180, 480, 480));
    bouton_aujourdhui_->setPixmap(image_prete(QStringLiteral("Image1"), tw(480), devicePixelRatioF()));
    bouton_aujourdhui_->setToolTip(QStringLiteral("Aujourd'hui"));
    bouton_aujourdhui_->setCursor(Qt::PointingHandCursor);
    bouton_aujourdhui_->installEventFilter(this);
    bouton_aujourdhui_->setFocusPolicy(Qt::StrongFocus);
    sur_entree(bouton_aujourdhui_, true, [this] { clic_aujourdhui(); });
    nomme(bouton_aujourdhui_, QStringLiteral("Aujourd'hui"), QStringLiteral("Afficher le mois d'aujourd'hui"));
    donne_role(bouton_aujourdhui_, QAccessible::Button, true);
}

// The Easter line on top, which shows a feast line when one is chosen, and the feast list.
void FenetrePrincipale::construit_liste_fetes()
{
    ligne_fete_ = new QLineEdit(centre_);
    ligne_fete_->setObjectName(QStringLiteral("Text2"));
    ligne_fete_->setGeometry(rect_tw(8805, 90, 4965, 360));
    ligne_fete_->setAlignment(Qt::AlignCenter);
    ligne_fete_->setReadOnly(true);
    couleur_texte(ligne_fete_, QColor(0, 0, 128));
    // Bold 8.25 in the form, but the Easter line sets bold 10 before the box is ever shown:
    // built in that font, the box does not lay out its text in a font never seen.
    ligne_fete_->setFont(police_paques());
    nomme(ligne_fete_, QStringLiteral("Pâques et fête choisie"));

    liste_fetes_ = new QListWidget(centre_);
    liste_fetes_->setObjectName(QStringLiteral("List3"));
    liste_fetes_->setGeometry(rect_tw(8805, 510, 4980, 8835));
    liste_fetes_->setFont(police("Arial", 9));
    liste_fetes_->setUniformItemSizes(true); // one line each: no need to measure every item
    liste_fetes_->setItemDelegate(new DelegueLigne(liste_fetes_));
    couleur_texte(liste_fetes_, QColor(0, 0, 64));
    nomme(liste_fetes_, QStringLiteral("Fêtes de l'année"));
    liste_fetes_->hide();
}

// The observer's town, and the calendar in force below it.
void FenetrePrincipale::construit_lieu()
{
    // The town's name takes the free room on both sides, as wide as the calendar's name below it; a longer
    // one ends with "…" and shows whole in its tooltip.
    ville_ = new EtiquetteAjustee(centre_, 1);
    ville_->setObjectName(QStringLiteral("LVILLE"));
    ville_->setGeometry(rect_tw(4305, 1410, 3165, 270));
    ville_->setAlignment(Qt::AlignCenter);

    nom_calendrier_ = new QLabel(centre_);
    nom_calendrier_->setObjectName(QStringLiteral("LabCal"));
    nom_calendrier_->setGeometry(rect_tw(4305, 1680, 3165, 270));
    nom_calendrier_->setAlignment(Qt::AlignCenter);
    couleur_texte(nom_calendrier_, QColor(0, 64, 0));
}

// The month's frame: the year and the month, the day cells and their headers, the new moon and
// the feast families.
void FenetrePrincipale::construit_grille()
{
    cadre_grille_ = new QFrame(centre_);
    cadre_grille_->setObjectName(QStringLiteral("FCalendrier"));
    cadre_grille_->setGeometry(rect_tw(105, 1965, 8610, 7275));
    cadre_grille_->setFrameShape(QFrame::NoFrame);
    cadre_grille_->hide();
    // The day cells' font, which their labels take from the frame; the other controls of the
    // frame are given theirs.
    cadre_grille_->setFont(police("Arial", 7.5));

    const QFont gros = police("Arial", 12, true);
    choix_annee_ = new QComboBox(cadre_grille_);
    choix_annee_->setObjectName(QStringLiteral("Combo1"));
    choix_annee_->setGeometry(rect_tw(2505, 60, 1785, 405));
    choix_annee_->setFont(gros);
    choix_annee_->setMaxVisibleItems(20);
    nomme(choix_annee_, QStringLiteral("Année"));
    choix_mois_ = new QComboBox(cadre_grille_);
    choix_mois_->setObjectName(QStringLiteral("Combo2"));
    choix_mois_->setGeometry(rect_tw(4530, 45, 1800, 405));
    choix_mois_->setFont(gros);
    nomme(choix_mois_, QStringLiteral("Mois"));
    for (int mois = 1; mois <= 12; ++mois)
        choix_mois_->addItem(QString::fromStdString(nom_mois(mois)));
    choix_mois_->setMaxVisibleItems(12);

    construit_cases_jours();

    nouvelle_lune_ = new QLabel(cadre_grille_);
    nouvelle_lune_->setObjectName(QStringLiteral("Label1"));
    nouvelle_lune_->setFont(police_forme());
    nouvelle_lune_->setGeometry(rect_tw(1920, 6720, 6600, 300));

    construit_familles();
}

// The 38 day cells (cell 0 never shown), each a text and a Moon picture, and the weekday headers.
void FenetrePrincipale::construit_cases_jours()
{
    for (int i = 0; i < 38; ++i) {
        auto* j = new CelluleJour(cadre_grille_);
        j->setObjectName(nom_indice("Jour", i));
        // The arrow keys walk the days; Tab reaches only the day walked to (case_courante_).
        j->setFocusPolicy(Qt::ClickFocus);
        j->installEventFilter(this);
        j->resize(tw(1200), tw(930));
        donne_role(j, QAccessible::Cell);
        // The text runs from the top, centred across; what the label cannot hold ends with "…".
        auto* l = new EtiquetteAjustee(j);
        l->setObjectName(nom_indice("JouLab", i));
        l->setGeometry(rect_tw(15, 15, 1095, 420));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setAutoFillBackground(true);
        peint_etiquette(l, Qt::white, Qt::black);
        cache_a_la_lecture(l); // its cell's name says it
        auto* m = new QLabel(j);
        m->setObjectName(nom_indice("ImLun", i));
        m->setGeometry(rect_tw(345, 435, 450, 450)); // the size of the Moon pictures
        cases_[static_cast<std::size_t>(i)] = j;
        textes_cases_[static_cast<std::size_t>(i)] = l;
        lunes_cases_[static_cast<std::size_t>(i)] = m;
        if (i == 0)
            j->hide();
    }
    // Each row's week, placed on the row's first day when a month is shown.
    for (int r = 0; r < 6; ++r) {
        auto* s = new QLabel(cadre_grille_);
        s->setObjectName(nom_indice("LSem", r));
        s->resize(tw(330), tw(270));
        s->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        s->setAutoFillBackground(true);
        peint_etiquette(s, QColor(200, 200, 200), Qt::black);
        s->hide();
        semaines_[static_cast<std::size_t>(r)] = s;
    }
    const QFont entete = police("MS Sans Serif", 11, true);
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(cadre_grille_);
        l->setObjectName(nom_indice("LJ", i));
        l->setFont(entete);
        if (i == 6)
            couleur_texte(l, QColor(255, 0, 0));
        noms_jours_[static_cast<std::size_t>(i)] = l;
    }
}

// The feast families' boxes, their text on the left.
void FenetrePrincipale::construit_familles()
{
    for (std::size_t k = 0; k < choix_familles_.size(); ++k) {
        const auto& c = cases_options[k];
        auto* b = new QCheckBox(QString::fromUtf8(c.texte), cadre_grille_);
        b->setObjectName(QLatin1String(c.nom));
        b->setLayoutDirection(Qt::RightToLeft); // the text stands to the left of the box
        b->setFont(police_forme());
        b->setGeometry(rect_tw(c.gauche, c.haut, c.largeur, 225));
        // A caption wider than its box takes the free room on its left, the box staying put.
        if (const int manque = b->sizeHint().width() - b->width(); manque > 0)
            b->setGeometry(b->x() - manque, b->y(), b->width() + manque, b->height());
        b->setChecked(familles_cochees_[k]);
        choix_familles_[k] = b;
    }
}

void FenetrePrincipale::connecte_controles()
{
    // The top line follows the current line of the list, chosen by the mouse or the keyboard.
    connect(liste_fetes_, &QListWidget::itemClicked, this, &FenetrePrincipale::montre_ligne_fete);
    connect(liste_fetes_, &QListWidget::currentItemChanged, this, &FenetrePrincipale::montre_ligne_fete);
    for (std::size_t k = 0; k < choix_familles_.size(); ++k)
        connect(choix_familles_[k], &QCheckBox::toggled, this, [this, k](bool cochee) { change_famille(k, cochee); });
    connect(choix_annee_, &QComboBox::currentIndexChanged, this, &FenetrePrincipale::change_annee);
    connect(choix_mois_, &QComboBox::currentIndexChanged, this, &FenetrePrincipale::change_mois);

    connect(boutons_[QStringLiteral("Command1")], &QToolButton::clicked, this, &FenetrePrincipale::quitte);
    connect(boutons_[QStringLiteral("Command8")], &QToolButton::clicked, this, &FenetrePrincipale::ouvre_aide);
    const std::pair<const char*, Ouverture> ouvertures[] = {
        {"Command5", Ouverture::fetes_orthodoxes},
        {"Command4", Ouverture::correspondances},
        {"Command7", Ouverture::annee_juive},
        {"Command6", Ouverture::annee_musulmane},
        {"Command10", Ouverture::annee_pataphysique},
        {"Command9", Ouverture::lever_coucher},
        {"Command2", Ouverture::saints},
    };
    for (const auto& [bouton, fenetre] : ouvertures)
        connect(boutons_[QLatin1String(bouton)], &QToolButton::clicked, this, [this, f = fenetre] { ouvre(f); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &FenetrePrincipale::ouvre_aide);
}

// Tab follows the screen: the toolbar, today, the Easter line, the year and the month, the day
// walked to, the feast families, the feast list.
void FenetrePrincipale::ordonne_tabulation()
{
    QWidget* precedent = nullptr;
    auto suivant = [&precedent](QWidget* w) {
        if (precedent)
            setTabOrder(precedent, w);
        precedent = w;
    };
    // The screen's order: the top row from the left (the toolbar with today's picture in its place,
    // then the Easter line), the feast list below the Easter line, then the month's frame.
    for (const auto& b : barre) {
        if (tw(b.gauche) > bouton_aujourdhui_->x() && precedent && precedent->x() < bouton_aujourdhui_->x())
            suivant(bouton_aujourdhui_);
        suivant(boutons_[QLatin1String(b.nom)]);
    }
    suivant(ligne_fete_);
    suivant(liste_fetes_);
    suivant(choix_annee_);
    suivant(choix_mois_);
    for (int i = 1; i <= 37; ++i)
        suivant(cases_[static_cast<std::size_t>(i)]);
    for (QCheckBox* c : choix_familles_)
        suivant(c);
}

void FenetrePrincipale::construit_menus()
{
    auto action = [this](QMenu* menu, const char* nom, const QString& texte,
                         std::optional<Ouverture> fenetre = std::nullopt) {
        QAction* a = menu->addAction(texte);
        a->setObjectName(QLatin1String(nom));
        if (fenetre)
            connect(a, &QAction::triggered, this, [this, f = *fenetre] { ouvre(f); });
        return a;
    };
    menu_fichier_ = menuBar()->addMenu(QStringLiteral("&Fichier"));
    menu_fichier_->setObjectName(QStringLiteral("mFichiers"));
    action(menu_fichier_, "Mfestara_russe", QStringLiteral("&Fêtes mobiles orthodoxes russes"),
           Ouverture::fetes_orthodoxes);
    menu_fichier_->addSeparator()->setObjectName(QStringLiteral("rien2"));
    action(menu_fichier_, "MCorresp", QStringLiteral("&Correspondance des Calendriers..."), Ouverture::correspondances);
    action(menu_fichier_, "MMusul", QStringLiteral("Calendrier &Musulman"), Ouverture::annee_musulmane);
    action(menu_fichier_, "MJui", QStringLiteral("Calendrier &Juif (Hébreu)"), Ouverture::annee_juive);
    action(menu_fichier_, "Mpata", QStringLiteral("Calendrier '&Pataphysique"), Ouverture::annee_pataphysique);
    QMenu* imprimer = menu_fichier_->addMenu(QStringLiteral("&Imprimer"));
    imprimer->setObjectName(QStringLiteral("Mimp"));
    action_imprime_fetes_ =
        action(imprimer, "MimprimFetes", QStringLiteral("Fêtes de l'année"), Ouverture::imprime_fetes);
    action(imprimer, "Mpatap", QStringLiteral("Calendrier '&Pataphysique"), Ouverture::imprime_pataphysique);
    connect(action(menu_fichier_, "MexportIcs", QStringLiteral("Exporter les fêtes de l'année (iCalendar)...")),
            &QAction::triggered, this, &FenetrePrincipale::exporte_icalendar);
    menu_fichier_->addSeparator()->setObjectName(QStringLiteral("rien"));
    QAction* jour = action(menu_fichier_, "MAujourdhui", QStringLiteral("&Aujourd'hui"));
    jour->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    connect(jour, &QAction::triggered, this, &FenetrePrincipale::clic_aujourdhui);
    action(menu_fichier_, "MConfig", QStringLiteral("C&onfiguration"), Ouverture::reglage_lieu);
    action(menu_fichier_, "MDepartement", QStringLiteral("&Jours fériés du département..."), Ouverture::departement);
    QAction* fin = action(menu_fichier_, "mEnd", QStringLiteral("&Quitter"));
    connect(fin, &QAction::triggered, this, &FenetrePrincipale::quitte);
    connect(menu_fichier_, &QMenu::aboutToShow, this,
            [this] { action_imprime_fetes_->setText(QStringLiteral("Imprimer les fêtes de l'année %1").arg(annee_)); });

    QMenu* bizarreries = menuBar()->addMenu(QStringLiteral("&Bizarreries"));
    bizarreries->setObjectName(QStringLiteral("Mp"));
    action(bizarreries, "Mderive", QStringLiteral("&Dérive des équinoxes de printemps..."),
           Ouverture::derive_equinoxes);
    action(bizarreries, "Mcycle", QStringLiteral("&Répartition des dates de Pâques selon un cycle complet..."),
           Ouverture::repartition_paques);

    QMenu* aide = menuBar()->addMenu(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("Mhelp"));
    QAction* info = action(aide, "Minfo", QStringLiteral("&Aide et Infos..."));
    connect(info, &QAction::triggered, this, &FenetrePrincipale::ouvre_aide);
    action(aide, "Mabout", QStringLiteral("A &Propos..."), Ouverture::apropos);
}

void FenetrePrincipale::demarre()
{
    reglages(); // the settings file, read once
    annee_ = aujourdhui().annee;
    {
        const QSignalBlocker bloque(choix_annee_);
        choix_annee_->setModel(new ModeleAnnees(choix_annee_));
        choix_annee_->setCurrentIndex(-1);
    }
    // Selecting the year runs the year handler; the grid is skipped until start-up ends.
    choix_annee_->setCurrentIndex(rang_annee(annee_));

    for (std::size_t k = 0; k < choix_familles_.size(); ++k) {
        const auto& o = options_fetes[k];
        familles_cochees_[k] = lit_option(reglages().lire("Options", o.cle, ""), o.defaut);
        const QSignalBlocker bloque(choix_familles_[k]);
        choix_familles_[k]->setChecked(familles_cochees_[k]);
    }
    // A code the program does not know (a settings file edited by hand) leaves mainland France.
    if (const auto d = departement(reglages().lire("Feries", "Departement", "")))
        departement_ = std::string(d->code);
    QCoreApplication::processEvents();
    dispose_grille();
    liste_fetes_->show();
    demarrage_fini_ = true;
    calcule_fetes();
    affiche_mois();
    cadre_grille_->show();

    montre_ville(reglages().lire("Coord", "Nom", ""));
    // Shown once everything is in place: the window is laid out and painted only once.
    show();
    orbilune::signale_reglages_mis_de_cote(this, reglages());
}

void FenetrePrincipale::change_annee(int rang)
{
    if (rang < 0)
        return;
    annee_ = premiere_annee_calendrier + rang;
    calcule_annee();
    if (!demarrage_fini_)
        return;
    affiche_mois();
    choix_annee_->setFocus();
}

void FenetrePrincipale::change_mois(int rang)
{
    if (rang < 0)
        return;
    mois_ = rang + 1;
    affiche_mois();
    choix_mois_->setFocus();
}

void FenetrePrincipale::change_famille(std::size_t k, bool cochee)
{
    familles_cochees_[k] = cochee;
    if (!demarrage_fini_)
        return;
    // The option is kept as soon as it changes, and only it: a session ended by the system loses
    // none, and another window's options stay as that window left them.
    reglages().ecrire("Options", options_fetes[k].cle, texte_option(cochee));
    enregistre_reglages();
    calcule_fetes();
    affiche_mois();
}

void FenetrePrincipale::calcule_annee()
{
    saisons_ = saisons_annee(annee_, plateforme::decalage_horloge);
    affiche_paques();
    calcule_fetes();
}

FamillesFetes FenetrePrincipale::familles() const
{
    const auto& f = familles_cochees_;
    return {f[0], f[1], f[2], f[3], f[4]};
}

void FenetrePrincipale::affiche_paques()
{
    const AffichageComput a = affiche_comput(annee_, mois_ - 1);
    nom_calendrier_->setText(QString::fromStdString(a.calendrier));
    ecrit_ligne_ajustee(ligne_fete_, QString::fromStdString(a.texte), police_paques());
    paques_ = a.paques;
}

void FenetrePrincipale::calcule_fetes()
{
    feries_ = jours_feries(annee_, departement_);
    fetes_ = fetes_annee(annee_, paques_, saisons_, familles(), departement_);
    journees_ = regroupe_fetes(fetes_);
    lignes_fetes_.clear();
    lignes_fetes_.reserve(static_cast<qsizetype>(journees_.size()));
    for (const JourneeFetes& j : journees_)
        lignes_fetes_ << QString::fromStdString(ligne_affichee(annee_, j));
    liste_fetes_->setUpdatesEnabled(false);
    liste_fetes_->clear();
    liste_fetes_->addItems(lignes_fetes_);
    liste_fetes_->setUpdatesEnabled(true);
    // Each line's whole text as its tooltip, for the lines wider than the list; a day off's line in
    // dark red and bold, and said to be one.
    QFont grasse = liste_fetes_->font();
    grasse.setBold(true);
    for (int i = 0; i < liste_fetes_->count(); ++i) {
        QListWidgetItem* ligne = liste_fetes_->item(i);
        ligne->setToolTip(lignes_fetes_[i]);
        const JourneeFetes& j = journees_[static_cast<std::size_t>(i)];
        if (!est_ferie(feries_, {j.jour, j.mois, annee_}))
            continue;
        ligne->setData(Qt::AccessibleTextRole, lignes_fetes_[i].trimmed() + QStringLiteral(", jour férié"));
        ligne->setForeground(QColor(160, 0, 0));
        ligne->setFont(grasse);
    }
}

void FenetrePrincipale::montre_ligne_fete(const QListWidgetItem* ligne)
{
    if (ligne)
        ecrit_ligne_ajustee(ligne_fete_, ligne->text(), police_forme(), 6.5);
}

void FenetrePrincipale::dispose_grille()
{
    cadre_grille_->hide();
    for (int i = 1; i <= 37; ++i) {
        auto* j = cases_[static_cast<std::size_t>(i)];
        j->show();
        j->move(tw(1200 * colonne_case(i) + 200), tw(930 * rang_case(i) + 1000));
    }
    for (int i = 0; i < 7; ++i) {
        auto* l = noms_jours_[static_cast<std::size_t>(i)];
        l->setText(QString::fromStdString(nom_jour_indice(i == 6 ? 1 : i + 2)));
        l->adjustSize();
    }
    mois_ = aujourdhui().mois;
    const QSignalBlocker bloque(choix_mois_);
    choix_mois_->setCurrentIndex(mois_ - 1);
    choix_mois_->setFocus();
    affiche_mois();
}

void FenetrePrincipale::affiche_mois()
{
    marque_vue(VueGrille::normale);
    // The grid is redrawn once, when every cell is filled: only the controls that change ask
    // for it (the frame is neither hidden and shown again, which would lay out its two hundred
    // controls, nor its updates turned off and on, which would mark every one of them).
    grille_ = grille_mois(annee_, mois_, journees_, aujourdhui(), plateforme::decalage_horloge, feries_);
    for (int i = 1; i <= 37; ++i)
        cases_[static_cast<std::size_t>(i)]->setVisible(grille_.cases[static_cast<std::size_t>(i)].visible);
    peint_cases(grille_);
    for (int i = 0; i < 7; ++i) {
        auto* l = noms_jours_[static_cast<std::size_t>(i)];
        const int cellule = i + 1 + 7 * grille_.rang_entete[static_cast<std::size_t>(i)];
        const QWidget* j = cases_[static_cast<std::size_t>(cellule)];
        l->move(j->x() + (j->width() - l->width()) / 2, j->y() - tw(300));
    }
    // Each row's week in the lower left corner of its first day, beside the Moon picture.
    for (std::size_t r = 0; r < semaines_.size(); ++r) {
        const int s = grille_.semaines[r];
        const QWidget* premier =
            cases_[static_cast<std::size_t>(std::max(7 * static_cast<int>(r) + 1, grille_.blanc + 1))];
        semaines_[r]->move(premier->x() + tw(15), premier->y() + tw(480));
        semaines_[r]->setVisible(s > 0);
        semaines_[r]->setText(qtexte(texte_semaine_grille(s)));
        semaines_[r]->setAccessibleName(qtexte(nom_semaine_grille(s)));
        semaines_[r]->raise();
    }
    if (!grille_.libelle_calendrier.empty())
        nom_calendrier_->setText(QString::fromStdString(grille_.libelle_calendrier));
    // The Moon pictures and the instant of the month's new moon.
    for (int i = 0; i <= 37; ++i) {
        const int n = grille_.cases[static_cast<std::size_t>(i)].lune;
        lunes_cases_[static_cast<std::size_t>(i)]->setPixmap(image_lune_case(n));
        lunes_cases_[static_cast<std::size_t>(i)]->setAccessibleName(qtexte(phase_image_lune(n)));
    }
    // The day Tab reaches: today when shown, else the first of the month.
    choisit_jour(case_de_depart(grille_, annee_, mois_, aujourdhui()), false);
    nouvelle_lune_->setText(QString::fromStdString(grille_.nouvelle_lune));
    nouvelle_lune_->adjustSize();
    if (demarrage_fini_)
        cadre_grille_->show();
}

const QPixmap& FenetrePrincipale::image_lune_case(int n)
{
    static const QPixmap aucune;
    if (n < 0 || n >= static_cast<int>(images_lune_.size()))
        return aucune;
    QPixmap& p = images_lune_[static_cast<std::size_t>(n)];
    if (p.isNull())
        p = image_lune(n, lunes_cases_[1]->devicePixelRatioF()); // made at build time at the cells' size
    return p;
}

void FenetrePrincipale::peint_cases(const GrilleMois& g)
{
    for (int i = 1; i <= 37; ++i) {
        const CaseJour& c = g.cases[static_cast<std::size_t>(i)];
        auto* l = textes_cases_[static_cast<std::size_t>(i)];
        l->setText(QString::fromStdString(c.texte));
        l->setToolTip(QString::fromStdString(c.info_bulle));
        peint_etiquette(l, qcouleur(c.couleur), qcouleur(c.fond));
        cases_[static_cast<std::size_t>(i)]->setAccessibleName(qtexte(c.nom));
    }
}

void FenetrePrincipale::bascule_saints()
{
    if (vue_ == VueGrille::saints) {
        affiche_mois();
        return;
    }
    GrilleMois g = grille_;
    vue_saints(g, annee_, mois_, aujourdhui());
    peint_cases(g);
    marque_vue(VueGrille::saints);
    cadre_grille_->show();
}

// The view shown, and the two buttons that switch to a view pressed while it shows.
void FenetrePrincipale::marque_vue(VueGrille vue)
{
    vue_ = vue;
    boutons_[QStringLiteral("Command9")]->setChecked(vue == VueGrille::lever_coucher);
    boutons_[QStringLiteral("Command2")]->setChecked(vue == VueGrille::saints);
}

bool FenetrePrincipale::mode_lever_coucher() const
{
    return vue_ == VueGrille::lever_coucher;
}

void FenetrePrincipale::bascule_lever_coucher()
{
    if (mode_lever_coucher()) {
        affiche_mois();
        return;
    }
    if (reglages().lire("Coord", "Lat", "").empty())
        ouvre(Ouverture::reglage_lieu);
    const Lieu lieu = lieu_enregistre(reglages().lire("Coord", "Lat", ""), reglages().lire("Coord", "Lon", ""), {});
    GrilleMois g = grille_;
    vue_lever_coucher(g, annee_, mois_, lieu.longitude_ouest, lieu.latitude, plateforme::decalage_horloge,
                      aujourdhui());
    peint_cases(g);
    marque_vue(VueGrille::lever_coucher);
    cadre_grille_->show();
}

void FenetrePrincipale::montre_ville(const std::string& nom)
{
    ville_->setText(nom.empty() ? QString() : QStringLiteral("( à %1 )").arg(QString::fromStdString(nom)));
}

plateforme::Reglages& FenetrePrincipale::reglages()
{
    if (!reglages_)
        reglages_ = std::make_unique<plateforme::Reglages>(application_reglages);
    return *reglages_;
}

// Writes the keys this window changed into the settings file; a file that could not be read, or
// that the user made read-only, stays as it is, and the user is told once.
void FenetrePrincipale::enregistre_reglages()
{
    orbilune::enregistre_reglages(this, reglages());
}

void FenetrePrincipale::ouvre_aide()
{
    orbilune::ouvre_aide(this, QStringLiteral("index.html"));
}

QPixmap FenetrePrincipale::image_bouton(const QString& nom) const
{
    for (const auto& b : barre)
        if (nom == QLatin1String(b.nom))
            return icone_bouton(b).pixmap(taille_icone(b));
    return {};
}

void FenetrePrincipale::quitte()
{
    if (en_fermeture_)
        return;
    en_fermeture_ = true;
    enregistre_reglages();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isWindow())
            w->close();
    close();
    QCoreApplication::quit();
}

void FenetrePrincipale::closeEvent(QCloseEvent* e)
{
    if (!en_fermeture_)
        quitte();
    e->accept();
}

bool FenetrePrincipale::eventFilter(QObject* o, QEvent* e)
{
    if (o == bouton_aujourdhui_ && e->type() == QEvent::MouseButtonRelease) {
        clic_aujourdhui();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (o == cases_[static_cast<std::size_t>(case_courante_)]) {
            const int pas = touche == Qt::Key_Left ? -1
                : touche == Qt::Key_Right          ? 1
                : touche == Qt::Key_Up             ? -7
                : touche == Qt::Key_Down           ? 7
                                                   : 0;
            if (pas != 0) {
                // Past the month's first or last day the focus stays where it is.
                if (const auto i = case_voisine(grille_, case_courante_, pas))
                    choisit_jour(*i, true);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void FenetrePrincipale::choisit_jour(int i, bool focus)
{
    if (i < 1 || i > 37 || !grille_.cases[static_cast<std::size_t>(i)].visible)
        return;
    cases_[static_cast<std::size_t>(case_courante_)]->setFocusPolicy(Qt::ClickFocus);
    case_courante_ = i;
    QWidget* j = cases_[static_cast<std::size_t>(i)];
    j->setFocusPolicy(Qt::StrongFocus);
    if (focus)
        j->setFocus(Qt::OtherFocusReason);
}

void FenetrePrincipale::clic_aujourdhui()
{
    const Jma j = aujourdhui();
    choix_annee_->setCurrentIndex(rang_annee(j.annee));
    if (mois_ == j.mois)
        affiche_mois();
    else
        choix_mois_->setCurrentIndex(j.mois - 1);
}

} // namespace orbilune
