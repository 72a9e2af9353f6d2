#pragma once
// ImpressionAnnee: the printed sheet of the Hebrew or Islamic year. The year window hands over
// which year it shows; the sheet is laid out from that year's record on one page and printed at
// the printer's own resolution. The window itself is never shown.
#include "fetes/feuille_annee_calendrier.h"

#include <QWidget>

namespace orbilune {

class ImpressionAnnee : public QWidget {
    Q_OBJECT

public:
    // Lays the sheet of `annee` out on a page of `largeur` × `hauteur` twips; a year that cannot
    // be formed leaves it empty.
    ImpressionAnnee(const AnneeImprimee& annee, double largeur, double hauteur);

    const FeuilleAnnee& feuille() const { return feuille_; }
    bool vide() const { return feuille_.jours.empty(); }

    // Lays out and prints the sheet of `annee`, then ends the document. False, with nothing
    // printed, when the year cannot be laid out.
    static bool imprime_annee(const AnneeImprimee& annee);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void construit_controles();

    FeuilleAnnee feuille_;
};

} // namespace orbilune
