// The main window's export of the year's feasts to an iCalendar file.
#include "windows/form_festara.h"

#include "fetes/export_icalendar.h"
#include "platform/documents.h"
#include "platform/horloge.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace orbilune {

bool FormFestara::ecrit_icalendar(const QString& chemin)
{
    const auto t = plateforme::maintenant_utc();
    const std::string texte = calendrier_icalendar(
        annee_, fetes_datees(annee_, fetes_),
        horodatage_icalendar(t.annee, t.mois, t.jour, t.heure, t.minute, t.seconde));
    // Returns exactly what ecrire_document reports; nothing is shown to the user here.
    return plateforme::ecrire_document(chemin.toStdString(), texte);
}

void FormFestara::exporte_icalendar()
{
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
    // Starts in the documents folder on the year's default file name; the default suffix adds
    // ".ics" to a name typed without one.
    d.setDirectory(QString::fromStdString(plateforme::dossier_documents()));
    d.selectFile(QString::fromStdString(nom_fichier_icalendar(annee_)));
    // A cancelled dialog, or one accepted with no file, returns without writing and without any
    // message.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    exporte_icalendar_vers(d.selectedFiles().constFirst());
}

void FormFestara::exporte_icalendar_vers(const QString& chemin)
{
    // Only a failed write is reported; a success shows nothing, and the path is shown with the
    // platform's own separators.
    if (!ecrit_icalendar(chemin))
        QMessageBox::warning(this, QStringLiteral("Exporter les fêtes de l'année"),
                             QStringLiteral("Impossible d'écrire le fichier « %1 ».")
                                 .arg(QDir::toNativeSeparators(chemin)));
}

} // namespace orbilune
