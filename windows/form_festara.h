#pragma once
// FormFestara: the calendar's start-up window and hub. One month of one year as a grid of
// day cells, the year's feasts, Easter, and the toolbar and menus that open the other windows.
#include "kernel/date_civile.h"
#include "fetes/export_icalendar.h"
#include "fetes/fetes_annee.h"
#include "fetes/grille.h"

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QToolButton;

namespace orbilune {

namespace plateforme {
class Reglages;
}

// What the toolbar and the menus open, or switch, beyond the main window itself.
enum class Ouverture {
    russe,         // Orthodox feasts
    calendriers,   // correspondences between calendars
    cal_juif,      // Hebrew year
    cal_arab,      // Islamic year
    cal_pata,      // Pataphysical year
    imprime_pata,  // prints the Pataphysical year
    imprime_fetes, // prints the year's feasts
    lever_coucher, // sunrise and sunset mode of the grid
    param,         // observer's place
    saints,        // saints view of the grid
    repartition,   // Easter distribution
    form_equinoxe, // equinox drift
    apropos,       // about box
};

class FormFestara : public QMainWindow {
    Q_OBJECT

public:
    explicit FormFestara(QWidget* parent = nullptr);
    ~FormFestara() override;

    // Start-up steps 4 to 13: the year, the options, the grid, the feasts.
    void demarre();

    int annee() const { return annee_; }
    int mois() const { return mois_; }
    DateCivile festara() const { return festara_.value_or(0); }
    bool demarrage_fini() const { return tag_ok_; }

    // What other windows borrow from this one.
    QLabel* lville() const { return lville_; }
    QPixmap image_imprimante() const;
    QPixmap image_bouton(const QString& nom) const;
    QString tag_imprim() const { return tag_imprim_; }
    void set_tag_imprim(const QString& t) { tag_imprim_ = t; }

    // Writes the year's feasts of the ticked families to an iCalendar file; false on failure.
    bool ecrit_icalendar(const QString& chemin);
    // Writes the year's feasts to `chemin`; a year without feasts or a failure is told in a
    // message box.
    void exporte_icalendar_vers(const QString& chemin);

    // Opens another window of the calendar, as the toolbar and the menus do.
    void ouvre(Ouverture fenetre);

public slots:
    void calcule_annee();
    void liste_fetes();
    void affiche_mois();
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
    void construit_controles();
    void construit_menus();
    void dispose_grille();
    void affiche_comput();
    void change_annee();
    void change_mois();
    void clic_option(std::size_t k);
    void clic_aujourdhui();
    // Makes cell i (a shown day) the one Tab reaches, and gives it the focus when asked.
    void choisit_jour(int i, bool focus);
    void imprime_fetes();
    void peint_cases(const GrilleMois& g);
    const QPixmap& image_lune_case(int n);
    bool mode_lever_coucher() const;
    FamillesFetes familles() const;
    // The session's settings, read once at start; each change is saved at once by
    // enregistre_reglages (an option when it is ticked, the place when Param closes).
    plateforme::Reglages& reglages();
    void enregistre_reglages();

    // Form variables.
    enum class VueGrille { normale, saints, lever_coucher };
    VueGrille vue_ = VueGrille::normale; // what the day cells show
    int annee_ = 0;
    int mois_ = 1;
    std::optional<DateCivile> festara_;
    SaisonsAnnee saisons_{};
    std::vector<Fete> fetes_;            // the year's feasts of the ticked families
    std::vector<JourneeFetes> journees_; // the same, merged by day as List2b shows them
    GrilleMois grille_;
    bool tag_ok_ = false;
    bool en_fermeture_ = false;
    QString tag_imprim_;
    std::unique_ptr<plateforme::Reglages> reglages_;

    QWidget* centre_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QListWidget* list3_ = nullptr;
    QListWidget* list2_ = nullptr;
    QListWidget* list2b_ = nullptr;
    QLabel* lville_ = nullptr;
    QLabel* labcal_ = nullptr;
    QLabel* imprim_ = nullptr;
    QLabel* image1_ = nullptr;
    QFrame* fcalendrier_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QLabel* label1_ = nullptr;
    std::array<QWidget*, 38> jour_{};
    int jour_courant_ = 0; // the day cell the keyboard is on
    std::array<QLabel*, 38> joulab_{};
    std::array<QLabel*, 38> imlun_{};
    std::array<QPixmap, 31> lunes_{};
    std::array<QLabel*, 7> lj_{};
    std::array<QCheckBox*, 5> options_{};
    std::map<QString, QToolButton*> boutons_;
    QMenu* mfichiers_ = nullptr;
    QAction* mimprimfetes_ = nullptr;

    friend class TestFormFestara;
};

} // namespace orbilune
