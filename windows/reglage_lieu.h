#pragma once
// ReglageLieu: the observer's place for the sunrise and sunset times. The user types degrees and
// minutes, presses on the world map, or picks a country then a town of Villes.txt; the place
// is kept in the settings "Coord" ("Lat", "Lon", and "Nom" for a town) when the window is confirmed.
#include "astro/lieu.h"
#include "fetes/liste_villes.h"

#include <QDialog>
#include <QPixmap>

#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace orbilune {

namespace plateforme {
class Reglages;
}

class CarteMonde;
struct PaysVilles;

// Saves the keys a settings session changed; when they cannot be kept (the file unreadable,
// read-only, or a failed write), tells the user once a session, over `parent`.
void enregistre_reglages(QWidget* parent, plateforme::Reglages& r);
// Tells the user once that the settings file was too large and was moved aside, if it was.
void signale_reglages_mis_de_cote(QWidget* parent, plateforme::Reglages& r);

class ReglageLieu : public QDialog {
    Q_OBJECT

public:
    // `image_ok` and `image_villes` are pictures borrowed from the main window's buttons;
    // `reglages` is the main window's settings session. Without it the window reads the settings
    // itself.
    explicit ReglageLieu(QWidget* parent = nullptr, const QPixmap& image_ok = {}, const QPixmap& image_villes = {},
                         plateforme::Reglages* reglages = nullptr);
    ~ReglageLieu() override;

    // "OK !" (or Enter) saves the place the boxes show, with the town's name while they still show
    // the town's place, and says so by lieu_choisi; a place off the globe is refused with a message,
    // and the window stays open. Escape or the close button leave the settings as they were.
    void done(int resultat) override;

signals:
    void lieu_choisi(const orbilune::Lieu& lieu);

private:
    void construit_controles();
    void construit_position();
    void construit_carte();
    void construit_panneau_villes();
    void connecte();
    void charge_position();
    void montre_lieu(const Lieu& lieu);
    void clic_carte(double x, double y);
    void bascule_villes();
    void choisit_pays();
    void choisit_ville();
    bool sauve_position();
    void place_repere();

    QLabel* fuseau_horaire_ = nullptr;
    QLabel* consigne_ = nullptr;
    QLineEdit* latitude_degres_ = nullptr;
    QLineEdit* latitude_minutes_ = nullptr;
    QLineEdit* longitude_degres_ = nullptr;
    QLineEdit* longitude_minutes_ = nullptr;
    QRadioButton* choix_nord_sud_[2] = {};
    QRadioButton* choix_est_ouest_[2] = {};
    QPushButton* bouton_ok_ = nullptr;
    QPushButton* bouton_villes_carte_ = nullptr;
    CarteMonde* carte_ = nullptr;
    QFrame* panneau_villes_ = nullptr;
    QListWidget* liste_pays_ = nullptr;
    QListWidget* liste_villes_ = nullptr;
    Lieu lieu_; // the place shown: saved, or chosen from a town or the map since
    QPixmap image_ok_;
    QPixmap image_villes_;
    std::optional<std::vector<PaysVilles>> villes_; // Villes.txt, read once
    bool villes_montrees_ = false;                  // the towns panel covers the map
    std::optional<std::size_t> pays_choisi_;        // into villes_
    std::vector<LigneListeVilles> lignes_villes_;   // the town list's rows, for the country chosen
    std::unique_ptr<plateforme::Reglages> reglages_propres_;
    plateforme::Reglages* reglages_ = nullptr;
};

} // namespace orbilune
