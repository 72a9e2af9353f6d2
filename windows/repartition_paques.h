#pragma once
// FenetreRepartitionPaques: the bar chart of the Easter dates over one full Julian or Gregorian cycle,
// growing while the count runs. The count runs in the click handler of its button and gives
// the event loop a turn at each redraw, so the window stays live and "STOP !!!" works.
#include "fetes/distribution_paques.h"

#include <QIcon>
#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orbilune {

class FeuilleRepartition;

class FenetreRepartitionPaques : public QWidget {
    Q_OBJECT

public:
    // `annee` is the main window's year, the proposed start; `icone` its icon.
    FenetreRepartitionPaques(int annee, const QIcon& icone, QWidget* parent = nullptr);
    ~FenetreRepartitionPaques() override;

    // The window deletes itself once closed and no count of its own is left on the stack.
    void libere_a_la_fermeture() { liberer_ = true; }

    bool compte_en_cours() const { return profondeur_ > 0; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construit_controles();
    void construit_barres();
    void construit_commandes(); // under the chart: start year, the two cycles, progress, stop, back
    void connecte();
    void reinitialise_repartition();
    void lance(Calendrier cycle);
    void dessine(const EtatCompte& etat);
    void arrete();

    QWidget* feuille_ = nullptr;
    FeuilleRepartition* dessin_ = nullptr;
    QLabel* titre_cycle_ = nullptr;
    QWidget* cadre_progression_ = nullptr;
    QLabel* barre_progression_ = nullptr;
    QLabel* duree_ = nullptr;
    QLabel* pourcentage_ = nullptr;
    QLabel* annee_atteinte_ = nullptr;
    QLineEdit* annee_depart_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* retour_ = nullptr;
    QPushButton* gregorien_ = nullptr;
    QPushButton* julien_ = nullptr;
    std::array<QLabel*, nombre_jours_paques> barres_{};
    std::array<QLabel*, nombre_jours_paques> comptes_{};
    std::array<std::string, nombre_jours_paques> comptes_affiches_{}; // the counts the labels show

    // The stop flag of the running count (each count has its own, so that a new start can
    // stop the one it interrupts for good); null when no count runs.
    bool* arret_ = nullptr;
    int profondeur_ = 0;           // counts on the stack (a new start runs inside the old one's turn)
    long long debut_secondes_ = 0; // the start time, for the elapsed time
    bool liberer_ = false;
    bool ferme_ = false;
};

} // namespace orbilune
