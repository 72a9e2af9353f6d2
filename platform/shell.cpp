/*
 * Hands paths and links to the desktop through Qt, or appends them to a journal file for tests. It
 * also asks the xdg-mime tool whether a file's type has a default program.
 */
#include "platform/shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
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
    // A relative path is made absolute against the current folder before it becomes a file URL.
    if (url.scheme().size() <= 1) // no scheme, or a drive letter: a local file
        url = QUrl::fromLocalFile(QFileInfo(s).absoluteFilePath());
    return QDesktopServices::openUrl(url);
}

namespace {

// Output of a short command run without a shell, empty when it fails.
QString sortie_commande(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(programme, arguments);
    // A command still running after three seconds, killed, or exiting non-zero counts as a
    // failure; kill stops one that timed out.
    if (!p.waitForFinished(3000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

} // namespace

bool programme_associe(const std::string& chemin)
{
    // The first query gives the file's MIME type, such as "application/pdf"; a non-empty answer to
    // the second names the default program's desktop entry.
    const QString type =
        sortie_commande(QStringLiteral("xdg-mime"),
                        {QStringLiteral("query"), QStringLiteral("filetype"), QString::fromStdString(chemin)});
    if (type.isEmpty())
        return false;
    return !sortie_commande(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type})
                .isEmpty();
}

void bip()
{
    QApplication::beep();
}

} // namespace orbilune::plateforme
