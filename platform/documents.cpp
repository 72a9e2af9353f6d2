#include "platform/documents.h"

#include "platform/fichiers.h"

#include <QDir>
#include <QStandardPaths>

namespace orbilune::plateforme {

std::string dossier_documents()
{
    QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (d.isEmpty() || !QDir(d).exists())
        d = QDir::homePath();
    return d.toStdString();
}

bool ecrire_document_en_flux(const std::string& chemin, const std::function<void(std::ostream&)>& produit)
{
    // A link is followed: the document it points to is the one replaced, with its mode.
    const std::string c = cible_des_liens(chemin);
    return !c.empty() && ecrire_atomiquement_en_flux(c, produit, {std::nullopt}) == 0;
}

} // namespace orbilune::plateforme
