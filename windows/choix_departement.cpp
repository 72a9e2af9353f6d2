/*
 * Builds a small dialog listing mainland France first, then each département from departements(),
 * each item carrying its code as its data. Mainland France carries an empty string. The
 * constructor selects the département for the code it is given, and code() reads back the data of
 * the current item once the dialog is done.
 */
#include "windows/choix_departement.h"

#include "fetes/jours_feries.h"
#include "windows/controles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbilune {

using namespace fenetres;

ChoixDepartement::ChoixDepartement(const std::string& code, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDepartement"));
    setWindowTitle(QStringLiteral("Jours fériés"));
    auto* texte = new QLabel(QStringLiteral("&Département dont le calendrier marque les jours fériés\u00a0:"), this);
    texte->setObjectName(QStringLiteral("LabDepartement"));
    liste_ = new QComboBox(this);
    liste_->setObjectName(QStringLiteral("ComboDepartement"));
    liste_->setMaxVisibleItems(20);
    lie_etiquette(texte, liste_);
    // The first item, with empty data, is the one left selected when the code given matches no
    // département.
    liste_->addItem(QStringLiteral("France métropolitaine"), QString());
    for (const Departement& d : departements())
        liste_->addItem(qtexte(d.code) + QStringLiteral(" – ") + qtexte(d.nom), qtexte(d.code));
    // The item is found by the code departement() returns rather than the code passed in, since
    // that is the form stored as item data.
    if (const auto d = departement(code))
        liste_->setCurrentIndex(liste_->findData(qtexte(d->code)));

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->setObjectName(QStringLiteral("BoutonsDepartement"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* l = new QVBoxLayout(this);
    l->addWidget(texte);
    l->addWidget(liste_);
    l->addWidget(boutons);
    // The dialog takes the size of its contents and cannot be resized.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

std::string ChoixDepartement::code() const
{
    // An empty string for mainland France, since that item's data is an empty QString.
    return liste_->currentData().toString().toStdString();
}

} // namespace orbilune
