#pragma once
// FenetreAnnee: what the Hebrew and the Islamic year windows share. A fixed window centred on the
// screen, beside the main window, with "<<" and ">>" stepping the year under the hourglass,
// "&Imprime" setting the main window's print tag, and "&Retour" closing it.
#include "kernel/couleur.h"
#include "kernel/date_civile.h"

#include <QString>
#include <QWidget>

#include <string_view>
#include <vector>

class QFrame;
class QLabel;

namespace orbilune {

class FenetrePrincipale;

class FenetreAnnee : public QWidget {
    Q_OBJECT

public:
    // The year shown, as the printed sheet's title names it (Hebrew or Islamic).
    virtual int annee_affichee() const = 0;
    // The month's name over a column of days (1 = the first).
    virtual std::string_view mois_colonne(int colonne) const = 0;

protected:
    // `image` names the main window's toolbar picture that serves as the window's icon.
    FenetreAnnee(FenetrePrincipale* principal, const char* nom, const QString& titre, const char* image,
                 const QString& tag_imprim);

    // Creates Command2 "<<", Command4 ">>", Command5 "&Imprime", Command3 "&Retour" and connects them.
    void construit_boutons();
    // Creates the day slots Jour(i) (the day number) and JourG(i) (date or feast), i from 1 to
    // `nombre`, thirty to a column from (150, 1000), the columns `colonne` twips apart.
    void construit_cases(QWidget* cadre, int nombre, int colonne, int largeur_date);
    // Paints slot i: shown or not, its text and tooltip, its two colours, today's highlight.
    void peint_case(int i, bool visible, std::string_view texte, std::string_view infobulle, const Couleur& jour,
                    const Couleur& date, bool aujourdhui);
    // Moves a year back (−1), forward (+1), or recomputes the year shown (0).
    virtual void change_annee(int pas) = 0;

    static DateCivile aujourdhui();

    FenetrePrincipale* principal_ = nullptr;

private:
    QString tag_imprim_;
    std::vector<QLabel*> jour_; // by slot, from 1
    std::vector<QLabel*> jour_g_;
    QFrame* marque_ = nullptr; // frames today's slot
    int case_marquee_ = 0;
};

} // namespace orbilune
