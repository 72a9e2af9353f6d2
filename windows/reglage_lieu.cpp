/*
 * Builds the dialog that sets the place used for sunrise and sunset. The place can be typed as
 * degrees and minutes, chosen by pressing a world map, or picked as a country and then a town from
 * Villes.txt. montre_lieu is the one path that fills the boxes from a Lieu. Each edit of a box or
 * toggle of an option goes to place_repere, which moves the red cross on CarteMonde. The town
 * panel lies over the map, and bascule_villes swaps the two, reading the town file the first time
 * it succeeds. On OK, done calls sauve_position, which refuses a place off the globe and otherwise
 * writes the Coord settings, saves them and emits lieu_choisi.
 */
#include "windows/reglage_lieu.h"

#include "astro/lieu.h"
#include "astro/villes.h"
#include "fetes/liste_villes.h"
#include "fetes/reglages_familles.h"
#include "platform/dossiers.h"
#include "platform/fichiers.h"
#include "windows/controles.h"
#include "platform/horloge.h"
#include "platform/reglages.h"
#include "windows/aide.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <functional>
#include <optional>

namespace orbilune {

using namespace fenetres;

namespace {

const QString texte_villes = QStringLiteral("Choisir sa position dans une liste de villes");
const QString texte_carte = QStringLiteral("Choisir sa position sur la carte");
const QString consigne_carte = QStringLiteral("Cliquez sur la carte pour configurer votre position");
const QString consigne_villes = QStringLiteral("Choisissez un pays puis une ville pour configurer votre position");

// Converters between the std::string used by the place functions and the QString used by the
// widgets.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string s(const QString& q)
{
    return q.toStdString();
}

// A coordinate box: right-aligned, at most 8 characters.
QLineEdit* boite(QWidget* parent, const char* nom, const QRect& place)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QLatin1String(nom));
    b->setGeometry(place);
    b->setAlignment(Qt::AlignRight);
    b->setMaxLength(8);
    return b;
}

QRadioButton* option(QWidget* parent, const QString& nom, const QString& texte, const QRect& place)
{
    auto* o = new QRadioButton(texte, parent);
    o->setObjectName(nom);
    o->setGeometry(place);
    return o;
}

QListWidget* liste(QWidget* parent, const char* nom, const QRect& place)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QLatin1String(nom));
    l->setGeometry(place);
    return l;
}

// Villes.txt read once, its countries with their towns; nothing (after telling the user) when the
// file is missing or no town could be read from it.
std::optional<std::vector<PaysVilles>> lit_villes(QWidget* parent)
{
    plateforme::EtatLecture etat{};
    // etat tells why the read gave nothing. The size state is tested first, so an oversized file
    // gets its own message instead of the missing-file one.
    const auto lignes = plateforme::lire_lignes(plateforme::chemin_donnee("Villes.txt"), taille_max_villes, &etat);
    if (etat == plateforme::EtatLecture::trop_grand) {
        QMessageBox::critical(parent, QStringLiteral("Impossible"),
                              QStringLiteral("Le fichier ''Villes.txt'' est trop grand (plus de 2 Mo)\u00a0: il est "
                                             "sans doute endommagé. Réinstaller le programme le répare."));
        return std::nullopt;
    }
    if (!lignes) {
        QMessageBox::critical(
            parent, QStringLiteral("Impossible"),
            QStringLiteral("Le fichier ''Villes.txt'' me semble absent, il faut réinstaller le programme."));
        return std::nullopt;
    }
    // Lines are grouped by country. An empty result means not one town could be read.
    auto pays = villes_par_pays(*lignes);
    if (pays.empty()) {
        QMessageBox::critical(parent, QStringLiteral("Impossible"),
                              QStringLiteral("Le fichier ''Villes.txt'' est vide ou endommagé : aucune ville n'a pu "
                                             "y être lue. Réinstaller le programme le répare."));
        return std::nullopt;
    }
    return pays;
}

} // namespace

