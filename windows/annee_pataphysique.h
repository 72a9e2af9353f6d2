#pragma once
// FenetreAnneePataphysique: the whole Pataphysical year at once, thirteen month columns of 29 days, each day with
// its weekday code in the colour and weight of its feast class, today's day highlighted and
// today's date and feast at the top. Any click on it closes it; its button prints the year.
#include "calendars/annee_pataphysique.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;

namespace orbilune {

class FenetrePrincipale;

// Prints the Pataphysical year that begins on the 8 September of `annee` (of the year before
// while today is before September): title and one line a day.
void imprime_calendrier_pataphysique(int annee);

class FenetreAnneePataphysique : public QWidget {
    Q_OBJECT

public:
    // `principal` is the main window: its year is the one printed, its pictures are borrowed.
    explicit FenetreAnneePataphysique(FenetrePrincipale* principal);

    void affiche_annee_pataphysique();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construit_controles();
    void construit_legende();
    void construit_boutons();
    void construit_grille();
    void montre_fete(int case_jour); // in Label2, the feast of a slot the pointer enters

    FenetrePrincipale* principal_;
    AnneePataphysique annee_; // the year shown
    QFrame* calendrier_ = nullptr;
    QFrame* legende_ = nullptr;
    QLabel* ligne_du_jour_ = nullptr;
    QLabel* fete_survolee_ = nullptr;
    std::array<QLabel*, 14> titres_mois_{};
    std::array<QLabel*, 378> numeros_{};
    std::array<QLabel*, 378> codes_jours_{};
};

} // namespace orbilune
