/*
 * Builds and runs the main calendar window: a toolbar of picture buttons with captions, a today
 * picture, an Easter line (Text2), the year's feast list (List3), a month grid of day cells with
 * weekday headers, year and month combo boxes and five feast-family check boxes, plus menus that
 * hand every other window to ouvre(Ouverture). The constructor only builds controls; demarre must
 * then be called once, and it selects the year, restores the saved options, lays out the grid and
 * sets tag_ok_, after which year, month and option changes redraw the month. Data flows one way:
 * calcule_annee fills saisons_ and festara_, liste_fetes turns them into fetes_ and journees_, and
 * affiche_mois turns journees_ into grille_ and paints the cells. Keyboard focus in the grid is
 * kept on a single cell, jour_courant_, through choisit_jour and eventFilter.
 */
#include "windows/form_festara.h"

#include "astro/lieu.h"
#include "kernel/annees.h"
#include "windows/param.h"
#include "kernel/paques.h"
#include "kernel/jour_julien.h"
#include "windows/form_festara_images.h"
#include "windows/form_festara_lunes.h"
#include "fetes/grille.h"
#include "fetes/options.h"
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
    // Returns early when both colours already match, so the label keeps its palette and is not
    // repainted; peint_cases calls this for all 37 cells on every month shown.
    QPalette p = l->palette();
    if (p.color(QPalette::WindowText) == texte && p.color(QPalette::Window) == fond)
        return;
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Window, fond);
    l->setPalette(p);
}

// Today's date in local time as day, month and year, read again at each call, so a grid drawn
// after midnight marks the new day.
Jma aujourdhui()
{
    const auto t = plateforme::maintenant_local();
    return {t.jour, t.mois, t.annee};
}

// One toolbar entry: the button's object name and place in the units tw() converts, the index
// suffix of its caption's object name (Command5 gives nom_indice("Label2", 9)), the caption text,
// and the caption's place below the button.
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
    {"Command5", 360, 750, 9, "Fêtes mobiles Orthodoxes", 150, 1140},
    {"Command4", 1410, 735, 1, "Correspondances entre calendriers", 1260, 1080},
    {"Command7", 2370, 735, 2, "Calendrier Juif", 2340, 765},
    {"Command6", 3105, 735, 3, "Calendrier Musulman", 3090, 765},
    {"Command10", 3840, 735, 0, "Calendrier 'Pataphysique", 3780, 960},
    {"Command9", 5505, 735, 4, "Lever et coucher du Soleil", 5385, 900},
    {"Command2", 6240, 735, 7, "Afficher les saints", 6285, 780},
    {"Command8", 7080, 735, 6, "Aide et Infos", 7065, 765},
    {"Command1", 7815, 735, 5, "Quitter", 7830, 705},
};

// One feast-family box; index k in cases_options matches options_fetes[k] and options_[k], and
// familles() reads the boxes in that same order.
struct CaseOption {
    const char* nom;
    const char* texte;
    int gauche, haut, largeur;
};
const CaseOption cases_options[] = {
    {"CheckJF", "Jours fériés et événements divers en France", 4980, 5880, 3525},
    {"CheckCatho", "Fêtes Catholiques", 6825, 6165, 1680},
    {"CheckOrtho", "Fêtes Orthodoxes", 6855, 6465, 1650},
    {"CheckJuif", "Fêtes juives", 7245, 6765, 1260},
    {"CheckIslam", "Fêtes Musulmane", 6840, 7065, 1665},
};

} // namespace

// The years of Combo1, "0" to "4000", each text made when the list asks for it: no four
// thousand strings built at every start.
class ModeleAnnees : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // A flat list: an index that has a parent has no rows. The count is last year minus first year
    // plus one, so years 0 to 4000 give 4001 rows.
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : derniere_annee_calendrier - premiere_annee_calendrier + 1;
    }

    // Row i shows the year premiere_annee_calendrier + i, so with a first year of 0, row 2024
    // reads "2024"; change_annee parses that text back with toInt.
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
    // Paints black with a grey edge drawn one pixel inside the right and bottom sides, so the edge
    // stays within the widget.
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

// construit_menus must run before setFixedSize, which adds the menu bar's height to centre_'s
// fixed size; centring comes last, once the size is final.
FormFestara::FormFestara(QWidget* parent)
    // A fixed size: no maximise button.
    : QMainWindow(parent,
                  Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormFestara"));
    setWindowTitle(QStringLiteral("Calendrier & fêtes mobiles en France"));
    setWindowIcon(icone_orbilune());
    construit_controles();
    construit_menus();
    setFixedSize(centre_->size() + QSize(0, menuBar()->sizeHint().height()));
    centre_sur_ecran(this);
}

