#include "windows/reglage_lieu.h"

#include "astro/lieu.h"
#include "astro/villes.h"
#include "fetes/options.h"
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

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string s(const QString& q)
{
    return q.toStdString();
}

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
    // The file holds a few hundred kilobytes; one of many megabytes is damaged, and would hold the
    // window for seconds.
    constexpr std::uintmax_t taille_max_villes = 16 << 20;
    const std::string chemin = plateforme::chemin_donnee("Villes.txt");
    std::error_code ec;
    const std::uintmax_t taille = chemin.empty() ? 0 : std::filesystem::file_size(chemin, ec);
    const auto lignes = ec || taille <= taille_max_villes
        ? plateforme::lire_lignes(chemin)
        : std::optional<std::vector<std::string>>(std::vector<std::string>{});
    if (!lignes) {
        QMessageBox::critical(
            parent, QStringLiteral("Impossible"),
            QStringLiteral("Le fichier ''Villes.txt'' me semble absent, il faut réinstaller le programme."));
        return std::nullopt;
    }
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
    std::function<void(double, double)> presse;
    std::optional<PixelCarte> repere;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && presse)
            presse(e->position().x(), e->position().y());
    }

    void paintEvent(QPaintEvent* e) override
    {
        QLabel::paintEvent(e);
        if (!repere)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c(repere->x, repere->y);
        p.setPen(QPen(QColor(255, 255, 255, 200), 4));
        p.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
        p.drawLine(c + QPointF(0, -6), c + QPointF(0, 6));
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
        p.drawLine(c + QPointF(0, -6), c + QPointF(0, 6));
    }
};

ReglageLieu::ReglageLieu(QWidget* parent, QLabel* lville, const QPixmap& image_ok, const QPixmap& image_villes,
                         plateforme::Reglages* reglages)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lville_(lville),
      image_ok_(image_ok),
      image_villes_(image_villes),
      reglages_(reglages)
{
    if (!reglages_) {
        reglages_propres_ = std::make_unique<plateforme::Reglages>(application_reglages);
        reglages_ = reglages_propres_.get();
    }
    setObjectName(QStringLiteral("Param"));
    installe_touche_aide(this);
    setWindowTitle(QStringLiteral("Paramètrage Lever Coucher du Soleil."));
    if (parent)
        setWindowIcon(parent->windowIcon());
    construit_controles();
    charge_position();
    if (parent)
        move(parent->geometry().center() - rect().center());
}

ReglageLieu::~ReglageLieu() = default;

