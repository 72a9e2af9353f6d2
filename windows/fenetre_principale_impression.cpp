// The main window's printout of the year's feasts: its title and the lines of List3 as shown.
#include "windows/fenetre_principale.h"

#include "fetes/coordonnees_auteurs.h"
#include "platform/imprimante.h"

namespace orbilune {

void FenetrePrincipale::imprime_fetes()
{
    const QString titre = QString::fromStdString(titre_fetes_annee(annee_));
    QStringList lignes;
    lignes.reserve(static_cast<qsizetype>(journees_.size()));
    for (const JourneeFetes& j : journees_)
        lignes << QString::fromStdString(ligne_affichee(annee_, j));
    plateforme::Imprimante imprimante(titre);
    imprimante.nomme(QString::fromStdString(nom_document(titre_fetes_annee(annee_))));
    imprimante.imprime_liste(titre, 18, lignes, 12, 1.0 / 5);
}

} // namespace orbilune
