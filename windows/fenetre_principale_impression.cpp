// The main window's printout of the year's feasts: its title and the lines of its list as shown.
#include "windows/fenetre_principale.h"

#include "fetes/coordonnees_auteurs.h"
#include "platform/imprimante.h"

namespace orbilune {

void FenetrePrincipale::imprime_fetes()
{
    const QString titre = QString::fromStdString(titre_fetes_annee(annee_));
    plateforme::Imprimante imprimante(titre);
    imprimante.nomme(QString::fromStdString(nom_document(titre_fetes_annee(annee_))));
    imprimante.imprime_liste(titre, 18, lignes_fetes_, 12, 1.0 / 5);
}

} // namespace orbilune
