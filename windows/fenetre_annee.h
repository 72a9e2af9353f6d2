#pragma once
// FenetreAnnee: what the Hebrew and the Islamic year windows share. A fixed window centred on the
// screen, beside the main window, with "<<" and ">>" stepping the year under the hourglass,
// "&Imprime" printing the year shown, and "&Retour" closing it.
#include "fetes/feuille_annee_calendrier.h"
#include "kernel/couleur.h"
#include "kernel/date_civile.h"

#include <QString>
#include <QWidget>

#include <string_view>
#include <vector>

class QFrame;
class QLabel;
class QRect;

namespace orbilune {

class FenetrePrincipale;

class FenetreAnnee : public QWidget {
    Q_OBJECT

public:
    // The year shown, as the printed sheet's title names it (Hebrew or Islamic).
    virtual int annee_affichee() const = 0;
    // The month's name over a column of days (1 = the first).
    virtual std::string_view mois_colonne(int colonne) const = 0;
    // The year shown, as "&Imprime" hands it to the printed sheet.
    virtual AnneeImprimee annee_imprimee() const = 0;

    // Today, from the clock service: the day the windows and the printed sheets mark.
    static DateCivile aujourdhui();

protected:
    // `image` names the main window's toolbar picture that serves as the window's icon.
    FenetreAnnee(FenetrePrincipale* principal, const char* nom, const QString& titre, const char* image);

    // Creates Command2 "<<", Command4 ">>", Command5 "&Imprime", Command3 "&Retour" and connects them.
    void construit_boutons();
    // Creates the day slots Jour(i) (the day number) and JourG(i) (date or feast), i from 1 to
    // `nombre`, thirty to a column from (150, 1000), the columns `colonne` twips apart.
    void construit_cases(QWidget* cadre, int nombre, int colonne, int largeur_date);
    // The vertical line Line1(n) at the left edge of month column n, `largeur` twips wide, from
    // `haut` to `bas` twips; the last column also gets Line1(n + 1) at its right edge.
    static void construit_bords_colonne(QWidget* cadre, int n, int dernier, int gauche, int largeur, int haut, int bas);
    // Today's date in the window's calendar, in purple under "Nous sommes le".
    QLabel* construit_aujourdhui(const char* nom, const QRect& place);
    // Text4, the Gregorian years the year spans ("2023 - 2024").
    QLabel* construit_annees_gregoriennes();
    // Paints slot i: shown or not, its text and tooltip, its two colours, today's highlight.
    void peint_case(int i, bool visible, std::string_view texte, std::string_view infobulle, const Couleur& jour,
                    const Couleur& date, bool aujourdhui);
    // Moves a year back (−1), forward (+1), or recomputes the year shown (0).
    virtual void change_annee(int pas) = 0;

    FenetrePrincipale* principal_ = nullptr;

private:
    std::vector<QLabel*> numeros_jours_; // by slot, from 1
    std::vector<QLabel*> dates_jours_;
    QFrame* marque_aujourdhui_ = nullptr; // frames today's slot
    int case_marquee_ = 0;
};

} // namespace orbilune
