#pragma once
// FenetreFetesOrthodoxes: the Russian Orthodox Easter of a year in the Julian and Gregorian calendars, the status of
// both calendars, the Catholic Easter beside it, and the fifteen movable feasts in either calendar.
// The main window shows it in its own place; "&Retour" hides it and shows the main window again,
// so the year, the calendar chosen and every text stay as they were until the program ends.
#include "fetes/orthodoxe.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace orbilune {

class FenetrePrincipale;

class FenetreFetesOrthodoxes : public QWidget {
    Q_OBJECT

public:
    // Loads the window for the main window's year, with its button pictures and icon.
    explicit FenetreFetesOrthodoxes(FenetrePrincipale* principal);
    ~FenetreFetesOrthodoxes() override;

    // Shows the window centred on the main window, which it hides.
    void ouvre();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void construit_controles();
    void construit_paques_russe();
    void construit_annee_et_paques_catholique();
    void construit_fetes_mobiles();
    void connecte();
    void choisit_annee();
    void calcule();
    void remplit_fetes();
    void retour();

    FenetrePrincipale* principal_;
    int annee_ = 0;
    Calendrier calendrier_ = Calendrier::julien; // of the movable feasts' dates
    bool centree_ = false;

    QLabel* titre_julien_ = nullptr;
    QLineEdit* paques_julien_ = nullptr;
    QLabel* titre_gregorien_ = nullptr;
    QLineEdit* paques_gregorien_ = nullptr;
    QComboBox* choix_annee_ = nullptr;
    QLabel* titre_paques_catholique_ = nullptr;
    QLineEdit* paques_catholique_ = nullptr;
    QLineEdit* ecart_jours_ = nullptr;
    QRadioButton* choix_julien_ = nullptr;
    QRadioButton* choix_gregorien_ = nullptr;
    QListWidget* lignes_fetes_ = nullptr;   // hidden: the movable feasts, one line each
    QPlainTextEdit* noms_fetes_ = nullptr;  // the movable feasts' names, right-aligned
    QPlainTextEdit* dates_fetes_ = nullptr; // their dates, beside
    QLabel* ligne_aujourdhui_ = nullptr;
    QToolButton* infos_ = nullptr;
    QToolButton* retour_ = nullptr;
};

} // namespace orbilune