// The world map: a press sets the place, a small red cross shows the place of the boxes.
class CarteMonde : public QLabel {
public:
    using QLabel::QLabel;
    // Set by the dialog to receive the press position in widget pixels. While it is empty, presses
    // are ignored.
    std::function<void(double, double)> presse;
    // Empty when the typed place has no pixel on the map, and then no cross is drawn.
    std::optional<PixelCarte> repere;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // Only the left button places the point.
        if (e->button() == Qt::LeftButton && presse)
            presse(e->position().x(), e->position().y());
    }

    void paintEvent(QPaintEvent* e) override
    {
        // The label paints the map first, so the cross is drawn over it.
        QLabel::paintEvent(e);
        if (!repere)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c(repere->x, repere->y);
        // A wide, half-transparent white stroke goes under the narrow red one, so the cross stands
        // out on both dark and light parts of the map. Each arm reaches 6 pixels from the centre.
        p.setPen(QPen(QColor(255, 255, 255, 200), 4));
        p.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
        p.drawLine(c + QPointF(0, -6), c + QPointF(0, 6));
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
        p.drawLine(c + QPointF(0, -6), c + QPointF(0, 6));
    }
};

ReglageLieu::ReglageLieu(QWidget* parent, const QPixmap& image_ok, const QPixmap& image_villes,
                         plateforme::Reglages* reglages)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      image_ok_(image_ok),
      image_villes_(image_villes),
      reglages_(reglages)
{
    // When no settings are given, the dialog opens its own Reglages. reglages_propres_ owns it for
    // as long as the dialog exists, and reglages_ always points to the store in use.
    if (!reglages_) {
        reglages_propres_ = std::make_unique<plateforme::Reglages>(application_reglages);
        reglages_ = reglages_propres_.get();
    }
    setObjectName(QStringLiteral("Param"));
    installe_touche_aide(this);
    setWindowTitle(QStringLiteral("Paramétrage Lever Coucher du Soleil."));
    if (parent)
        setWindowIcon(parent->windowIcon());
    // The controls must exist before charge_position fills them.
    construit_controles();
    charge_position();
    // Centres the dialog on its parent.
    if (parent)
        move(parent->geometry().center() - rect().center());
}

ReglageLieu::~ReglageLieu() = default;

void ReglageLieu::construit_controles()
{
    setFixedSize(tw(11340), tw(8010));
    // construit_carte must come before construit_panneau_villes, because the panel copies the
    // map's geometry. connecte runs last, once every widget it connects exists.
    construit_position();
    construit_carte();
    construit_panneau_villes();
    connecte();
}

