#pragma once
// ImpressionAnnee: the printed sheet of the Hebrew or Islamic year. It reads the main window's print tag
// ("J" or "M"), copies the texts of that year window's grid into a one-page layout, and prints
// it on the printer at the printer's own resolution. The window itself is never shown.
#include "fetes/feuille_annee.h"

#include <QWidget>

namespace orbilune {

class FenetrePrincipale;

class ImpressionAnnee : public QWidget {
    Q_OBJECT

public:
    // Lays the sheet out on a page of `largeur` × `hauteur` twips; without a year window to copy
    // the sheet stays empty.
    ImpressionAnnee(FenetrePrincipale* principal, double largeur, double hauteur);

    const FeuilleAnnee& feuille() const { return feuille_; }
    bool vide() const { return feuille_.jours.empty(); }

    // Lays out and prints the sheet the main window's tag asks for, then ends the document.
    static void imprime_annee(FenetrePrincipale* principal);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void construit_controles();

    FeuilleAnnee feuille_;
};

} // namespace orbilune
