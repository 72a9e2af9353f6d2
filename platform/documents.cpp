#include "platform/documents.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace orbilune::plateforme {

std::string dossier_documents()
{
    QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (d.isEmpty() || !QDir(d).exists())
        d = QDir::homePath();
    return d.toStdString();
}

bool ecrire_document(const std::string& chemin, const std::string& contenu)
{
    QSaveFile f(QString::fromStdString(chemin));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(contenu.data(), static_cast<qint64>(contenu.size())) != static_cast<qint64>(contenu.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace orbilune::plateforme