// The time zone, the latitude and longitude boxes, OK, and the line on local time.
void ReglageLieu::construit_position()
{
    const QFont forme = police("MS Sans Serif", 8);
    setFont(forme);

    etiquette(this, QStringLiteral("Label1"), QStringLiteral("Fuseau horaire:"), rect_tw(240, 180, 1320, 255));
    // Up to the window's right margin: an offset in hours and minutes makes the sentence longer.
    fuseau_horaire_ = etiquette(this, QString(), QString(), rect_tw(1560, 180, 9540, 255));
    fuseau_horaire_->setObjectName(QStringLiteral("Label2"));
    fuseau_horaire_->setToolTip(QStringLiteral("Pour modifier ces paramètres allez dans le panneau de configuration"));
    QFont gras(forme);
    gras.setBold(true);
    fuseau_horaire_->setFont(gras);

    // Latitude and longitude: degrees, minutes and the side of the equator or of Greenwich.
    auto cadre = [this](const char* nom, const QString& titre, double gauche, const char* degres, const char* minutes,
                        QLineEdit*& td, QLineEdit*& tm, const char* cote, const QString(&cotes)[2],
                        QRadioButton*(&choix)[2]) {
        auto* f = new QGroupBox(titre, this);
        f->setObjectName(QLatin1String(nom));
        f->setGeometry(rect_tw(gauche, 540, 3720, 1140));
        td = boite(f, degres, rect_tw(180, 390, 660, 330));
        etiquette(f, QString(), QStringLiteral(" °"), rect_tw(855, 390, 240, 330));
        tm = boite(f, minutes, rect_tw(1110, 390, 540, 330));
        etiquette(f, QString(), QStringLiteral(" '"), rect_tw(1665, 390, 240, 330));
        for (int k = 0; k < 2; ++k)
            choix[k] = option(f, nom_indice(cote, k), cotes[k], rect_tw(2160, k == 0 ? 300 : 690, 1400, 300));
    };
    const QString nord_sud[] = {QStringLiteral("Nord"), QStringLiteral("Sud")};
    const QString est_ouest[] = {QStringLiteral("Est"), QStringLiteral("Ouest")};
    cadre("Frame11", QStringLiteral("Latitude"), 240, "TDL", "TML", latitude_degres_, latitude_minutes_, "OptN",
          nord_sud, choix_nord_sud_);
    cadre("Frame12", QStringLiteral("Longitude"), 4140, "TDG", "TMG", longitude_degres_, longitude_minutes_, "OptE",
          est_ouest, choix_est_ouest_);

    bouton_ok_ = new QPushButton(QStringLiteral("OK !"), this);
    bouton_ok_->setObjectName(QStringLiteral("Command1"));
    bouton_ok_->setGeometry(rect_tw(8220, 630, 2880, 1050));
    bouton_ok_->setIcon(QIcon(image_ok_));
    bouton_ok_->setIconSize(QSize(tw(600), tw(600)));
    // As the default button, OK is pressed by Enter in the boxes, and that goes through accept to
    // done.
    bouton_ok_->setDefault(true);
    QFont gros(forme);
    gros.setPointSizeF(10);
    gros.setBold(true);
    bouton_ok_->setFont(gros);

    auto* heure_locale = etiquette(
        this, QString(), QStringLiteral("L'heure de l'événement est en heure locale du moment (heure système)."),
        rect_tw(240, 1800, 10860, 255));
    heure_locale->setObjectName(QStringLiteral("Label4"));
    nomme(latitude_degres_, QStringLiteral("Latitude, degrés"));
    nomme(latitude_minutes_, QStringLiteral("Latitude, minutes"));
    nomme(longitude_degres_, QStringLiteral("Longitude, degrés"));
    nomme(longitude_minutes_, QStringLiteral("Longitude, minutes"));
}

// The button between the map and the towns, the instruction beside it, and the map.
void ReglageLieu::construit_carte()
{
    bouton_villes_carte_ = new QPushButton(texte_villes, this);
    bouton_villes_carte_->setObjectName(QStringLiteral("Command2"));
    bouton_villes_carte_->setGeometry(rect_tw(240, 2190, 4200, 390));
    consigne_ = etiquette(this, QString(), consigne_carte, rect_tw(4620, 2190, 6480, 390));
    consigne_->setObjectName(QStringLiteral("Label3"));
    consigne_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    couleur_texte(consigne_, QColor(0, 0, 128));

    // The map, two pixels a degree; the cities panel covers it when shown.
    carte_ = new CarteMonde(this);
    carte_->setObjectName(QStringLiteral("Image4"));
    carte_->setGeometry(rect_tw(270, 2730, 10800, 5070));
    carte_->setCursor(Qt::CrossCursor);
    carte_->setScaledContents(true);
    carte_->setAutoFillBackground(true);
    QPalette mer = carte_->palette();
    mer.setColor(QPalette::Window, QColor(178, 209, 232));
    carte_->setPalette(mer);
    // Ours weighs under 100 kB: a file past 2 MB is damaged, and is not read.
    const auto lu = plateforme::lire_fichier(plateforme::chemin_donnee("carte_monde.png"), false, 2 << 20);
    QPixmap carte;
    // The map is decoded only when the read succeeded. Otherwise the pixmap stays null and the
    // message below is shown instead.
    if (lu.etat == plateforme::EtatLecture::ok)
        carte.loadFromData(reinterpret_cast<const uchar*>(lu.octets.data()), static_cast<uint>(lu.octets.size()));
    if (carte.isNull()) {
        // At the top of the sea, clear of the cross that marks the place.
        carte_->setWordWrap(true);
        // The message wraps inside the map's area, on the sea-coloured background set above.
        carte_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        carte_->setMargin(tw(150));
        carte_->setText(QStringLiteral("La carte du monde (carte_monde.png) est absente ou endommagée. "
                                       "Réinstaller le programme la répare."));
    }
    if (!carte.isNull())
        carte_->setPixmap(carte);
    // A press on the map goes to clic_carte in widget pixels.
    carte_->presse = [this](double x, double y) { clic_carte(x, y); };
    nomme(carte_, QStringLiteral("Carte du monde"), consigne_->text());
}

