#pragma once
// FenetreCorrespondances: the correspondence window. A date typed in one of twenty calendars, or a Julian
// day, shown at once in all twenty-two calendars, with its weekday and a note on the calendar.
#include "calendars/saisie_correspondances.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <type_traits>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace orbilune {

class FenetrePrincipale;
enum class Ouverture;

class FenetreCorrespondances : public QWidget {
    Q_OBJECT

public:
    // `principal` lends its year, its pictures and its way to the other windows; it is hidden while
    // this window is open and shown again when it closes. Without it the window stands alone.
    explicit FenetreCorrespondances(FenetrePrincipale* principal = nullptr);
    ~FenetreCorrespondances() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void construit_controles();
    void construit_saisie();              // the date fields with their arrows, the Julian day, Calcul, Aujourd'hui
    void construit_jour_semaine();        // "C'est un..." and the weekday
    void construit_note();                // the calendar's note
    void construit_boutons_fenetres();    // the buttons to the other calendars, and Retour
    void construit_colonne_calendriers(); // the option buttons and their result lines
    void construit_legende();             // the legend of the Pataphysical feast classes
    void ordonne_tabulation();
    void connecte();
    void chargement();

    // Controls to the saisie, and the saisie back to the controls. An event that converts a day
    // says so; a day outside the calendars' limits changes nothing and is told in a message box.
    void lis_controles();
    void ecris_controles();
    void dit_hors_limites();
    template <typename F> void evenement(F&& f)
    {
        lis_controles();
        bool converti = true;
        if constexpr (std::is_same_v<std::invoke_result_t<F>, bool>)
            converti = f();
        else
            f();
        ecris_controles();
        if (!converti)
            dit_hors_limites();
    }

    void ouvre(Ouverture fenetre);

    FenetrePrincipale* principal_ = nullptr;
    SaisieCorrespondances saisie_;

    std::array<QLineEdit*, 3> champs_date_{};
    QLineEdit* jour_julien_ = nullptr;
    std::array<QLabel*, 4> fleches_plus_{};
    std::array<QLabel*, 4> fleches_moins_{};
    QToolButton* calcul_ = nullptr;
    QToolButton* aujourdhui_ = nullptr;
    // 'Pataphysique, Calendrier juif, Musulman, Retour: the buttons under the note, from the left.
    std::array<QToolButton*, 4> boutons_fenetres_{};
    QButtonGroup* groupe_calendriers_ = nullptr;
    std::array<QRadioButton*, nombre_calendriers> choix_calendrier_{};
    std::array<QLabel*, nombre_calendriers> lignes_calendrier_{};
    QRadioButton* choix_hebreu_ = nullptr;
    QLabel* ligne_hebreu_ = nullptr;
    QLabel* jour_semaine_ = nullptr;
    QLabel* titre_note_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
    QFrame* legende_pataphysique_ = nullptr;
    int bascule_ = -1; // the calendar just checked, whose click then does not act twice
};

} // namespace orbilune
