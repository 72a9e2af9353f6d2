// The main window's export of the year's feasts to an iCalendar file.
#include "windows/fenetre_principale.h"

#include "fetes/export_icalendar.h"
#include "platform/documents.h"
#include "platform/horloge.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace orbilune {

// The feasts are dated here from annee_ and fetes_; the callers below date them once themselves
// and pass them to the two-argument form.
bool FenetrePrincipale::ecrit_icalendar(const QString& chemin)
{
    return ecrit_icalendar(chemin, fetes_datees(annee_, fetes_));
}

bool FenetrePrincipale::ecrit_icalendar(const QString& chemin, const std::vector<FeteDatee>& fetes)
{
    // The clock is read once, before writing, so a single timestamp covers the whole file.
    const auto t = plateforme::maintenant_utc();
    // Written into the file as it is produced.
    return plateforme::ecrire_document_en_flux(chemin.toStdString(), [&](std::ostream& o) {
        EcritureIcalendar e(o, annee_, annee_,
                            horodatage_icalendar(t.annee, t.mois, t.jour, t.heure, t.minute, t.seconde));
        e.ajoute(fetes);
        // Events are added and then termine is called, both inside the stream callback, before
        // ecrire_document_en_flux reports success or failure.
        e.termine();
    });
}

// An iCalendar file must hold at least one event: a year without feasts is not exported.
void FenetrePrincipale::dit_annee_sans_fete()
{
    QMessageBox::information(this, QStringLiteral("Exporter les fêtes de l'année"),
                             QStringLiteral("Aucune fête en %1 : il n'y a rien à exporter.").arg(annee_));
}

void FenetrePrincipale::exporte_icalendar()
{
    // The feasts are checked before the dialog opens, so a year without feasts gets its message
    // without the user being asked for a file.
    const auto fetes = fetes_datees(annee_, fetes_);
    if (fetes.empty()) {
        dit_annee_sans_fete();
        return;
    }
    QFileDialog d(this, QStringLiteral("Exporter les fêtes de l'année %1").arg(annee_));
    d.setObjectName(QStringLiteral("DialogueExport"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(QStringLiteral("Calendrier iCalendar (*.ics)"));
    d.setDefaultSuffix(QStringLiteral("ics"));
    d.setLabelText(QFileDialog::LookIn, QStringLiteral("Dossier :"));
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Nom du fichier :"));
    d.setLabelText(QFileDialog::FileType, QStringLiteral("Type :"));
    d.setLabelText(QFileDialog::Accept, QStringLiteral("Enregistrer"));
    d.setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
    d.setDirectory(QString::fromStdString(plateforme::dossier_documents()));
    d.selectFile(QString::fromStdString(nom_fichier_icalendar(annee_)));
    // A cancelled dialog, or one with no file selected, ends the export with no message.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    // The feasts dated above are passed on rather than computed again.
    exporte_fetes_vers(d.selectedFiles().constFirst(), fetes);
}

void FenetrePrincipale::exporte_icalendar_vers(const QString& chemin)
{
    const auto fetes = fetes_datees(annee_, fetes_);
    // This is the same check as exporte_icalendar, but the path comes from the caller and no
    // dialog is shown.
    if (fetes.empty())
        dit_annee_sans_fete();
    else
        exporte_fetes_vers(chemin, fetes);
}

void FenetrePrincipale::exporte_fetes_vers(const QString& chemin, const std::vector<FeteDatee>& fetes)
{
    // Only a failure is reported; the path is shown with the platform's native separators.
    if (!ecrit_icalendar(chemin, fetes))
        QMessageBox::warning(
            this, QStringLiteral("Exporter les fêtes de l'année"),
            QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(QDir::toNativeSeparators(chemin)));
}

} // namespace orbilune