// The countries and their towns, over the map while shown.
void ReglageLieu::construit_panneau_villes()
{
    panneau_villes_ = new QFrame(this);
    panneau_villes_->setObjectName(QStringLiteral("Frame1"));
    // The panel takes exactly the map's geometry, so it hides the map completely while it is
    // shown.
    panneau_villes_->setGeometry(carte_->geometry());
    panneau_villes_->setFrameShape(QFrame::StyledPanel);
    panneau_villes_->setAutoFillBackground(true);
    liste_pays_ = liste(panneau_villes_, "List1", rect_tw(120, 120, 4080, 4830));
    liste_villes_ = liste(panneau_villes_, "List4", rect_tw(4320, 120, 4080, 4830));
    // The town list stays hidden until a country is chosen; choisit_pays shows it.
    liste_villes_->hide();
    auto* illustration = new QLabel(panneau_villes_);
    illustration->setObjectName(QStringLiteral("Image1"));
    illustration->setGeometry(rect_tw(8520, 1800, 2160, 1440));
    illustration->setAlignment(Qt::AlignCenter);
    illustration->setPixmap(image_villes_);
    // The dialog opens on the map, with the panel hidden.
    panneau_villes_->hide();
    nomme(illustration, QStringLiteral("Villes"));
    nomme(liste_pays_, QStringLiteral("Pays"));
    nomme(liste_villes_, QStringLiteral("Villes"));
}