void ReglageLieu::construit_controles()
{
    const QFont forme = police("MS Sans Serif", 8);
    setFont(forme);
    setFixedSize(tw(11340), tw(8010));

    etiquette(this, QStringLiteral("Label1"), QStringLiteral("Fuseau horaire:"), rect_tw(240, 180, 1320, 255));
    // Up to the window's right margin: an offset in hours and minutes makes the sentence longer.
    label2_ = etiquette(this, QString(), QString(), rect_tw(1560, 180, 9540, 255));
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setToolTip(QStringLiteral("Pour modifier ces paramètres allez dans le panneau de configuration"));
    QFont gras(forme);
    gras.setBold(true);
    label2_->setFont(gras);

    // Latitude and longitude: degrees, minutes and the side of the equator or of Greenwich.
    auto cadre = [this](const char* nom, const QString& titre, double gauche, const char* degres, const char* minutes,
                        QLineEdit*& td, QLineEdit*& tm) {
        auto* f = new QGroupBox(titre, this);
        f->setObjectName(QLatin1String(nom));
        f->setGeometry(rect_tw(gauche, 540, 3720, 1140));
        td = boite(f, degres, rect_tw(180, 390, 660, 330));
        etiquette(f, QString(), QStringLiteral(" °"), rect_tw(855, 390, 240, 330));
        tm = boite(f, minutes, rect_tw(1110, 390, 540, 330));
        etiquette(f, QString(), QStringLiteral(" '"), rect_tw(1665, 390, 240, 330));
        return f;
    };
    QGroupBox* frame11 = cadre("Frame11", QStringLiteral("Latitude"), 240, "TDL", "TML", tdl_, tml_);
    optn_[0] = option(frame11, QStringLiteral("OptN(0)"), QStringLiteral("Nord"), rect_tw(2160, 300, 1400, 300));
    optn_[1] = option(frame11, QStringLiteral("OptN(1)"), QStringLiteral("Sud"), rect_tw(2160, 690, 1400, 300));
    QGroupBox* frame12 = cadre("Frame12", QStringLiteral("Longitude"), 4140, "TDG", "TMG", tdg_, tmg_);
    opte_[0] = option(frame12, QStringLiteral("OptE(0)"), QStringLiteral("Est"), rect_tw(2160, 300, 1400, 300));
    opte_[1] = option(frame12, QStringLiteral("OptE(1)"), QStringLiteral("Ouest"), rect_tw(2160, 690, 1400, 300));

    command1_ = new QPushButton(QStringLiteral("OK !"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(rect_tw(8220, 630, 2880, 1050));
    command1_->setIcon(QIcon(image_ok_));
    command1_->setIconSize(QSize(tw(600), tw(600)));
    command1_->setDefault(true);
    QFont gros(forme);
    gros.setPointSizeF(10);
    gros.setBold(true);
    command1_->setFont(gros);

    auto* label4 = etiquette(this, QString(),
                             QStringLiteral("L'heure de l'événement est en heure locale du moment (heure système)."),
                             rect_tw(240, 1800, 10860, 255));
    label4->setObjectName(QStringLiteral("Label4"));

    command2_ = new QPushButton(texte_villes, this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(rect_tw(240, 2190, 4200, 390));
    label3_ = etiquette(this, QString(), consigne_carte, rect_tw(4620, 2190, 6480, 390));
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    couleur_texte(label3_, QColor(0, 0, 128));

    // The map, two pixels a degree; the cities panel covers it when shown.
    image4_ = new CarteMonde(this);
    image4_->setObjectName(QStringLiteral("Image4"));
    image4_->setGeometry(rect_tw(270, 2730, 10800, 5070));
    image4_->setCursor(Qt::CrossCursor);
    image4_->setScaledContents(true);
    image4_->setAutoFillBackground(true);
    QPalette mer = image4_->palette();
    mer.setColor(QPalette::Window, QColor(178, 209, 232));
    image4_->setPalette(mer);
    const QPixmap carte(QString::fromStdString(plateforme::chemin_donnee("carte_monde.png")));
    if (carte.isNull()) {
        // At the top of the sea, clear of the cross that marks the place.
        image4_->setWordWrap(true);
        image4_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        image4_->setMargin(tw(150));
        image4_->setText(QStringLiteral("La carte du monde (carte_monde.png) est absente ou endommagée. "
                                        "Réinstaller le programme la répare."));
    }
    if (!carte.isNull())
        image4_->setPixmap(carte);
    image4_->presse = [this](double x, double y) { clic_carte(x, y); };

    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(image4_->geometry());
    frame1_->setFrameShape(QFrame::StyledPanel);
    frame1_->setAutoFillBackground(true);
    list1_ = liste(frame1_, "List1", rect_tw(120, 120, 4080, 4830));
    list4_ = liste(frame1_, "List4", rect_tw(4320, 120, 4080, 4830));
    list4_->hide();
    list2_ = liste(frame1_, "List2", rect_tw(0, 0, 0, 0));
    list2_->hide();
    list3_ = liste(frame1_, "List3", rect_tw(0, 0, 0, 0));
    list3_->hide();
    image1_ = new QLabel(frame1_);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(rect_tw(8520, 1800, 2160, 1440));
    image1_->setAlignment(Qt::AlignCenter);
    image1_->setPixmap(image_villes_);
    frame1_->hide();

    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    connect(command2_, &QPushButton::clicked, this, &ReglageLieu::bascule_villes);
    connect(list1_, &QListWidget::currentRowChanged, this, &ReglageLieu::choisit_pays);
    connect(list4_, &QListWidget::currentRowChanged, this, &ReglageLieu::choisit_ville);
    for (QLineEdit* b : {tdl_, tml_, tdg_, tmg_})
        connect(b, &QLineEdit::textChanged, this, &ReglageLieu::place_repere);
    for (QRadioButton* o : {optn_[0], optn_[1], opte_[0], opte_[1]})
        connect(o, &QRadioButton::toggled, this, &ReglageLieu::place_repere);

    nomme(tdl_, QStringLiteral("Latitude, degrés"));
    nomme(tml_, QStringLiteral("Latitude, minutes"));
    nomme(tdg_, QStringLiteral("Longitude, degrés"));
    nomme(tmg_, QStringLiteral("Longitude, minutes"));
    nomme(image4_, QStringLiteral("Carte du monde"), label3_->text());
    nomme(image1_, QStringLiteral("Villes"));
    nomme(list1_, QStringLiteral("Pays"));
    nomme(list4_, QStringLiteral("Villes"));
    // Enter in the lists goes on with the choice instead of closing the window: from the country
    // to its towns, from the town back to the map that shows it.
    sur_entree(list1_, false, [this] {
        if (list4_->isVisible())
            list4_->setFocus();
    });
    sur_entree(list4_, false, [this] { bascule_villes(); });
}

void ReglageLieu::charge_position()
{
    const double lat = lit_coordonnee(reglages_->lire("Coord", "Lat", ""));
    const double lon = lit_coordonnee(reglages_->lire("Coord", "Lon", ""));
    montre_position(lat, -lon);

    label2_->setText(q(phrase_horloge(plateforme::decalage_horloge_maintenant())));
}

void ReglageLieu::montre_position(double latitude, double longitude_est)
{
    const PositionAffichee p = position_affichee(latitude, longitude_est);
    tdl_->setText(q(p.latitude.degres));
    tml_->setText(q(p.latitude.minutes));
    optn_[p.sud ? 1 : 0]->setChecked(true);
    tdg_->setText(q(p.longitude.degres));
    tmg_->setText(q(p.longitude.minutes));
    opte_[p.est ? 0 : 1]->setChecked(true);
    place_repere();
}

void ReglageLieu::place_repere()
{
    const double lat = coordonnee_saisie(s(tdl_->text()), s(tml_->text()), optn_[1]->isChecked());
    const double lon = coordonnee_saisie(s(tdg_->text()), s(tmg_->text()), opte_[1]->isChecked());
    image4_->repere = pixel_carte(lat, lon, image4_->width(), image4_->height());
    image4_->update();
}

void ReglageLieu::clic_carte(double x, double y)
{
    const PointCarte p = point_carte(x, y, image4_->width(), image4_->height());
    montre_position(p.latitude, p.longitude_est);
    reglages_->ecrire("Coord", "Nom", "");
    if (lville_)
        lville_->clear();
}

void ReglageLieu::bascule_villes()
{
    if (frame1_->isVisible()) {
        frame1_->hide();
        command2_->setText(texte_villes);
        label3_->setText(consigne_carte);
        return;
    }
    if (!villes_)
        villes_ = lit_villes(this);
    if (!villes_)
        return;
    {
        const QSignalBlocker bloque(list1_);
        list1_->clear();
        for (const auto& p : *villes_)
            list1_->addItem(q(p.nom));
    }
    frame1_->show();
    frame1_->raise();
    command2_->setText(texte_carte);
    label3_->setText(consigne_villes);
}

void ReglageLieu::choisit_pays()
{
    const int rang = list1_->currentRow();
    if (!villes_ || rang < 0 || rang >= static_cast<int>(villes_->size()))
        return;
    const std::vector<LigneVille>& villes = (*villes_)[static_cast<std::size_t>(rang)].villes;
    const QSignalBlocker b2(list2_), b3(list3_), b4(list4_);
    list2_->clear();
    list3_->clear();
    list4_->clear();
    for (const auto& v : villes) {
        list3_->addItem(q(v.ligne));
        list2_->addItem(q(v.nom));
    }
    for (const auto& n : noms_tries(villes))
        list4_->addItem(q(n));
    list4_->show();
}

void ReglageLieu::choisit_ville()
{
    const QListWidgetItem* ville = list4_->currentItem();
    if (!ville)
        return;
    const auto trouvees = list2_->findItems(ville->text(), Qt::MatchExactly);
    if (trouvees.isEmpty())
        return;
    const int rang = list2_->row(trouvees.front());
    list2_->setCurrentRow(rang);
    const auto v = lit_ligne_ville(s(list3_->item(rang)->text()));
    if (!v)
        return;
    montre_position(v->latitude, -v->longitude_ouest);
    reglages_->ecrire("Coord", "Nom", v->nom);
    if (lville_)
        lville_->setText(QStringLiteral("( à %1 )").arg(q(v->nom)));
}

void enregistre_reglages(QWidget* parent, plateforme::Reglages& r)
{
    const plateforme::Enregistrement e = r.enregistrer();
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
    const double lat = coordonnee_saisie(s(tdl_->text()), s(tml_->text()), optn_[1]->isChecked());
    const double lon = coordonnee_saisie(s(tdg_->text()), s(tmg_->text()), opte_[0]->isChecked());
    if (const auto refus = refus_position(lat, lon)) {
        QMessageBox::warning(this, QStringLiteral("Position invalide"), q(*refus));
        charge_position(); // the boxes show the place kept
        return false;
    }
    reglages_->ecrire("Coord", "Lat", texte_coordonnee(lat));
    reglages_->ecrire("Coord", "Lon", texte_coordonnee(lon));
    enregistre_reglages(this, *reglages_);
    return true;
}

void ReglageLieu::done(int resultat)
{
    // A place off the globe is refused: the window stays open, showing the place kept.
    if (sauve_position())
        QDialog::done(resultat);
}

} // namespace orbilune