FormFestara::~FormFestara() = default;

void FormFestara::construit_controles()
{
    // Every control below is placed by absolute geometry inside this fixed-size widget; no layouts
    // are used.
    centre_ = new QWidget(this);
    centre_->setFixedSize(tw(13980), tw(9465));
    const QFont police_forme = police("MS Sans Serif", 8);
    centre_->setFont(police_forme);
    setCentralWidget(centre_);

    const QFont petite = police("Arial", 7);
    // The pictures as they are shown: made at build time at that size.
    const int cote_image = tw(720) - 12;
    for (const auto& b : barre) {
        auto* bouton = new QToolButton(centre_);
        bouton->setObjectName(QLatin1String(b.nom));
        bouton->setGeometry(rect_tw(b.gauche, 60, b.largeur, 720));
        const QString nom = QLatin1String(b.nom);
        // The quit button shows the application's own icon instead of a prepared picture.
        bouton->setIcon(nom == QLatin1String("Command1") ? icone_orbilune() : icone_prete(nom, cote_image));
        bouton->setIconSize(QSize(tw(b.largeur) - 12, tw(720) - 12));
        bouton->setAutoRaise(false);
        bouton->setToolTip(QString::fromUtf8(b.texte));
        nomme(bouton, QString::fromUtf8(b.texte));
        // Buttons are keyed by object name; the signal connections and image_bouton below look
        // them up by those names.
        boutons_[nom] = bouton;

        auto* l = new QLabel(QString::fromUtf8(b.texte), centre_);
        l->setObjectName(nom_indice("Label2", b.etiquette));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        l->setFont(petite);
        l->setGeometry(rect_tw(b.gauche_texte, 795, b.largeur_texte, 600));
    }
    // Replaces the tooltip the loop gave this one button, and its accessible description copies
    // the new text.
    boutons_[QStringLiteral("Command10")]->setToolTip(
        QStringLiteral("Pour l'ordre et la gloire éthernelle de la grande gidouille."));
    boutons_[QStringLiteral("Command10")]->setAccessibleDescription(boutons_[QStringLiteral("Command10")]->toolTip());

    image1_ = new QLabel(centre_);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(rect_tw(4830, 180, 480, 480));
    image1_->setPixmap(image_prete(QStringLiteral("Image1"), tw(480), devicePixelRatioF()));
    image1_->setToolTip(QStringLiteral("Aujourd'hui"));
    image1_->setCursor(Qt::PointingHandCursor);
    // A label has no click signal: the mouse release is caught in eventFilter, and with
    // StrongFocus the keyboard reaches it, sur_entree giving it the same handler, clic_aujourdhui.
    image1_->installEventFilter(this);
    image1_->setFocusPolicy(Qt::StrongFocus);
    sur_entree(image1_, true, [this] { clic_aujourdhui(); });
    nomme(image1_, QStringLiteral("Aujourd'hui"), QStringLiteral("Afficher le mois d'aujourd'hui"));

    text2_ = new QLineEdit(centre_);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setGeometry(rect_tw(8805, 90, 4965, 360));
    text2_->setAlignment(Qt::AlignCenter);
    text2_->setReadOnly(true);
    couleur_texte(text2_, QColor(0, 0, 128));
    // Bold 8.25 in the form, but the Easter line sets bold 10 before the box is ever shown:
    // built in that font, the box does not lay out its text in a font never seen.
    text2_->setFont(police("MS Sans Serif", 10, true));
    nomme(text2_, QStringLiteral("Pâques et fête choisie"));

    list3_ = new QListWidget(centre_);
    list3_->setObjectName(QStringLiteral("List3"));
    list3_->setGeometry(rect_tw(8805, 510, 4980, 8835));
    list3_->setFont(police("Arial", 9));
    list3_->setUniformItemSizes(true); // one line each: no need to measure every item
    list3_->setItemDelegate(new DelegueLigne(list3_));
    couleur_texte(list3_, QColor(0, 0, 64));
    nomme(list3_, QStringLiteral("Fêtes de l'année"));
    list3_->hide();
    // Text2 follows the current line, chosen by the mouse or the keyboard.
    const auto montre_ligne = [this](QListWidgetItem* it) {
        if (!it)
            return;
        QFont f(text2_->font());
        f.setBold(false);
        f.setPointSizeF(8);
        ecrit_ligne_ajustee(text2_, it->text(), f, 6.5);
    };
    connect(list3_, &QListWidget::itemClicked, this, montre_ligne);
    connect(list3_, &QListWidget::currentItemChanged, this, montre_ligne);

    // Never shown: they hold the raw and grouped feast lines that liste_fetes fills from
    // listes_fetes.
    list2_ = new QListWidget(centre_);
    list2_->setObjectName(QStringLiteral("List2"));
    list2_->hide();
    list2b_ = new QListWidget(centre_);
    list2b_->setObjectName(QStringLiteral("List2b"));
    list2b_->hide();

    // The town's name takes the free room on both sides, as wide as LabCal below it; a longer
    // one ends with "…" and shows whole in its tooltip.
    lville_ = new EtiquetteAjustee(centre_, 1);
    lville_->setObjectName(QStringLiteral("LVILLE"));
    lville_->setGeometry(rect_tw(4305, 1410, 3165, 270));
    lville_->setAlignment(Qt::AlignCenter);

    labcal_ = new QLabel(centre_);
    labcal_->setObjectName(QStringLiteral("LabCal"));
    labcal_->setGeometry(rect_tw(4305, 1680, 3165, 270));
    labcal_->setAlignment(Qt::AlignCenter);
    couleur_texte(labcal_, QColor(0, 64, 0));

    // Hidden: it only holds the printer picture that image_imprimante returns.
    imprim_ = new QLabel(centre_);
    imprim_->setObjectName(QStringLiteral("Imprim"));
    imprim_->setPixmap(image_prete(QStringLiteral("Imprim"), 32, devicePixelRatioF()));
    imprim_->hide();

    // Stays hidden until demarre has laid out and filled the grid.
    fcalendrier_ = new QFrame(centre_);
    fcalendrier_->setObjectName(QStringLiteral("FCalendrier"));
    fcalendrier_->setGeometry(rect_tw(105, 1965, 8610, 7275));
    fcalendrier_->setFrameShape(QFrame::NoFrame);
    fcalendrier_->hide();
    // The day cells' font, which their labels take from the frame; the other controls of the
    // frame are given theirs.
    fcalendrier_->setFont(police("Arial", 7.5));

    const QFont gros = police("Arial", 12, true);
    combo1_ = new QComboBox(fcalendrier_);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setGeometry(rect_tw(2505, 60, 1785, 405));
    combo1_->setFont(gros);
    combo1_->setMaxVisibleItems(20);
    nomme(combo1_, QStringLiteral("Année"));
    combo2_ = new QComboBox(fcalendrier_);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    combo2_->setGeometry(rect_tw(4530, 45, 1800, 405));
    combo2_->setFont(gros);
    nomme(combo2_, QStringLiteral("Mois"));
    combo2_->addItems({QStringLiteral("Janvier"), QStringLiteral("Fevrier"), QStringLiteral("Mars"),
                       QStringLiteral("Avril"), QStringLiteral("Mai"), QStringLiteral("Juin"),
                       QStringLiteral("Juillet"), QStringLiteral("Aout"), QStringLiteral("Septembre"),
                       QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")});
    combo2_->setMaxVisibleItems(12);

    // Builds 38 cells; cell 0 stays hidden and is never placed or painted, cells 1 to 37 are the
    // grid positions given by colonne_case and rang_case. The Moon loop in affiche_mois still runs
    // from 0.
    for (int i = 0; i < 38; ++i) {
        auto* j = new CelluleJour(fcalendrier_);
        j->setObjectName(nom_indice("Jour", i));
        // The arrow keys walk the days; Tab reaches only the day walked to (jour_courant_).
        j->setFocusPolicy(Qt::ClickFocus);
        j->installEventFilter(this);
        j->resize(tw(1200), tw(930));
        // The text runs from the top, centred across; what the label cannot hold ends with "…".
        auto* l = new EtiquetteAjustee(j);
        l->setObjectName(nom_indice("JouLab", i));
        l->setGeometry(rect_tw(15, 15, 1095, 420));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setAutoFillBackground(true);
        peint_etiquette(l, Qt::white, Qt::black);
        auto* m = new QLabel(j);
        m->setObjectName(nom_indice("ImLun", i));
        m->setGeometry(rect_tw(345, 435, 450, 450)); // the size of the Moon pictures
        jour_[static_cast<std::size_t>(i)] = j;
        joulab_[static_cast<std::size_t>(i)] = l;
        imlun_[static_cast<std::size_t>(i)] = m;
        if (i == 0)
            j->hide();
    }
    const QFont entete = police("MS Sans Serif", 11, true);
    // Seven weekday headers; dispose_grille gives them their texts and affiche_mois places them.
    // Header 6, the last column, is red.
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(fcalendrier_);
        l->setObjectName(nom_indice("LJ", i));
        l->setFont(entete);
        if (i == 6)
            couleur_texte(l, QColor(255, 0, 0));
        lj_[static_cast<std::size_t>(i)] = l;
    }

    label1_ = new QLabel(fcalendrier_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(police_forme);
    label1_->setGeometry(rect_tw(1920, 6720, 6600, 300));
    nomme(label1_, QStringLiteral("Nouvelle lune du mois"));

    for (std::size_t k = 0; k < 5; ++k) {
        const auto& c = cases_options[k];
        auto* b = new QCheckBox(QString::fromUtf8(c.texte), fcalendrier_);
        b->setObjectName(QLatin1String(c.nom));
        b->setLayoutDirection(Qt::RightToLeft); // the text stands to the left of the box
        b->setFont(police_forme);
        b->setGeometry(rect_tw(c.gauche, c.haut, c.largeur, 225));
        // A caption wider than its box takes the free room on its left, the box staying put.
        if (const int manque = b->sizeHint().width() - b->width(); manque > 0)
            b->setGeometry(b->x() - manque, b->y(), b->width() + manque, b->height());
        // The built-in default until demarre reads the saved value.
        b->setChecked(options_fetes[k].defaut);
        options_[k] = b;
        // k is captured by value, so each box reports its own index; clic_option ignores the
        // changes demarre makes before tag_ok_ is set.
        connect(b, &QCheckBox::stateChanged, this, [this, k] { clic_option(k); });
    }

    // Combo1 has no model yet: demarre installs ModeleAnnees with this signal blocked.
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { change_annee(); });
    connect(combo2_, &QComboBox::currentIndexChanged, this, [this] { change_mois(); });

    connect(boutons_[QStringLiteral("Command1")], &QToolButton::clicked, this, &FormFestara::quitte);
    connect(boutons_[QStringLiteral("Command8")], &QToolButton::clicked, this, &FormFestara::ouvre_aide);
    // Toolbar buttons that each open another window; Command1 and Command8 are wired just above.
    const std::pair<const char*, Ouverture> ouvertures[] = {
        {"Command5", Ouverture::russe},    {"Command4", Ouverture::calendriers}, {"Command7", Ouverture::cal_juif},
        {"Command6", Ouverture::cal_arab}, {"Command10", Ouverture::cal_pata},   {"Command9", Ouverture::lever_coucher},
        {"Command2", Ouverture::saints},
    };
    for (const auto& [bouton, fenetre] : ouvertures)
        connect(boutons_[QLatin1String(bouton)], &QToolButton::clicked, this, [this, f = fenetre] { ouvre(f); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &FormFestara::ouvre_aide);

    // Tab follows the screen: the toolbar, today, the Easter line, the year and the month, the
    // day walked to, the feast families, the feast list.
    QWidget* precedent = nullptr;
    // Chains each widget after the previous one with setTabOrder, so Tab follows the order of the
    // calls.
    auto suivant = [&precedent](QWidget* w) {
        if (precedent)
            setTabOrder(precedent, w);
        precedent = w;
    };
    for (const auto& b : barre)
        suivant(boutons_[QLatin1String(b.nom)]);
    for (QWidget* w : {static_cast<QWidget*>(image1_), static_cast<QWidget*>(text2_), static_cast<QWidget*>(combo1_),
                       static_cast<QWidget*>(combo2_)})
        suivant(w);
    // All 37 cells join the chain, but only jour_courant_ has StrongFocus (see choisit_jour); the
    // others are ClickFocus, so Tab stops on one day only.
    for (int i = 1; i <= 37; ++i)
        suivant(jour_[static_cast<std::size_t>(i)]);
    for (QCheckBox* c : options_)
        suivant(c);
    suivant(list3_);
    installe_touches(this, nullptr, nullptr, false);
}

void FormFestara::construit_menus()
{
    // Adds a named action; when a window is given, triggering it calls ouvre with it. The action
    // is returned so callers can connect it themselves or keep it.
    auto action = [this](QMenu* menu, const char* nom, const QString& texte,
                         std::optional<Ouverture> fenetre = std::nullopt) {
        QAction* a = menu->addAction(texte);
        a->setObjectName(QLatin1String(nom));
        if (fenetre)
            connect(a, &QAction::triggered, this, [this, f = *fenetre] { ouvre(f); });
        return a;
    };
    mfichiers_ = menuBar()->addMenu(QStringLiteral("&Fichier"));
    mfichiers_->setObjectName(QStringLiteral("mFichiers"));
    action(mfichiers_, "Mfestara_russe", QStringLiteral("&Fêtes mobiles orthodoxes russes"), Ouverture::russe);
    mfichiers_->addSeparator()->setObjectName(QStringLiteral("rien2"));
    action(mfichiers_, "MCorresp", QStringLiteral("&Correspondance des Calendriers..."), Ouverture::calendriers);
    action(mfichiers_, "MMusul", QStringLiteral("Calendrier &Musulman"), Ouverture::cal_arab);
    action(mfichiers_, "MJui", QStringLiteral("Calendrier &Juif (Hébreu)"), Ouverture::cal_juif);
    action(mfichiers_, "Mpata", QStringLiteral("Calendrier '&Pataphysique"), Ouverture::cal_pata);
    QMenu* mimp = mfichiers_->addMenu(QStringLiteral("&Imprimer"));
    mimp->setObjectName(QStringLiteral("Mimp"));
    // Kept so the menu's aboutToShow handler can put the current year in its text each time the
    // menu opens.
    mimprimfetes_ = action(mimp, "MimprimFetes", QStringLiteral("Fêtes de l'année"), Ouverture::imprime_fetes);
    action(mimp, "Mpatap", QStringLiteral("Calendrier '&Pataphysique"), Ouverture::imprime_pata);
    connect(action(mfichiers_, "MexportIcs", QStringLiteral("Exporter les fêtes de l'année (iCalendar)...")),
            &QAction::triggered, this, &FormFestara::exporte_icalendar);
    mfichiers_->addSeparator()->setObjectName(QStringLiteral("rien"));
    QAction* jour = action(mfichiers_, "MAujourdhui", QStringLiteral("&Aujourd'hui"));
    jour->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    connect(jour, &QAction::triggered, this, &FormFestara::clic_aujourdhui);
    action(mfichiers_, "MConfig", QStringLiteral("C&onfiguration"), Ouverture::param);
    QAction* fin = action(mfichiers_, "mEnd", QStringLiteral("&Quitter"));
    connect(fin, &QAction::triggered, this, &FormFestara::quitte);
    connect(mfichiers_, &QMenu::aboutToShow, this,
            [this] { mimprimfetes_->setText(QStringLiteral("Imprimer les fêtes de l'année %1").arg(annee_)); });

    QMenu* mp = menuBar()->addMenu(QStringLiteral("&Bizarreries"));
    mp->setObjectName(QStringLiteral("Mp"));
    action(mp, "Mderive", QStringLiteral("&Dérive des équinoxes de printemps..."), Ouverture::form_equinoxe);
    action(mp, "Mcycle", QStringLiteral("&Répartition des dates de pâques selon un cycle complet..."),
           Ouverture::repartition);

    QMenu* mh = menuBar()->addMenu(QStringLiteral("&Aide"));
    mh->setObjectName(QStringLiteral("Mhelp"));
    QAction* info = action(mh, "Minfo", QStringLiteral("&Aide et Infos..."));
    connect(info, &QAction::triggered, this, &FormFestara::ouvre_aide);
    action(mh, "Mabout", QStringLiteral("A &Propos..."), Ouverture::apropos);
}

// Must be called once, after the constructor. Order matters: year first (seasons, Easter, feasts),
// then the saved options, then the grid, and only then tag_ok_, so nothing is drawn or saved
// during start-up.
void FormFestara::demarre()
{
    reglages(); // the settings file, read once
    const Jma j = aujourdhui();
    annee_ = j.annee;
    {
        // Installing the model and clearing the index with signals blocked sets an index of -1, so
        // the next setCurrentIndex is always a change and emits currentIndexChanged, even when the
        // year's row is 0.
        const QSignalBlocker bloque(combo1_);
        combo1_->setModel(new ModeleAnnees(combo1_));
        combo1_->setCurrentIndex(-1);
    }
    // Selecting the year runs the year handler; the grid is skipped until start-up ends.
    combo1_->setCurrentIndex(std::clamp(annee_, premiere_annee_calendrier, derniere_annee_calendrier)
                             - premiere_annee_calendrier);

    // While tag_ok_ is false clic_option does nothing, so the five boxes are restored without
    // writing settings or rebuilding the list five times; liste_fetes below rebuilds it once.
    for (std::size_t k = 0; k < 5; ++k) {
        const auto& o = options_fetes[k];
        options_[k]->setChecked(lit_option(reglages().lire("Options", o.cle, ""), o.defaut));
    }
    QCoreApplication::processEvents();
    // Runs before tag_ok_ is set, so its affiche_mois draws the month without showing the frame.
    dispose_grille();
    list3_->show();
    // From here on, change_annee redraws the month and clic_option saves and redraws.
    tag_ok_ = true;
    liste_fetes();
    affiche_mois();
    fcalendrier_->show();

    // The town's name from the settings; with no name the label stays empty.
    const std::string nom = reglages().lire("Coord", "Nom", "");
    if (!nom.empty())
        lville_->setText(QStringLiteral("( à %1 )").arg(QString::fromStdString(nom)));
    // Shown once everything is in place: the window is laid out and painted only once.
    show();
}

// An index of -1 gives empty text and a failed toInt, so nothing changes. The year's data is
// computed even during start-up; the grid is redrawn only after it.
void FormFestara::change_annee()
{
    bool ok = false;
    const int a = combo1_->currentText().toInt(&ok);
    if (!ok)
        return;
    annee_ = a;
    calcule_annee();
    if (!tag_ok_)
        return;
    affiche_mois();
    combo1_->setFocus();
}

void FormFestara::change_mois()
{
    affiche_mois();
    combo2_->setFocus();
}

// Ignored during start-up, when demarre sets the saved values.
void FormFestara::clic_option(std::size_t k)
{
    if (!tag_ok_)
        return;
    // The option is kept as soon as it changes, and only it: a session ended by the system loses
    // none, and another window's options stay as that window left them.
    reglages().ecrire("Options", options_fetes[k].cle, texte_option(options_[k]->isChecked()));
    enregistre_reglages();
    liste_fetes();
    affiche_mois();
}

// saisons_ first, then affiche_comput, which sets festara_; liste_fetes reads both, so this order
// is needed.
void FormFestara::calcule_annee()
{
    saisons_ = saisons_annee(annee_, plateforme::decalage_horloge);
    affiche_comput();
    liste_fetes();
}

// The boxes in cases_options order, the order FamillesFetes takes them.
FamillesFetes FormFestara::familles() const
{
    return {options_[0]->isChecked(), options_[1]->isChecked(), options_[2]->isChecked(), options_[3]->isChecked(),
            options_[4]->isChecked()};
}

// When no month is chosen yet the index -1 is passed as 0. This writes the Easter line in bold 10
// and sets festara_, which fetes_annee needs.
void FormFestara::affiche_comput()
{
    QFont f(text2_->font());
    f.setBold(true);
    f.setPointSizeF(10);
    const AffichageComput a = orbilune::affiche_comput(annee_, std::max(0, combo2_->currentIndex()));
    labcal_->setText(QString::fromStdString(a.calendrier));
    ecrit_ligne_ajustee(text2_, QString::fromStdString(a.texte), f);
    festara_ = a.paques;
}

// Rebuilds fetes_ and journees_ but does not redraw the grid; callers run affiche_mois afterwards,
// which reads journees_.
void FormFestara::liste_fetes()
{
    fetes_ = fetes_annee(annee_, festara_, saisons_, familles());
    journees_ = regroupe_fetes(fetes_);
    const ListesFetes l = listes_fetes(annee_, fetes_);
    // Painting is turned off while a list is cleared and refilled, and the lines are added in one
    // call.
    auto remplit = [](QListWidget* liste, const std::vector<std::string>& lignes) {
        liste->setUpdatesEnabled(false);
        liste->clear();
        QStringList textes;
        textes.reserve(static_cast<qsizetype>(lignes.size()));
        for (const auto& t : lignes)
            textes << QString::fromStdString(t);
        liste->addItems(textes);
        liste->setUpdatesEnabled(true);
    };
    remplit(list2_, l.lignes_brutes);
    remplit(list2b_, l.lignes_regroupees);
    remplit(list3_, l.lignes_affichees);
    // Each line's whole text as its tooltip, for the lines wider than the list.
    for (int i = 0; i < list3_->count(); ++i)
        list3_->item(i)->setToolTip(list3_->item(i)->text());
}

// Places cell i at tw(1200 × column + 200), tw(930 × row + 1000): column 2, row 1 gives tw(2600),
// tw(1930). Headers 0 to 5 take day indices 2 to 7 and header 6 takes 1.
void FormFestara::dispose_grille()
{
    fcalendrier_->hide();
    for (int i = 1; i <= 37; ++i) {
        auto* j = jour_[static_cast<std::size_t>(i)];
        j->show();
        j->move(tw(1200 * colonne_case(i) + 200), tw(930 * rang_case(i) + 1000));
    }
    for (int i = 0; i < 7; ++i) {
        auto* l = lj_[static_cast<std::size_t>(i)];
        l->setText(QString::fromStdString(nom_jour_indice(i == 6 ? 1 : i + 2)));
        l->adjustSize();
    }
    // Blocked so that choosing today's month does not run change_mois; the month is drawn once by
    // the explicit call below.
    const QSignalBlocker bloque(combo2_);
    combo2_->setCurrentIndex(aujourdhui().mois - 1);
    combo2_->setFocus();
    affiche_mois();
}

void FormFestara::affiche_mois()
{
    // No month chosen yet: nothing to draw.
    if (combo2_->currentIndex() < 0)
        return;
    vue_ = VueGrille::normale;
    // The grid is redrawn once, when every cell is filled: only the controls that change ask
    // for it (the frame is neither hidden and shown again, which would lay out its two hundred
    // controls, nor its updates turned off and on, which would mark every one of them).
    mois_ = combo2_->currentIndex() + 1;
    grille_ = grille_mois(annee_, mois_, journees_, aujourdhui(), plateforme::decalage_horloge);
    for (int i = 1; i <= 37; ++i)
        jour_[static_cast<std::size_t>(i)]->setVisible(grille_.cases[static_cast<std::size_t>(i)].visible);
    peint_cases(grille_);
    for (int i = 0; i < 7; ++i) {
        auto* l = lj_[static_cast<std::size_t>(i)];
        // Header i stands above cell i + 1 + 7 × its row, centred, 300 units up: header 2 with row
        // 1 goes above cell 10.
        const int cellule = i + 1 + 7 * grille_.rang_entete[static_cast<std::size_t>(i)];
        const QWidget* j = jour_[static_cast<std::size_t>(cellule)];
        l->move(j->x() + (j->width() - l->width()) / 2, j->y() - tw(300));
    }
    if (!grille_.libelle_calendrier.empty())
        labcal_->setText(QString::fromStdString(grille_.libelle_calendrier));
    // affiche_lunes: the Moon pictures and the instant of the month's new moon.
    for (int i = 0; i <= 37; ++i) {
        const int n = grille_.cases[static_cast<std::size_t>(i)].lune;
        imlun_[static_cast<std::size_t>(i)]->setPixmap(image_lune_case(n));
        imlun_[static_cast<std::size_t>(i)]->setAccessibleName(qtexte(phase_image_lune(n)));
    }
    // The day Tab reaches: today when shown, else the first of the month.
    const auto auj = aujourdhui();
    // Day d is in cell blanc + d, so with blanc 3, the 15th is cell 18; the day is only made the
    // Tab stop, not given focus.
    choisit_jour(grille_.blanc + (auj.annee == annee_ && auj.mois == mois_ ? auj.jour : 1), false);
    label1_->setText(QString::fromStdString(grille_.nouvelle_lune));
    label1_->adjustSize();
    // During start-up the frame stays hidden until demarre shows it.
    if (tag_ok_)
        fcalendrier_->show();
}

// Pictures are cached in lunes_ by phase index and made on first use at the cells' pixel ratio; an
// index outside the cache gives an empty picture that lives for the whole program.
const QPixmap& FormFestara::image_lune_case(int n)
{
    static const QPixmap aucune;
    if (n < 0 || n >= static_cast<int>(lunes_.size()))
        return aucune;
    QPixmap& p = lunes_[static_cast<std::size_t>(n)];
    if (p.isNull())
        p = image_lune(n, imlun_[1]->devicePixelRatioF()); // made at build time at the cells' size
    return p;
}

// Writes text, tooltip, colours and accessible name into cells 1 to 37 from a grid; cell 0 is left
// alone.
void FormFestara::peint_cases(const GrilleMois& g)
{
    for (int i = 1; i <= 37; ++i) {
        const CaseJour& c = g.cases[static_cast<std::size_t>(i)];
        auto* l = joulab_[static_cast<std::size_t>(i)];
        l->setText(QString::fromStdString(c.texte));
        l->setToolTip(QString::fromStdString(c.info_bulle));
        peint_etiquette(l, qcouleur(c.couleur), qcouleur(c.fond));
        jour_[static_cast<std::size_t>(i)]->setAccessibleName(qtexte(c.nom));
    }
}

// A toggle: a second call draws the normal month again. A copy of grille_ is changed, so the
// normal grid stays intact, and keyboard walking still uses grille_'s visibility.
void FormFestara::bascule_saints()
{
    if (vue_ == VueGrille::saints) {
        affiche_mois();
        return;
    }
    GrilleMois g = grille_;
    vue_saints(g, annee_, combo2_->currentIndex() + 1, aujourdhui());
    peint_cases(g);
    vue_ = VueGrille::saints;
    fcalendrier_->show();
}

bool FormFestara::mode_lever_coucher() const
{
    return vue_ == VueGrille::lever_coucher;
}

// A toggle like bascule_saints. With no latitude saved, the settings window opens first; a value
// still missing falls back to the default strings passed to lit_coordonnee.
void FormFestara::bascule_lever_coucher()
{
    if (mode_lever_coucher()) {
        affiche_mois();
        return;
    }
    if (reglages().lire("Coord", "Lat", "").empty())
        ouvre(Ouverture::param);
    const double lat = lit_coordonnee(reglages().lire("Coord", "Lat", "49000"));
    const double lon = lit_coordonnee(reglages().lire("Coord", "Lon", "-2200"));
    GrilleMois g = grille_;
    vue_lever_coucher(g, annee_, combo2_->currentIndex() + 1, lon, lat, plateforme::decalage_horloge, aujourdhui());
    peint_cases(g);
    vue_ = VueGrille::lever_coucher;
    fcalendrier_->show();
}

// Created on first use, which is the first line of demarre, and kept for the window's life.
plateforme::Reglages& FormFestara::reglages()
{
    if (!reglages_)
        reglages_ = std::make_unique<plateforme::Reglages>(application_reglages);
    return *reglages_;
}

// Writes the keys this window changed into the settings file; a file that could not be read, or
// that the user made read-only, stays as it is, and the user is told once.
void FormFestara::enregistre_reglages()
{
    orbilune::enregistre_reglages(this, reglages());
}

void FormFestara::ouvre_aide()
{
    orbilune::ouvre_aide(this, QStringLiteral("index.html"));
}

QPixmap FormFestara::image_imprimante() const
{
    return imprim_->pixmap();
}

// An unknown name gives an empty picture; a known one gives the icon at the size the button shows
// it.
QPixmap FormFestara::image_bouton(const QString& nom) const
{
    const auto it = boutons_.find(nom);
    if (it == boutons_.end())
        return {};
    return it->second->icon().pixmap(it->second->iconSize());
}

// en_fermeture_ stops the re-entry from close(), whose closeEvent would call this again. Settings
// are saved first, then every other top-level window is closed, then this one, then the
// application quits.
void FormFestara::quitte()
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

// Closing from the title bar goes through quitte, so settings are saved and the program ends; when
// quitte itself calls close, the flag is already set.
void FormFestara::closeEvent(QCloseEvent* e)
{
    if (!en_fermeture_)
        quitte();
    e->accept();
}

// A mouse release on the today picture counts as its click. Arrow keys act only when pressed on
// the current day cell.
bool FormFestara::eventFilter(QObject* o, QEvent* e)
{
    if (o == image1_ && e->type() == QEvent::MouseButtonRelease) {
        clic_aujourdhui();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (o == jour_[static_cast<std::size_t>(jour_courant_)]) {
            const int pas = touche == Qt::Key_Left ? -1
                : touche == Qt::Key_Right          ? 1
                : touche == Qt::Key_Up             ? -7
                : touche == Qt::Key_Down           ? 7
                                                   : 0;
            if (pas != 0) {
                // Past the month's first or last day the focus stays where it is.
                for (int i = jour_courant_ + pas; i >= 1 && i <= 37; i += pas)
                    if (grille_.cases[static_cast<std::size_t>(i)].visible) {
                        choisit_jour(i, true);
                        break;
                    }
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// Hidden or out-of-range cells are refused. The old cell goes back to ClickFocus before the new
// one gets StrongFocus, so exactly one cell is a Tab stop.
void FormFestara::choisit_jour(int i, bool focus)
{
    if (i < 1 || i > 37 || !grille_.cases[static_cast<std::size_t>(i)].visible)
        return;
    jour_[static_cast<std::size_t>(jour_courant_)]->setFocusPolicy(Qt::ClickFocus);
    jour_courant_ = i;
    QWidget* j = jour_[static_cast<std::size_t>(i)];
    j->setFocusPolicy(Qt::StrongFocus);
    if (focus)
        j->setFocus(Qt::OtherFocusReason);
}

// Changing the year's index runs change_annee through its signal. When the month is already
// today's, setting it would emit nothing, so the month is drawn directly; otherwise the month's
// signal draws it.
void FormFestara::clic_aujourdhui()
{
    const Jma j = aujourdhui();
    combo1_->setCurrentIndex(std::clamp(j.annee, premiere_annee_calendrier, derniere_annee_calendrier)
                             - premiere_annee_calendrier);
    if (combo2_->currentIndex() == j.mois - 1)
        affiche_mois();
    else
        combo2_->setCurrentIndex(j.mois - 1);
}

} // namespace orbilune