void ReglageLieu::connecte()
{
    // OK leads to done(Accepted), which saves the place or refuses it.
    connect(bouton_ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(bouton_villes_carte_, &QPushButton::clicked, this, &ReglageLieu::bascule_villes);
    connect(liste_pays_, &QListWidget::currentRowChanged, this, &ReglageLieu::choisit_pays);
    connect(liste_villes_, &QListWidget::currentRowChanged, this, &ReglageLieu::choisit_ville);
    // Any edit of a box, or any toggle of an option, moves the cross.
    for (QLineEdit* b : {latitude_degres_, latitude_minutes_, longitude_degres_, longitude_minutes_})
        connect(b, &QLineEdit::textChanged, this, &ReglageLieu::place_repere);
    for (QRadioButton* o : {choix_nord_sud_[0], choix_nord_sud_[1], choix_est_ouest_[0], choix_est_ouest_[1]})
        connect(o, &QRadioButton::toggled, this, &ReglageLieu::place_repere);

    // Enter in the lists goes on with the choice instead of closing the window: from the country
    // to its towns, from the town back to the map that shows it.
    sur_entree(liste_pays_, false, [this] {
        // Enter does nothing until a country has been chosen.
        if (pays_choisi_)
            liste_villes_->setFocus();
    });
    sur_entree(liste_villes_, false, [this] { bascule_villes(); });
}

void ReglageLieu::charge_position()
{
    // The three saved values default to empty strings when absent, and lieu_enregistre turns them
    // into a Lieu.
    montre_lieu(lieu_enregistre(reglages_->lire("Coord", "Lat", ""), reglages_->lire("Coord", "Lon", ""),
                                reglages_->lire("Coord", "Nom", "")));

    // The time-zone line describes the clock's offset at the moment the dialog opens.
    fuseau_horaire_->setText(q(phrase_horloge(plateforme::decalage_horloge_maintenant())));
}

void ReglageLieu::montre_lieu(const Lieu& lieu)
{
    // lieu_ keeps the last place shown, so sauve_position can restore it after a refusal.
    lieu_ = lieu;
    // Lieu keeps a westward longitude, but position_affichee is given its opposite.
    const PositionAffichee p = position_affichee(lieu.latitude, -lieu.longitude_ouest);
    latitude_degres_->setText(q(p.latitude.degres));
    latitude_minutes_->setText(q(p.latitude.minutes));
    // The south flag checks option 1 (Sud). East checks option 0 (Est).
    choix_nord_sud_[p.sud ? 1 : 0]->setChecked(true);
    longitude_degres_->setText(q(p.longitude.degres));
    longitude_minutes_->setText(q(p.longitude.minutes));
    choix_est_ouest_[p.est ? 0 : 1]->setChecked(true);
    // Called directly as well: if the texts and options did not change, no signal fires, and the
    // cross would otherwise stay where it was.
    place_repere();
}

void ReglageLieu::place_repere()
{
    // The flag passed is whether option 1 is checked, that is Sud for the latitude and Ouest for
    // the longitude.
    const double lat =
        coordonnee_saisie(s(latitude_degres_->text()), s(latitude_minutes_->text()), choix_nord_sud_[1]->isChecked());
    const double lon = coordonnee_saisie(s(longitude_degres_->text()), s(longitude_minutes_->text()),
                                         choix_est_ouest_[1]->isChecked());
    // Uses the label's current size, so the cross follows the map as it is drawn.
    carte_->repere = pixel_carte(lat, lon, carte_->width(), carte_->height());
    carte_->update();
}

void ReglageLieu::clic_carte(double x, double y)
{
    // Turns widget pixels back into a latitude and an east longitude. The east longitude is
    // negated into the west longitude that Lieu keeps. A map point carries no town name.
    const PointCarte p = point_carte(x, y, carte_->width(), carte_->height());
    montre_lieu({p.latitude, -p.longitude_est, {}});
}

void ReglageLieu::bascule_villes()
{
    if (villes_montrees_) {
        // Hiding the panel brings back the map and its instruction.
        villes_montrees_ = false;
        panneau_villes_->hide();
        bouton_villes_carte_->setText(texte_villes);
        consigne_->setText(consigne_carte);
        return;
    }
    // The file is read only once it has been read successfully. After a failure villes_ stays
    // empty, so the next press tries again and tells the user again.
    if (!villes_)
        villes_ = lit_villes(this);
    if (!villes_)
        return;
    {
        // Blocked so that clearing and refilling the list does not fire choisit_pays.
        const QSignalBlocker bloque(liste_pays_);
        liste_pays_->clear();
        for (const auto& p : *villes_)
            liste_pays_->addItem(q(p.nom));
    }
    villes_montrees_ = true;
    panneau_villes_->show();
    // Raised so the panel sits above the map.
    panneau_villes_->raise();
    bouton_villes_carte_->setText(texte_carte);
    consigne_->setText(consigne_villes);
}

void ReglageLieu::choisit_pays()
{
    const int rang = liste_pays_->currentRow();
    // The row is -1 when the list has just been cleared or has no selection.
    if (!villes_ || rang < 0 || rang >= static_cast<int>(villes_->size()))
        return;
    pays_choisi_ = static_cast<std::size_t>(rang);
    // Each row carries indice, pointing back into the country's own town lines; choisit_ville uses
    // it.
    lignes_villes_ = liste_villes((*villes_)[*pays_choisi_].villes);
    // Blocked so that refilling the list does not fire choisit_ville.
    const QSignalBlocker bloque(liste_villes_);
    liste_villes_->clear();
    for (const auto& l : lignes_villes_)
        liste_villes_->addItem(q(l.nom));
    liste_villes_->show();
}

void ReglageLieu::choisit_ville()
{
    const int rang = liste_villes_->currentRow();
    if (!villes_ || !pays_choisi_ || rang < 0 || rang >= static_cast<int>(lignes_villes_.size()))
        return;
    // The shown row is mapped through indice to the raw line.
    const LigneVille& ville = (*villes_)[*pays_choisi_].villes[lignes_villes_[static_cast<std::size_t>(rang)].indice];
    // The line is parsed only now. An unreadable line leaves the place as it was.
    const auto v = lit_ligne_ville(ville.ligne);
    if (!v)
        return;
    // The town's name goes into lieu_ along with its coordinates, so it is saved as Nom.
    montre_lieu({v->latitude, v->longitude_ouest, v->nom});
}

void signale_reglages_mis_de_cote(QWidget* parent, plateforme::Reglages& r)
{
    // Warns only when mis_de_cote_a_signaler returns a non-empty name.
    if (const std::string nom = r.mis_de_cote_a_signaler(); !nom.empty())
        QMessageBox::warning(parent, QString::fromStdString(titre_reglages_mis_de_cote),
                             QString::fromStdString(message_reglages_mis_de_cote(r.fichier(), nom)));
}

void enregistre_reglages(QWidget* parent, plateforme::Reglages& r)
{
    // The save happens first, and the warnings report its outcome.
    const plateforme::Enregistrement e = r.enregistrer();
    signale_reglages_mis_de_cote(parent, r);
    // Told once a session, by whichever window saves first.
    if (r.a_signaler())
        QMessageBox::warning(
            parent, QString::fromStdString(titre_reglages_non_enregistres),
            QString::fromStdString(message_reglages_non_enregistres(
                r.illisible(), r.fichier(), r.lecture_seule(),
                e == plateforme::Enregistrement::echec && r.erreur() != 0 ? plateforme::texte_erreur(r.erreur())
                                                                          : std::string())));
}

bool ReglageLieu::sauve_position()
{
    const double lat =
        coordonnee_saisie(s(latitude_degres_->text()), s(latitude_minutes_->text()), choix_nord_sud_[1]->isChecked());
    const double lon = coordonnee_saisie(s(longitude_degres_->text()), s(longitude_minutes_->text()),
                                         choix_est_ouest_[0]->isChecked());
    // refus_position returns a message for a place it refuses, and nothing for an accepted one.
    if (const auto refus = refus_position(lat, lon)) {
        QMessageBox::warning(this, QStringLiteral("Position invalide"), q(*refus));
        montre_lieu(lieu_); // the boxes show the place they showed before the typing
        return false;
    }
    // lieu_saisi builds the place to keep from the last place shown and the typed coordinates.
    const Lieu garde = lieu_saisi(lieu_, lat, lon);
    // The three values are written before enregistre_reglages saves the store.
    reglages_->ecrire("Coord", "Lat", texte_coordonnee(garde.latitude));
    reglages_->ecrire("Coord", "Lon", texte_coordonnee(garde.longitude_ouest));
    reglages_->ecrire("Coord", "Nom", garde.nom);
    enregistre_reglages(this, *reglages_);
    // Emitted only once the place has been written and the save has been attempted.
    emit lieu_choisi(garde);
    return true;
}

// Every way of closing ends here. Any result other than Accepted, such as Escape or the title-bar
// cross, closes without saving.
void ReglageLieu::done(int resultat)
{
    // A place off the globe is refused: the window stays open, showing the place kept.
    if (resultat != QDialog::Accepted || sauve_position())
        QDialog::done(resultat);
}

} // namespace orbilune
