#pragma once
// FenetrePrincipale: the calendar's start-up window and hub. One month of one year as a grid of
// day cells, the year's feasts, Easter, and the toolbar and menus that open the other windows.
#include "kernel/date_civile.h"
#include "fetes/export_icalendar.h"
#include "fetes/fetes_annee.h"
#include "fetes/grille.h"
#include "fetes/jours_feries.h"

#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QToolButton;

namespace orbilune {

namespace plateforme {
class Reglages;
}

// What the toolbar and the menus open, or switch, beyond the main window itself.
enum class Ouverture {
    fetes_orthodoxes,     // Orthodox feasts
    correspondances,      // correspondences between calendars
    annee_juive,          // Hebrew year
    annee_musulmane,      // Islamic year
    annee_pataphysique,   // Pataphysical year
    imprime_pataphysique, // prints the Pataphysical year
    imprime_fetes,        // prints the year's feasts
    lever_coucher,        // sunrise and sunset mode of the grid
    reglage_lieu,         // observer's place
    departement,          // the département whose days off are marked
    saints,               // saints view of the grid
    repartition_paques,   // Easter distribution
    derive_equinoxes,     // equinox drift
    apropos,              // about box
};

class FenetrePrincipale : public QMainWindow {
    Q_OBJECT

public:
    explicit FenetrePrincipale(QWidget* parent = nullptr);
    ~FenetrePrincipale() override;

    // Start-up steps 4 to 13: the year, the options, the grid, the feasts.
    void demarre();

    int annee() const { return annee_; }
    int mois() const { return mois_; }
    DateCivile paques() const { return paques_.value_or(0); }
    bool demarrage_fini() const { return demarrage_fini_; }

    // What other windows borrow from this one.
    QLabel* etiquette_ville() const { return ville_; }
    QPixmap image_imprimante() const { return image_imprimante_; }
    QPixmap image_bouton(const QString& nom) const;

    // Writes the year's feasts of the ticked families to an iCalendar file; false on failure.
    bool ecrit_icalendar(const QString& chemin);
    // Writes the year's feasts to `chemin`; a year without feasts or a failure is told in a
    // message box.
    void exporte_icalendar_vers(const QString& chemin);

    // Opens another window of the calendar, as the toolbar and the menus do.
    void ouvre(Ouverture fenetre);

public slots:
    void quitte();
    // The saints view of the grid, on or off (Command2).
    void bascule_saints();
    // The program's help, as F1 opens it; other windows' help buttons call it too.
    void ouvre_aide();
    // The sunrise and sunset view of the grid, on or off (Command9).
    void bascule_lever_coucher();
    // File menu: asks where to save the year's feasts as iCalendar, then writes them.
    void exporte_icalendar();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The export's steps, on the feasts computed once: writing them, and telling a year without any.
    bool ecrit_icalendar(const QString& chemin, const std::vector<FeteDatee>& fetes);
    void exporte_fetes_vers(const QString& chemin, const std::vector<FeteDatee>& fetes);
    void dit_annee_sans_fete();

    // The window's controls, built part by part in their order on the screen, then linked.
    void construit_controles();
    void construit_barre();
    void construit_liste_fetes();
    void construit_lieu();
    void construit_grille();
    void construit_cases_jours();
    void construit_familles();
    void connecte_controles();
    void ordonne_tabulation();
    void construit_menus();

    // The other windows, one function each where opening takes more than a call.
    void ouvre_fetes_orthodoxes();
    void ouvre_correspondances();
    void ouvre_reglage_lieu();
    void ouvre_choix_departement();
    void ouvre_repartition_paques();
    void ouvre_derive_equinoxes();
    void ouvre_apropos();

    // The user's acts: a year, a month or a feast family chosen, today asked for.
    void change_annee(int rang);
    void change_mois(int rang);
    void change_famille(std::size_t k, bool cochee);
    void clic_aujourdhui();
    // Shows in the top line the line of the feast list the user is on.
    void montre_ligne_fete(const QListWidgetItem* ligne);

    // What the window computes and shows: the year (Easter, the seasons, the feasts), the list of
    // its feasts, the month's grid.
    void calcule_annee();
    void affiche_paques();
    void calcule_fetes();
    void dispose_grille();
    void affiche_mois();
    // Makes cell i (a shown day) the one Tab reaches, and gives it the focus when asked.
    void choisit_jour(int i, bool focus);
    void imprime_fetes();
    void peint_cases(const GrilleMois& g);
    const QPixmap& image_lune_case(int n);
    bool mode_lever_coucher() const;
    FamillesFetes familles() const;
    // The session's settings, read once at start; each change is saved at once by
    // enregistre_reglages (an option when it is ticked, the place when ReglageLieu is confirmed).
    plateforme::Reglages& reglages();
    void montre_ville(const std::string& nom); // "( à Paris )", or nothing for a place with no town
    void enregistre_reglages();

    // What the window shows.
    enum class VueGrille { normale, saints, lever_coucher };
    VueGrille vue_ = VueGrille::normale; // what the day cells show
    void marque_vue(VueGrille vue);
    int annee_ = 0;
    int mois_ = 1;
    std::optional<DateCivile> paques_;
    // The feast families ticked, in the order of options_fetes.
    std::array<bool, 5> familles_cochees_{};
    SaisonsAnnee saisons_{};
    std::string departement_;            // the code of the département whose days off are marked, "" mainland
    std::vector<JourFerie> feries_;      // the year's days off there
    std::vector<Fete> fetes_;            // the year's feasts of the ticked families
    std::vector<JourneeFetes> journees_; // the same, merged by day: one line of the list each
    QStringList lignes_fetes_;           // those lines as the list shows them
    GrilleMois grille_;
    bool demarrage_fini_ = false;
    bool en_fermeture_ = false;
    std::unique_ptr<plateforme::Reglages> reglages_;
    QPixmap image_imprimante_;

    // Its controls.
    QWidget* centre_ = nullptr;
    QLineEdit* ligne_fete_ = nullptr;     // Easter, or the feast line chosen in the list
    QListWidget* liste_fetes_ = nullptr;  // the year's feasts, one day a line
    QLabel* ville_ = nullptr;             // the observer's town
    QLabel* nom_calendrier_ = nullptr;    // Julian or Gregorian
    QLabel* bouton_aujourdhui_ = nullptr; // the picture that brings today's month back
    QFrame* cadre_grille_ = nullptr;
    QComboBox* choix_annee_ = nullptr;
    QComboBox* choix_mois_ = nullptr;
    QLabel* nouvelle_lune_ = nullptr; // the instant of the month's new moon
    std::array<QWidget*, 38> cases_{};
    int case_courante_ = 0; // the day cell the keyboard is on
    std::array<QLabel*, 38> textes_cases_{};
    std::array<QLabel*, 38> lunes_cases_{};
    std::array<QPixmap, 31> images_lune_{};
    std::array<QLabel*, 7> noms_jours_{};
    std::array<QLabel*, 6> semaines_{}; // each row's ISO week
    std::array<QCheckBox*, 5> choix_familles_{};
    std::map<QString, QToolButton*> boutons_; // the toolbar, by control name
    QMenu* menu_fichier_ = nullptr;
    QAction* action_imprime_fetes_ = nullptr;

    friend class TestFenetrePrincipale;
};

} // namespace orbilune
