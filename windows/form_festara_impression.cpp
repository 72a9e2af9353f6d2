// The main window's printout of the year's feasts: its title and the lines of List3 as shown.
#include "windows/form_festara.h"

#include "fetes/coordonnees_auteurs.h"
#include "platform/imprimante.h"

#include <QListWidget>

namespace orbilune {

void FormFestara::imprime_fetes()
{
    const QString titre = QString::fromStdString(titre_fetes_annee(annee_));
    QStringList lignes;
    lignes.reserve(list3_->count());
    for (int i = 0; i < list3_->count(); ++i)
        lignes << list3_->item(i)->text();
    plateforme::Imprimante imprimante(titre);
    imprimante.nomme(QString::fromStdString(nom_document(titre_fetes_annee(annee_))));
    imprimante.imprime_liste(titre, 18, lignes, 12, 1.0 / 5);
}

} // namespace orbilune
