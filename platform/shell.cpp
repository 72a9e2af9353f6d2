#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <cstdlib>
#include <fstream>

namespace orbilune::plateforme {

bool ouvrir_document(const std::string& chemin_ou_lien)
{
    if (const char* j = std::getenv("ORBILUNE_JOURNAL_OUVERTURE"); j && *j) {
        std::ofstream f(j, std::ios::app);
        f << chemin_ou_lien << '\n';
        return static_cast<bool>(f);
    }
    const QString s = QString::fromStdString(chemin_ou_lien);
    QUrl url(s);
    if (url.scheme().size() <= 1) // no scheme, or a drive letter: a local file
        url = QUrl::fromLocalFile(QFileInfo(s).absoluteFilePath());
    return QDesktopServices::openUrl(url);
}

} // namespace orbilune::plateforme
